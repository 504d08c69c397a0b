#ifndef PLAYERINPUT_H
#define PLAYERINPUT_H

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "mouseinput.h"

// Input built by hand and sent through QApplication, exactly as given (the
// Sent path of mouseinput.h): moves without a held button reach the window
// only while it tracks the mouse, and a double click is the four events an X
// server sends.
namespace PlayerInput {

inline void mouse(QWidget &window, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                  Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    MouseInput::send(window, type, pos, button, buttons, modifiers);
}

inline void click(QWidget &window, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    MouseInput::Sent::click(window, pos, button);
}

inline void doubleClick(QWidget &window, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    MouseInput::doubleClick<MouseInput::Sent>(window, pos, button);
}

inline void move(QWidget &window, QPoint pos, Qt::MouseButtons buttons = Qt::NoButton)
{
    MouseInput::move(window, pos, buttons);
}

inline void key(QWidget &window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                bool autoRepeat = false)
{
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text, autoRepeat);
    QApplication::sendEvent(&window, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text, autoRepeat);
    QApplication::sendEvent(&window, &up);
}

} // namespace PlayerInput

#endif
