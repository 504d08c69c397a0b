#ifndef PLAYERINPUT_H
#define PLAYERINPUT_H

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

// Input built by hand and sent through QApplication, as the window system
// would hand it over: moves without a held button reach the window only
// while it tracks the mouse, and a double click is the four events an X
// server sends.
namespace PlayerInput {

inline void mouse(QWidget &window, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                  Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, QPointF(pos), QPointF(window.mapToGlobal(pos)), button, buttons,
                      modifiers);
    QApplication::sendEvent(&window, &event);
}

inline void press(QWidget &window, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(window, QEvent::MouseButtonPress, pos, button, button);
}

inline void release(QWidget &window, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(window, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

inline void click(QWidget &window, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    press(window, pos, button);
    release(window, pos, button);
}

inline void doubleClick(QWidget &window, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    click(window, pos, button);
    mouse(window, QEvent::MouseButtonDblClick, pos, button, button);
    release(window, pos, button);
}

inline void move(QWidget &window, QPoint pos, Qt::MouseButtons buttons = Qt::NoButton)
{
    mouse(window, QEvent::MouseMove, pos, Qt::NoButton, buttons);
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
