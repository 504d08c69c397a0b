/*
 * Runs one memory game in a frameless, shaped window: a start picture waits for Space, then the
 * board shows thirty cards dealt from fifteen pictures in pairs. Pointer moves update hover flags
 * and drag the window by its title strip. Presses act on those flags and on the press point to
 * open or close help, minimise, quit, start a new deal, or turn and match cards. Each handler only
 * changes fields and asks for an update, and paintEvent draws everything from those fields in a
 * fixed layer order. newGame must run before the first event or paint, because it gives the fields
 * and pictures their first values.
 */
#include "gameboard.h"

#include <QDateTime>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <cstdlib>

// It outlives any one board, so the benchmarks set it back to false after each run.
bool started = false;

static const QString startImagePath = QStringLiteral(":img/screen6.png");

// Each call builds a fresh pixmap from the resource path; a path that cannot be read gives a null
// pixmap, not a null pointer.
static std::unique_ptr<QPixmap> loadPicture(const QString &path)
{
    return std::make_unique<QPixmap>(path);
}

static void drawPicture(QPainter &painter, int x, int y, const QPixmap &picture)
{
    painter.drawPixmap(x, y, picture);
}

static void drawPicture(QPainter &painter, Board::Spot spot, const QPixmap &picture)
{
    drawPicture(painter, spot.x, spot.y, picture);
}

// The first text drawn loads the font database: some 20 ms warm, most of a
// second on a cold disk cache. Loading it while the start picture is up keeps
// that wait out of the first Space; the short delay lets the first frame reach
// the screen before this work takes the processor.
static void prepareScoreFontSoon(QWidget *board)
{
    // Function-static, so the timer is asked for once per process, however many paints or boards
    // follow.
    static bool asked = false;
    if (asked)
        return;
    asked = true;
    // With the board as the context object, Qt drops the call if the board is destroyed before the
    // timer fires.
    QTimer::singleShot(100, board, [board] {
        // The score's font, as paintEvent makes it, measured for the window's screen.
        const QFont font(QStringLiteral("Times"), 25, QFont::Black);
        QFontMetrics(font, board).horizontalAdvance(QStringLiteral("0123456789"));
    });
}

GameBoard::GameBoard()
    : QLabel(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    // cardPos starts at (0, 0) and pool empty; newGame gives everything else
    // its first value before anyone reads it.
}

GameBoard::~GameBoard() = default;

// Resets every game field, lays out the cards, deals and reloads all pictures; it leaves started
// alone, so a later deal goes straight to the board.
void GameBoard::newGame()
{
    score = 0;
    dragging = false;
    gameWon = false;
    overNewGame = false;
    helpShown = false;
    overHelpButton = false;
    overHelpClose = false;
    hoverButton = Board::NoButton;
    selectedPicture = -1;
    selectedColumn = -1;
    selectedRow = -1;

    for (int row = 0; row < Board::rows; ++row)
        for (int column = 0; column < Board::columns; ++column)
            cardPos[column][row] = QPoint(Board::cardX(column), Board::cardY(row));

    srand(QDateTime::currentDateTime().time().second());

    // Fifteen pairs drawn with replacement: a picture may lie on no card or on several pairs.
    for (int pair = 0; pair < Board::pictureCount; ++pair) {
        // Picture indices run 0 to 14, and each is pushed twice, so pool holds 30 entries, one per
        // card.
        const int picture = rand() % Board::pictureCount;
        pool.append(picture);
        pool.append(picture);
    }

    for (int row = 0; row < Board::rows; ++row) {
        for (int column = 0; column < Board::columns; ++column) {
            // Taking a random entry and removing it shuffles the pairs onto the cards; pool
            // shrinks from 30 to 1, so the modulus is never zero and pool is empty again after the
            // deal.
            const int index = rand() % pool.size();
            cardPicture[column][row] = pool.at(index);
            pool.removeAt(index);
        }
    }

    for (int row = 0; row < Board::rows; ++row)
        for (int column = 0; column < Board::columns; ++column)
            cardState[column][row] = FaceDown;

    // Each call replaces every pixmap, and the owning unique_ptrs free the previous deal's ones.
    loadImages();
}

