#ifndef MOUSEINPUT_H
#define MOUSEINPUT_H

// Mouse input for the tests, and the two ways a press reaches the window.
//
// Spontaneous: QTest::mousePress and friends. QTest hands the event to
// QApplication::notify marked spontaneous, as if the window system had sent
// it. The held buttons are QTest's own record of what it pressed, and each
// release moves QTest's clock on past the double-click interval, so Qt never
// makes a double click out of two of its clicks.
//
// Sent: an event built here and passed to QApplication::sendEvent. It goes
// through QApplication::notify too, but not spontaneous, and carries exactly
// the button, held buttons and modifiers given, even ones no mouse could
// report. QTest's record is left alone.
//
// Moves and the double-click press are always built here and sent.

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace MouseInput {

// One mouse event with the pointer at 'screen' on the screen.
inline void send(QWidget &widget, QEvent::Type type, QPoint at, QPoint screen,
                 Qt::MouseButton button, Qt::MouseButtons held,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, QPointF(at), QPointF(screen), button, held, modifiers);
    QApplication::sendEvent(&widget, &event);
}

inline void send(QWidget &widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
                 Qt::MouseButtons held, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    send(widget, type, at, widget.mapToGlobal(at), button, held, modifiers);
}

// A pointer movement as the window system reports it. While QTest holds no
// button, QTest::mouseMove on a widget only sets the cursor's position.
inline void move(QWidget &widget, QPoint at, QPoint screen, Qt::MouseButtons held = Qt::NoButton)
{
    send(widget, QEvent::MouseMove, at, screen, Qt::NoButton, held);
}

inline void move(QWidget &widget, QPoint at, Qt::MouseButtons held = Qt::NoButton)
{
    move(widget, at, widget.mapToGlobal(at), held);
}

// The double-click event that stands for a double click's second press.
inline void sendDoubleClickPress(QWidget &widget, QPoint at, Qt::MouseButton button)
{
    send(widget, QEvent::MouseButtonDblClick, at, button, button);
}

struct Spontaneous {
    static void press(QWidget &widget, QPoint at, Qt::MouseButton button)
    {
        QTest::mousePress(&widget, button, Qt::NoModifier, at);
    }
    static void release(QWidget &widget, QPoint at, Qt::MouseButton button)
    {
        QTest::mouseRelease(&widget, button, Qt::NoModifier, at);
    }
    static void click(QWidget &widget, QPoint at, Qt::MouseButton button)
    {
        QTest::mouseClick(&widget, button, Qt::NoModifier, at);
    }
};

// Presses and releases with no other button held.
struct Sent {
    static void press(QWidget &widget, QPoint at, Qt::MouseButton button)
    {
        send(widget, QEvent::MouseButtonPress, at, button, button);
    }
    static void release(QWidget &widget, QPoint at, Qt::MouseButton button)
    {
        send(widget, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    static void click(QWidget &widget, QPoint at, Qt::MouseButton button)
    {
        press(widget, at, button);
        release(widget, at, button);
    }
};

// A double click as an X server's two clicks reach the widget: press,
// release, double-click press, release. 'Presses' is Spontaneous or Sent.
template <typename Presses>
void doubleClick(QWidget &widget, QPoint at, Qt::MouseButton button)
{
    Presses::press(widget, at, button);
    Presses::release(widget, at, button);
    sendDoubleClickPress(widget, at, button);
    Presses::release(widget, at, button);
}

} // namespace MouseInput

#endif
