#ifndef PLAYDRIVER_H
#define PLAYDRIVER_H

// Drives the real window the way Qt hands it a player's input, and reads back
// what the window then shows.

#include <QtTest>

#include <QImage>
#include <QPair>

#include <memory>
#include <utility>

#include "mouseinput.h"
#include "startup.h"
#include "testboard.h"

namespace Play {

const QPoint noCard(-1, -1);

inline QPoint cardCentre(int column, int row)
{
    return {Board::cardX(column) + 37, Board::cardY(row) + 50};
}

inline QPoint cardCentre(QPoint card)
{
    return cardCentre(card.x(), card.y());
}

inline QRect cardRect(int column, int row)
{
    return {Board::cardX(column), Board::cardY(row), Board::cardWidth, Board::cardHeight};
}

// The window as main shows it, exposed, and started by Space unless asked not to.
inline std::unique_ptr<TestBoard> openBoard(bool start = true)
{
    auto board = std::make_unique<TestBoard>();
    setUpWindow(*board, QPixmap(QStringLiteral(":img/screen6.png")));
    board->show();
    if (!QTest::qWaitForWindowExposed(board.get()))
        return nullptr;
    if (start)
        QTest::keyClick(board.get(), Qt::Key_Space);
    return board;
}

// Lays a deal out in row-major order, (0, 0), (1, 0), ..., (5, 4).
inline void useDeal(TestBoard &board, const int (&pictures)[Board::cardCount])
{
    for (int index = 0; index < Board::cardCount; ++index)
        board.cardPicture[index % Board::columns][index / Board::columns] = pictures[index];
}

// Presses come as QTest delivers them, spontaneous; see mouseinput.h.
inline void press(TestBoard &board, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    MouseInput::Spontaneous::press(board, at, button);
}

inline void release(TestBoard &board, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    MouseInput::Spontaneous::release(board, at, button);
}

inline void click(TestBoard &board, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    MouseInput::Spontaneous::click(board, at, button);
}

inline void moveTo(TestBoard &board, QPoint at, QPoint screen, Qt::MouseButtons held = Qt::NoButton)
{
    MouseInput::move(board, at, screen, held);
}

inline void moveTo(TestBoard &board, QPoint at, Qt::MouseButtons held = Qt::NoButton)
{
    MouseInput::move(board, at, held);
}

inline void doubleClick(TestBoard &board, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    MouseInput::doubleClick<MouseInput::Spontaneous>(board, at, button);
}

// Lets every repaint that has been asked for happen.
inline void settle()
{
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

template <typename Action>
int repaintsDuring(TestBoard &board, Action &&action)
{
    settle();
    PaintCounter counter(&board);
    action();
    settle();
    return counter.count;
}

// The pairs still on the board. Each picture's cards are matched first with
// last, so a pair is seldom two cards that were dealt side by side. The pair
// holding 'lastCard' comes last, with that card pressed last.
inline QList<QPair<QPoint, QPoint>> pairsOf(const TestBoard &board, QPoint lastCard = noCard)
{
    QList<QPoint> cardsOf[Board::pictureCount];
    for (int row = 0; row < Board::rows; ++row)
        for (int column = 0; column < Board::columns; ++column)
            if (board.cardState[column][row] != Removed)
                cardsOf[board.cardPicture[column][row]] << QPoint(column, row);
    QList<QPair<QPoint, QPoint>> pairs;
    for (QList<QPoint> &cards : cardsOf) {
        while (cards.size() >= 2) {
            QPair<QPoint, QPoint> pair(cards.takeFirst(), cards.takeLast());
            if (pair.first == lastCard)
                std::swap(pair.first, pair.second);
            if (pair.second == lastCard)
                pairs.append(pair);
            else
                pairs.prepend(pair);
        }
    }
    return pairs;
}

// Plays the board through to the win screen by clicks; no card may be face up.
inline void playToWin(TestBoard &board, Qt::MouseButton button = Qt::LeftButton)
{
    for (const auto &pair : pairsOf(board)) {
        click(board, cardCentre(pair.first), button);
        click(board, cardCentre(pair.second), button);
    }
}

// The window as a player sees it.
inline QImage rendered(TestBoard &board)
{
    return board.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether the window shows every opaque pixel of a picture drawn at 'at',
// looking only inside 'clip' when one is given.
inline bool shows(const QImage &window, QPoint at, const QPixmap &picture, QRect clip = QRect())
{
    const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    QRect area = QRect(at, image.size()) & window.rect();
    if (!clip.isNull())
        area &= clip;
    int compared = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x - at.x(), y - at.y());
            if (qAlpha(pixel) != 255)
                continue;
            ++compared;
            if ((window.pixel(x, y) & RGB_MASK) != (pixel & RGB_MASK))
                return false;
        }
    }
    return compared > 0;
}

// The first card whose drawing disagrees with its state, or an empty string.
// Holds for the playing board: not won, help closed, no highlight on card (5, 0).
inline QString misdrawnCard(TestBoard &board)
{
    const QImage window = rendered(board);
    for (int row = 0; row < Board::rows; ++row) {
        for (int column = 0; column < Board::columns; ++column) {
            const QPoint corner = board.cardPos[column][row];
            const bool back = shows(window, corner, *board.cardBackImage);
            bool right = false;
            switch (board.cardState[column][row]) {
            case FaceDown:
                right = back;
                break;
            case FaceUp:
                right = !back
                    && shows(window, corner, *board.faceImages[board.cardPicture[column][row]]);
                break;
            case Removed:
                right = !back && shows(window, QPoint(0, 0), *board.boardImage, cardRect(column, row));
                break;
            }
            if (!right)
                return QStringLiteral("card (%1, %2) is drawn wrong for state %3")
                    .arg(column).arg(row).arg(int(board.cardState[column][row]));
        }
    }
    return {};
}

// The title-strip highlight the window shows (a hoverButton value), or -1 if
// it cannot be told. Only the part right of card (5, 0) is looked at.
inline int highlightShown(TestBoard &board)
{
    const QImage window = rendered(board);
    const QRect clear(605, 0, 195, 75);
    const QPoint strip(Board::titleStripSpot.x, Board::titleStripSpot.y);
    const QPixmap *pictures[] = {board.minimizeHoverImage.get(), board.dragHoverImage.get(),
                                 board.closeHoverImage.get()};
    const int values[] = {Board::MinimizeButton, Board::DragButton, Board::CloseButton};
    int shown = Board::NoButton;
    for (int index = 0; index < 3; ++index) {
        if (!shows(window, strip, *pictures[index], clear))
            continue;
        if (shown != Board::NoButton)
            return -1;
        shown = values[index];
    }
    if (shown == Board::NoButton && !shows(window, QPoint(0, 0), *board.boardImage, clear))
        return -1;
    return shown;
}

} // namespace Play

#endif