void GameBoard::loadImages()
{
    // File names count from 1: index 0 reads 1.PNG and index 14 reads 15.PNG.
    for (int picture = 0; picture < Board::pictureCount; ++picture)
        faceImages[picture] = loadPicture(QStringLiteral(":img/%1.PNG").arg(picture + 1));
    helpPanelImage = loadPicture(QStringLiteral(":img/help3.png"));
    cardBackImage = loadPicture(QStringLiteral(":img/ball2.png"));
    scorePanelImage = loadPicture(QStringLiteral(":img/chet.png"));
    helpButtonImage = loadPicture(QStringLiteral(":img/vop1.png"));
    helpButtonHoverImage = loadPicture(QStringLiteral(":img/vop2.png"));
    helpCloseImage = loadPicture(QStringLiteral(":img/help1.png"));
    helpCloseHoverImage = loadPicture(QStringLiteral(":img/help2.png"));
    boardImage = loadPicture(QStringLiteral(":img/screen2232.png"));
    minimizeHoverImage = loadPicture(QStringLiteral(":img/sec13.png"));
    dragHoverImage = loadPicture(QStringLiteral(":img/sec12.png"));
    closeHoverImage = loadPicture(QStringLiteral(":img/sec11.png"));
    newGameImage = loadPicture(QStringLiteral(":img/cnach1.png"));
    newGameHoverImage = loadPicture(QStringLiteral(":img/cnach2.png"));
    bannerImage = loadPicture(QStringLiteral(":img/posd.png"));
}

void GameBoard::mousePressEvent(QMouseEvent *event)
{
    // Before Space the start picture is up and presses do nothing.
    if (!started)
        return;

    // overNewGame is only kept current while the game is won, and an open help panel blocks the
    // new-game button.
    if (!helpShown && overNewGame) {
        newGame();
        // Even a press between the new cards must take the finished board away.
        update();
    }

    // Set on any left press; mouseMoveEvent moves the window only while the pointer is also in the
    // drag zone.
    if (event->button() == Qt::LeftButton)
        dragging = true;

    // The help controls act on where the pointer last moved, not on the press point.
    if (overHelpClose) {
        overHelpClose = false;
        helpShown = false;
        update();
        return;
    }
    if (overHelpButton) {
        helpShown = true;
        update();
        return;
    }

    const QPoint pos = event->position().toPoint();
    // exit ends the process here, without returning to the event loop.
    if (Board::closeZone.contains(pos.x(), pos.y()))
        exit(0);
    if (Board::minimizeZone.contains(pos.x(), pos.y())) {
        showMinimized();
        hoverButton = Board::NoButton;
        // A minimised window never sees this click's release.
        dragging = false;
    }

    // Cards are 75 by 100 at steps of 100 and 110, so their rectangles never overlap and at most
    // one card answers a press.
    for (int row = 0; row < Board::rows; ++row) {
        for (int column = 0; column < Board::columns; ++column) {
            const QPoint corner = cardPos[column][row];
            if (cardState[column][row] == Removed
                || !Board::onCard(corner.x(), corner.y(), pos.x(), pos.y()))
                continue;

            const int picture = cardPicture[column][row];
            // A match is the same picture on a different card; because pairs are drawn with
            // replacement, any two cards of one picture match, not only the two dealt together.
            if (picture == selectedPicture
                && (column != selectedColumn || row != selectedRow)) {
                cardState[column][row] = Removed;
                // Fifteen pairs at 5 points each make 75, the winning score.
                score += 5;
                cardState[selectedColumn][selectedRow] = Removed;
                selectedPicture = -1;
                if (score == 75)
                    gameWon = true;
                update();
            } else if (selectedPicture == -1) {
                // With nothing selected, the pressed card turns up and becomes the selection.
                cardState[column][row] = FaceUp;
                selectedPicture = picture;
                selectedColumn = column;
                selectedRow = row;
                update();
            } else if (picture == selectedPicture) {
                // The selected card itself: nothing to do.
            } else {
                // A different picture turns the selection back down and leaves the pressed card
                // down too, so the next press starts a new pair.
                selectedPicture = -1;
                cardState[selectedColumn][selectedRow] = FaceDown;
                update();
            }
        }
    }
}

void GameBoard::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a left release ends a drag, matching the left press that began it.
    if (started && event->button() == Qt::LeftButton)
        dragging = false;
}

