/*
 * TestBoard reopens GameBoard's protected state, picture fields and loadImages as public through
 * using-declarations, so tests can read and call them directly. PaintCounter is an event filter
 * that counts the Paint events reaching one object without stopping any of them.
 */
#ifndef TESTBOARD_H
#define TESTBOARD_H

#include "gameboard.h"

#include <QEvent>
#include <QObject>

// The real window with its state opened up for the tests.
class TestBoard : public GameBoard
{
public:
    using GameBoard::loadImages;

    using GameBoard::selectedPicture;
    using GameBoard::selectedColumn;
    using GameBoard::selectedRow;
    using GameBoard::hoverButton;
    using GameBoard::gameWon;
    using GameBoard::dragging;
    using GameBoard::overHelpButton;
    using GameBoard::helpShown;
    using GameBoard::overHelpClose;
    using GameBoard::overNewGame;

    using GameBoard::faceImages;
    using GameBoard::bannerImage;
    using GameBoard::newGameImage;
    using GameBoard::newGameHoverImage;
    using GameBoard::boardImage;
    using GameBoard::minimizeHoverImage;
    using GameBoard::dragHoverImage;
    using GameBoard::closeHoverImage;
    using GameBoard::cardBackImage;
    using GameBoard::helpButtonImage;
    using GameBoard::helpButtonHoverImage;
    using GameBoard::helpCloseImage;
    using GameBoard::helpCloseHoverImage;
    using GameBoard::scorePanelImage;
    using GameBoard::helpPanelImage;

    using GameBoard::cardPos;
    using GameBoard::cardPicture;
    using GameBoard::cardState;
    using GameBoard::pool;
    using GameBoard::score;
};

// Counts the paint events that reach a widget, to tell which input asked for a repaint.
class PaintCounter : public QObject
{
public:
    // Counting starts as soon as the counter is built.
    explicit PaintCounter(QObject *watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        // Returning false lets every event, paint included, go on to the widget.
        return false;
    }
};

#endif