void GameBoard::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const int x = pos.x();
    const int y = pos.y();

    // Cleared first, so leaving the title strip removes the highlight.
    hoverButton = Board::NoButton;
    if (gameWon)
        overNewGame = Board::newGameZone.contains(x, y);

    // The drag zone is tested last, so it wins the columns it shares.
    if (Board::minimizeZone.contains(x, y))
        hoverButton = Board::MinimizeButton;
    if (Board::closeZone.contains(x, y))
        hoverButton = Board::CloseButton;
    if (Board::dragZone.contains(x, y)) {
        hoverButton = Board::DragButton;
        if (dragging) {
            // Keeps the window's point (700, 40) under the pointer: a pointer at global (900, 300)
            // puts the window's corner at (200, 260).
            move(event->globalPosition().toPoint() - QPoint(Board::dragHandleX, Board::dragHandleY));
            update();
        }
    }

    // Tracked even while the help panel is open.
    overHelpButton = Board::inHelpCircle(x, y);
    if (helpShown)
        overHelpClose = Board::helpCloseZone.contains(x, y);

    // Repaints on every move, so the hover pictures follow the pointer.
    update();
}

void GameBoard::keyPressEvent(QKeyEvent *event)
{
    // Every key press stays accepted; only Space does anything.
    if (event->key() != Qt::Key_Space)
        return;

    started = true;
    // The start shape is removed before the board picture and its own shape take its place.
    clearMask();
    setPixmap(*boardImage);
    setMask(boardImage->mask());
    // Until now moves arrived only while a button was held; from here every move updates the hover
    // state.
    setAttribute(Qt::WA_MouseTracking, true);
    update();
}

void GameBoard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The same font that prepareScoreFontSoon measures, so its glyphs are ready for the first
    // score.
    painter.setFont(QFont(QStringLiteral("Times"), 25, QFont::Black));
    const QString scoreText = QString::number(score);

    // Before Space the start picture is decoded again from the resource on every paint.
    if (started)
        drawPicture(painter, Board::backgroundSpot, *boardImage);
    else
        drawPicture(painter, Board::backgroundSpot, QPixmap(startImagePath));
    if (!started)
        prepareScoreFontSoon(this);

    // Moves with a button held can set the hover before Space, so the title-strip highlight may
    // draw over the start picture too.
    switch (hoverButton) {
    case Board::MinimizeButton:
        drawPicture(painter, Board::titleStripSpot, *minimizeHoverImage);
        break;
    case Board::DragButton:
        drawPicture(painter, Board::titleStripSpot, *dragHoverImage);
        break;
    case Board::CloseButton:
        drawPicture(painter, Board::titleStripSpot, *closeHoverImage);
        break;
    }

    if (!started)
        return;

    // A won board shows the banner and the new-game button, and the card loop below is skipped.
    if (gameWon) {
        drawPicture(painter, Board::bannerSpot, *bannerImage);
        drawPicture(painter, Board::newGameSpot, overNewGame ? *newGameHoverImage : *newGameImage);
    }

    drawPicture(painter, Board::helpButtonSpot,
                overHelpButton ? *helpButtonHoverImage : *helpButtonImage);
    drawPicture(painter, Board::scorePanelSpot, *scorePanelImage);
    // After the score panel so the number sits on it, and before the cards.
    painter.drawText(QPointF(Board::scoreTextSpot.x, Board::scoreTextSpot.y), scoreText);

    if (!gameWon) {
        for (int row = 0; row < Board::rows; ++row) {
            for (int column = 0; column < Board::columns; ++column) {
                const QPoint corner = cardPos[column][row];
                switch (cardState[column][row]) {
                case FaceDown:
                    drawPicture(painter, corner.x(), corner.y(), *cardBackImage);
                    break;
                case FaceUp:
                    drawPicture(painter, corner.x(), corner.y(),
                                *faceImages[cardPicture[column][row]]);
                    break;
                case Removed:
                    break;
                }
            }
        }
    }

    // Drawn last so the help panel covers the cards and the banner.
    if (helpShown) {
        drawPicture(painter, Board::helpPanelSpot, *helpPanelImage);
        drawPicture(painter, Board::helpCloseSpot,
                    overHelpClose ? *helpCloseHoverImage : *helpCloseImage);
    }
}
