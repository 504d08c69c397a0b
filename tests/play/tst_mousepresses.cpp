/*
 * Checks, case by case, what a single mouse press does to the game, using the Play driver. Every
 * test except the close-zone one opens a fresh window, often lays the fixed deal from DealFixture,
 * and replays earlier clicks and moves. It then presses and compares card states, score, flags,
 * repaint counts and the pixels the window shows. Many rows move the pointer first, because the
 * window's controls act on where the pointer last moved rather than where the press lands. The
 * close-zone test cannot outlive its own press, so it reruns this binary as a child, steered by
 * environment variables that main checks before any test runs, and reads the child's stdout and
 * exit code.
 */
#include <QtTest>

#include <QProcess>

#include <cstdio>

#include "dealfixture.h"
#include "playdriver.h"

using namespace Play;

namespace {

// glibc's deal for seed 12: pictures 13 and 14 lie on eight cards each,
// 7 and 9 on four, 0, 3 and 5 on two.
//   row 0: 14  9  7 14  7  3
//   row 1: 13 14  7 14  9  9
//   row 2:  9  0 14 14 13 13
//   row 3: 13  7  3  5 13 14
//   row 4: 13 13  0 13 14  5
const auto &knownDeal = DealFixture::deals[12];

// Spots on the help controls. The tables expect a press after a move to helpCircle to open help,
// and a press after a move to helpClose to close it.
const QPoint helpCircle(690, 230);
const QPoint helpClose(350, 130); // also on card (3, 0)
// Inside the minimise zone, which the minimise rows place at x 575 to 640 and y 15 to 55.
const QPoint minimizeSpot(600, 30);

// The child run that proves the close zone's exit: these tell it what to do.
const char childVariable[] = "CORVANEL_PRESS_CHILD";
// The start variable is "1" to have the child press Space. The target and move variables take the
// "x,y" form pointFrom reads, and the button variable takes the names buttonFrom reads.
const char childStartVariable[] = "CORVANEL_PRESS_CHILD_START";
const char childMoveVariable[] = "CORVANEL_PRESS_CHILD_MOVE";
const char childButtonVariable[] = "CORVANEL_PRESS_CHILD_BUTTON";

// Formats a grid position for failure messages, for example "(3, 0)".
QString cardName(QPoint card)
{
    return QStringLiteral("(%1, %2)").arg(card.x()).arg(card.y());
}

// Where the cards and the selection differ from one face-up card (or none)
// and a set of removed cards; empty when they agree.
QString cardsDiffer(const TestBoard &board, QPoint faceUp, const QList<QPoint> &removed)
{
    for (int row = 0; row < Board::rows; ++row) {
        for (int column = 0; column < Board::columns; ++column) {
            const QPoint card(column, row);
            // Removed wins over faceUp when a card is in both, then faceUp, else FaceDown. Only
            // the first card out of place is reported.
            const CardState expected = removed.contains(card) ? Removed
                : card == faceUp                              ? FaceUp
                                                              : FaceDown;
            if (board.cardState[column][row] != expected)
                return QStringLiteral("card %1 is in state %2, not %3")
                    .arg(cardName(card)).arg(int(board.cardState[column][row])).arg(int(expected));
        }
    }
    // With no card face up, nothing may be selected; -1 is the value taken to mean an empty
    // selection.
    if (faceUp == noCard)
        return board.selectedPicture == -1 ? QString() : QStringLiteral("a picture is still selected");
    // Otherwise the selected picture must be that card's picture and the selected column and row
    // must name that very card, so a second card of the same picture does not pass.
    if (board.selectedPicture != board.cardPicture[faceUp.x()][faceUp.y()]
        || QPoint(board.selectedColumn, board.selectedRow) != faceUp)
        return QStringLiteral("the selection is not card %1").arg(cardName(faceUp));
    return {};
}

// Parses "x,y" into a point, for example "740,30" into (740, 30). Text that does not split into
// exactly two parts gives noCard, which runPressChild takes to mean no move.
QPoint pointFrom(const QByteArray &text)
{
    const QList<QByteArray> parts = text.split(',');
    return parts.size() == 2 ? QPoint(parts[0].toInt(), parts[1].toInt()) : noCard;
}

// Maps the names the close-zone table uses; anything else, an unset variable included, gives the
// left button.
Qt::MouseButton buttonFrom(const QByteArray &name)
{
    if (name == "right")
        return Qt::RightButton;
    if (name == "middle")
        return Qt::MiddleButton;
    return Qt::LeftButton;
}

// Tells on stdout whether main's window was taken down.
class ChildBoard : public TestBoard
{
public:
    // Printed only when the board is destroyed by runPressChild returning. The parent expects this
    // line to be missing when the process ends inside the press.
    ~ChildBoard() override
    {
        std::fputs("window destroyed\n", stdout);
        std::fflush(stdout);
    }
};

// The child: a window like main's, one press, then a line that only a
// survivor prints.
int runPressChild()
{
    // Set up as openBoard does, but on the stack, so its destructor runs only if runPressChild
    // returns.
    ChildBoard board;
    setUpWindow(board, QPixmap(QStringLiteral(":img/screen6.png")));
    board.show();
    // Exit code 2 marks a window that never showed, distinct from the 0 and 3 the parent expects.
    if (!QTest::qWaitForWindowExposed(&board))
        return 2;
    // Space is sent only when asked, so the "before the start" row presses a board that has not
    // started.
    if (qgetenv(childStartVariable) == "1")
        QTest::keyClick(&board, Qt::Key_Space);
    const QPoint target = pointFrom(qgetenv(childVariable));
    const QPoint moveTarget = pointFrom(qgetenv(childMoveVariable));
    const Qt::MouseButton button = buttonFrom(qgetenv(childButtonVariable));
    // The optional move sets the hover flags before the press, since the close zone and the help
    // button act on the last movement.
    if (moveTarget != noCard)
        moveTo(board, moveTarget);
    // The hover value is printed and flushed before the press, so the parent can check it even if
    // the press ends the process.
    std::printf("hover %d\npressing\n", board.hoverButton);
    std::fflush(stdout);
    press(board, target, button);
    // Reached only if the press returned. The help state lets the parent see a press that opened
    // help instead of closing the window.
    std::printf("survived the press, help %s\n", board.helpShown ? "open" : "closed");
    std::fflush(stdout);
    release(board, target, button);
    // 3 is the survivor's code the parent checks for; a press that ends the process in the close
    // zone is expected to give 0 instead.
    return 3;
}

} // namespace

// One slot per behaviour. Each _data slot feeds rows to its namesake, and init runs before every
// row.
class TestMousePresses : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void cardRulesDecideWhatAPressDoes_data();
    void cardRulesDecideWhatAPressDoes();
    void pressesBeforeTheStartDoNothing_data();
    void pressesBeforeTheStartDoNothing();
    void fifteenthPairWinsTheGame();
    void newGameButtonDealsFromTheWinScreen_data();
    void newGameButtonDealsFromTheWinScreen();
    void newGameWaitsForAMovementAfterTheWin();
    void helpControlsFollowTheLastMovement_data();
    void helpControlsFollowTheLastMovement();
    void pressUnderTheOpenHelpPanelPlaysTheCard();
    void newGameButtonIsDeadWhileHelpIsOpen();
    void everyButtonPlaysAlike_data();
    void everyButtonPlaysAlike();
    void minimiseZoneMinimisesAndCardStillPlays_data();
    void minimiseZoneMinimisesAndCardStillPlays();
    void closeZoneEndsTheProcessWithStatusZero_data();
    void closeZoneEndsTheProcessWithStatusZero();
    void doubleClickOnACardIsTwoPresses_data();
    void doubleClickOnACardIsTwoPresses();
    void doubleClickOnNewGameDealsOnce();
    void doubleClickOnHelpCloseThenPlaysTheCard();
};

// Resets the global started flag before every row. openBoard's Space starts the game, and rows
// opened with openBoard(false) expect it not to have started.
void TestMousePresses::init()
{
    started = false;
}

// Each row gives the presses, the card that must end face up (or noCard), the cards that must end
// removed, and whether the last press must repaint.
void TestMousePresses::cardRulesDecideWhatAPressDoes_data()
{
    QTest::addColumn<QList<QPoint>>("presses");
    QTest::addColumn<QPoint>("faceUp");
    QTest::addColumn<QList<QPoint>>("removed");
    QTest::addColumn<bool>("lastRepaints");

    const auto c = [](int column, int row) { return cardCentre(column, row); };
    using Cards = QList<QPoint>;

    // With the known deal, (0, 0), (3, 0), (4, 4), (5, 3), (1, 1) and (3, 2) all show picture 14,
    // while (1, 0) shows 9 and (2, 0) shows 7.
    QTest::newRow("first pick") << Cards{c(0, 0)} << QPoint(0, 0) << Cards{} << true;
    QTest::newRow("mismatch hides both") << Cards{c(0, 0), c(1, 0)} << noCard << Cards{} << true;
    QTest::newRow("first pick after a mismatch")
        << Cards{c(0, 0), c(1, 0), c(2, 0)} << QPoint(2, 0) << Cards{} << true;
    // (1, 0) was turned back down by the mismatch, so pressing it again is a fresh first pick.
    QTest::newRow("mismatched card picked next")
        << Cards{c(0, 0), c(1, 0), c(1, 0)} << QPoint(1, 0) << Cards{} << true;
    QTest::newRow("match with the next card of that picture")
        << Cards{c(0, 0), c(3, 0)} << noCard << Cards{{0, 0}, {3, 0}} << true;
    QTest::newRow("match with a far card of that picture")
        << Cards{c(0, 0), c(4, 4)} << noCard << Cards{{0, 0}, {4, 4}} << true;
    QTest::newRow("match pressed from the far end")
        << Cards{c(5, 3), c(1, 1)} << noCard << Cards{{5, 3}, {1, 1}} << true;
    // Picture 14 lies on eight cards, so two pairs of it can be taken in turn; four removed cards
    // score 10.
    QTest::newRow("two pairs of one picture")
        << Cards{c(0, 0), c(4, 4), c(3, 2), c(1, 1)} << noCard
        << Cards{{0, 0}, {4, 4}, {3, 2}, {1, 1}} << true;
    // Pressing the card that is already face up changes nothing and must not repaint. (104, 149)
    // is still inside card (0, 0).
    QTest::newRow("same card again") << Cards{c(0, 0), c(0, 0)} << QPoint(0, 0) << Cards{} << false;
    QTest::newRow("same card at its corner")
        << Cards{c(0, 0), QPoint(104, 149)} << QPoint(0, 0) << Cards{} << false;
    // A removed card is dead: the third press leaves nothing selected.
    QTest::newRow("removed card") << Cards{c(0, 0), c(3, 0), c(0, 0)} << noCard
                                  << Cards{{0, 0}, {3, 0}} << false;
    // A removed card with the selected picture must not match it.
    QTest::newRow("removed card of the selected picture")
        << Cards{c(0, 0), c(3, 0), c(1, 1), c(0, 0)} << QPoint(1, 1) << Cards{{0, 0}, {3, 0}}
        << false;
    // These rows pin the pressable area of card (0, 0) to x 31 to 104 and y 51 to 149. The rows
    // below show that x = 30, x = 105, y = 50 and y = 150 all miss.
    QTest::newRow("innermost top-left pixel") << Cards{QPoint(31, 51)} << QPoint(0, 0) << Cards{} << true;
    QTest::newRow("innermost bottom-right pixel")
        << Cards{QPoint(104, 149)} << QPoint(0, 0) << Cards{} << true;
    QTest::newRow("last card's innermost corner")
        << Cards{QPoint(604, 589)} << QPoint(5, 4) << Cards{} << true;
    QTest::newRow("left column x = 30") << Cards{QPoint(30, 100)} << noCard << Cards{} << false;
    QTest::newRow("right column x = 105") << Cards{QPoint(105, 100)} << noCard << Cards{} << false;
    QTest::newRow("top row y = 50") << Cards{QPoint(60, 50)} << noCard << Cards{} << false;
    QTest::newRow("bottom row y = 150") << Cards{QPoint(60, 150)} << noCard << Cards{} << false;
    QTest::newRow("(30, 51)") << Cards{QPoint(30, 51)} << noCard << Cards{} << false;
    QTest::newRow("(31, 50)") << Cards{QPoint(31, 50)} << noCard << Cards{} << false;
    // An edge press must not count as a mismatch either.
    QTest::newRow("edge while a card is selected")
        << Cards{c(1, 0), QPoint(105, 100)} << QPoint(1, 0) << Cards{} << false;
    // Presses in the gaps or off the board touch no card and keep any selection.
    QTest::newRow("between columns") << Cards{QPoint(115, 100)} << noCard << Cards{} << false;
    QTest::newRow("between rows") << Cards{QPoint(60, 155)} << noCard << Cards{} << false;
    QTest::newRow("between cards while one is selected")
        << Cards{c(0, 0), QPoint(115, 100)} << QPoint(0, 0) << Cards{} << false;
    QTest::newRow("right of the board") << Cards{QPoint(700, 500)} << noCard << Cards{} << false;
}

void TestMousePresses::cardRulesDecideWhatAPressDoes()
{
    QFETCH(QList<QPoint>, presses);
    QFETCH(QPoint, faceUp);
    QFETCH(QList<QPoint>, removed);
    QFETCH(bool, lastRepaints);

    auto board = openBoard();
    QVERIFY(board);
    useDeal(*board, knownDeal);

    // The last press is split off so that only its repaints are counted; the earlier presses just
    // set the board up.
    const QPoint last = presses.takeLast();
    for (const QPoint &at : presses)
        click(*board, at);
    const int repaints = repaintsDuring(*board, [&] { click(*board, last); });

    const QString difference = cardsDiffer(*board, faceUp, removed);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // Five points per removed pair: two removed cards give 5, four give 10.
    QCOMPARE(board->score, 5 * int(removed.size() / 2));
    QCOMPARE(board->gameWon, false);
    QCOMPARE(repaints > 0, lastRepaints);
    // A mismatched card is never drawn face up: the window shows what the state says.
    const QString misdrawn = misdrawnCard(*board);
    QVERIFY2(misdrawn.isEmpty(), qPrintable(misdrawn));
}

void TestMousePresses::pressesBeforeTheStartDoNothing_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<Qt::MouseButton>("button");

    QTest::newRow("card, left") << cardCentre(0, 0) << Qt::LeftButton;
    QTest::newRow("card, right") << cardCentre(2, 3) << Qt::RightButton;
    // Title-strip and help controls are as dead as the cards before the start.
    QTest::newRow("minimise zone") << minimizeSpot << Qt::LeftButton;
    QTest::newRow("minimise zone over card (5, 0)") << QPoint(590, 53) << Qt::LeftButton;
    QTest::newRow("help circle") << helpCircle << Qt::LeftButton;
    QTest::newRow("drag zone") << QPoint(650, 30) << Qt::LeftButton;
}

void TestMousePresses::pressesBeforeTheStartDoNothing()
{
    QFETCH(QPoint, at);
    QFETCH(Qt::MouseButton, button);

    auto board = openBoard(false);
    QVERIFY(board);
    // Before the start the pointer is only tracked with a button held; this
    // leaves the hover flags of the press point.
    moveTo(*board, at, button);
    const int hover = board->hoverButton;
    const bool overHelpButton = board->overHelpButton;

    // Before Space, nothing may repaint, drag, minimise, open help or turn a card.
    const int repaints = repaintsDuring(*board, [&] { press(*board, at, button); });

    QCOMPARE(repaints, 0);
    QCOMPARE(board->dragging, false);
    QCOMPARE(board->helpShown, false);
    QCOMPARE(board->isMinimized(), false);
    QCOMPARE(board->hoverButton, hover);
    QCOMPARE(board->overHelpButton, overHelpButton);
    const QString difference = cardsDiffer(*board, noCard, {});
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    release(*board, at, button);
}

void TestMousePresses::fifteenthPairWinsTheGame()
{
    auto board = openBoard();
    QVERIFY(board);
    useDeal(*board, knownDeal);

    // The known deal covers 8 + 8 + 4 + 4 + 2 + 2 + 2 = 30 cards, so pairsOf must give 15 pairs.
    const auto pairs = pairsOf(*board);
    QCOMPARE(pairs.size(), 15);
    QList<QPoint> removed;
    // Only each pair's second click is measured. The score climbs by 5 per pair and reaches 75 on
    // the fifteenth.
    for (int found = 1; found <= 15; ++found) {
        QCOMPARE(board->gameWon, false);
        click(*board, cardCentre(pairs[found - 1].first));
        const int repaints = repaintsDuring(*board, [&] { click(*board, cardCentre(pairs[found - 1].second)); });
        QVERIFY(repaints > 0);
        removed << pairs[found - 1].first << pairs[found - 1].second;
        QCOMPARE(board->score, 5 * found);
        const QString difference = cardsDiffer(*board, noCard, removed);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
    QCOMPARE(board->gameWon, true);
    // No movement has happened since the win, so the new-game hover flag is still clear.
    QCOMPARE(board->overNewGame, false);

    // The win screen replaces the cards.
    const QImage window = rendered(*board);
    // The banner sits at (30, 50) and the plain new-game image at (100, 200), not its hover form.
    // Card (0, 4)'s spot shows the bare board.
    QVERIFY(shows(window, QPoint(30, 50), *board->bannerImage));
    QVERIFY(shows(window, QPoint(100, 200), *board->newGameImage));
    QVERIFY(!shows(window, QPoint(100, 200), *board->newGameHoverImage));
    QVERIFY(shows(window, QPoint(0, 0), *board->boardImage, cardRect(0, 4)));

    // From now on presses play nothing.
    const int repaints = repaintsDuring(*board, [&] { click(*board, cardCentre(0, 4)); });
    // The centre of card (0, 4) lies below the new-game button, so the click deals nothing and the
    // score stays at the winning 75.
    QCOMPARE(repaints, 0);
    QCOMPARE(board->score, 75);
}

// The rows place the new-game button from (100, 200) to (500, 400), corners included; (501, 300)
// is off it. After the deal, the same press also plays any card under it, for example (267, 320)
// on card (2, 2), while (317, 300) falls between cards.
void TestMousePresses::newGameButtonDealsFromTheWinScreen_data()
{
    QTest::addColumn<QPoint>("movedTo");
    QTest::addColumn<QPoint>("pressedAt");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("deals");
    QTest::addColumn<QPoint>("faceUp");

    QTest::newRow("press on card (2, 2) of the new deal")
        << QPoint(267, 320) << QPoint(267, 320) << Qt::LeftButton << true << QPoint(2, 2);
    QTest::newRow("press between cards") << QPoint(317, 300) << QPoint(317, 300) << Qt::LeftButton
                                         << true << noCard;
    QTest::newRow("zone corner (100, 200) on card (0, 1)")
        << QPoint(100, 200) << QPoint(100, 200) << Qt::LeftButton << true << QPoint(0, 1);
    QTest::newRow("zone corner (500, 400) on card (4, 3)")
        << QPoint(500, 400) << QPoint(500, 400) << Qt::RightButton << true << QPoint(4, 3);
    QTest::newRow("middle button") << QPoint(317, 300) << QPoint(317, 300) << Qt::MiddleButton
                                   << true << noCard;
    // The button acts on where the pointer last moved, not where the press lands.
    QTest::newRow("moved onto it, pressed elsewhere")
        << QPoint(300, 300) << QPoint(700, 500) << Qt::LeftButton << true << noCard;
    // A press on the button does not deal when the last movement was off it.
    QTest::newRow("moved off it, pressed on it")
        << QPoint(501, 300) << QPoint(300, 300) << Qt::LeftButton << false << noCard;
}

void TestMousePresses::newGameButtonDealsFromTheWinScreen()
{
    QFETCH(QPoint, movedTo);
    QFETCH(QPoint, pressedAt);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, deals);
    QFETCH(QPoint, faceUp);

    auto board = openBoard();
    QVERIFY(board);
    playToWin(*board);
    QCOMPARE(board->gameWon, true);
    // The movement, not the press, sets overNewGame.
    moveTo(*board, movedTo);
    QCOMPARE(board->overNewGame, deals);

    const int repaints = repaintsDuring(*board, [&] { press(*board, pressedAt, button); });

    if (!deals) {
        QCOMPARE(repaints, 0);
        QCOMPARE(board->gameWon, true);
        QCOMPARE(board->score, 75);
        release(*board, pressedAt, button);
        return;
    }
    // Even with no card hit the press must take the win screen away.
    QVERIFY(repaints > 0);
    QCOMPARE(board->gameWon, false);
    QCOMPARE(board->score, 0);
    QCOMPARE(board->overNewGame, false);
    // Only the left button starts a drag, even on the press that dealt.
    QCOMPARE(board->dragging, button == Qt::LeftButton);
    const QString difference = cardsDiffer(*board, faceUp, {});
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    const QString misdrawn = misdrawnCard(*board);
    QVERIFY2(misdrawn.isEmpty(), qPrintable(misdrawn));
    QVERIFY(!shows(rendered(*board), QPoint(30, 50), *board->bannerImage));
    release(*board, pressedAt, button);
}

void TestMousePresses::newGameWaitsForAMovementAfterTheWin()
{
    auto board = openBoard();
    QVERIFY(board);
    useDeal(*board, knownDeal);
    // The last card, (2, 2), lies on the new-game button that the win brings up.
    const QPoint lastCard(2, 2);
    const QPoint resting = cardCentre(lastCard);
    // Passing lastCard makes pairsOf put the pair holding (2, 2) last, with (2, 2) as its second
    // card, so the winning click leaves the pointer there.
    const auto pairs = pairsOf(*board, lastCard);
    QCOMPARE(pairs.last().second, lastCard);
    for (const auto &pair : pairs) {
        click(*board, cardCentre(pair.first));
        // Each move comes while cards are still in play, so the last movement before the win sets
        // no new-game hover.
        moveTo(*board, cardCentre(pair.second));
        click(*board, cardCentre(pair.second));
    }
    QCOMPARE(board->gameWon, true);
    QCOMPARE(board->overNewGame, false);

    // The pointer rests on the button, but no movement has said so yet.
    click(*board, resting);
    QCOMPARE(board->gameWon, true);
    QCOMPARE(board->score, 75);
    QVERIFY(shows(rendered(*board), QPoint(100, 200), *board->newGameImage));

    moveTo(*board, resting);
    QCOMPARE(board->overNewGame, true);
    QVERIFY(shows(rendered(*board), QPoint(100, 200), *board->newGameHoverImage));
    // Now the same click deals and also turns up (2, 2) on the new deal.
    click(*board, resting);
    QCOMPARE(board->gameWon, false);
    const QString difference = cardsDiffer(*board, lastCard, {});
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// openBefore opens help first, movedTo sets the hover flags, and pressedAt is where the press
// lands. After a move to the help circle, a press anywhere opens help; after a move to its close
// button, a press anywhere closes it.
void TestMousePresses::helpControlsFollowTheLastMovement_data()
{
    QTest::addColumn<bool>("openBefore");
    QTest::addColumn<QPoint>("movedTo");
    QTest::addColumn<QPoint>("pressedAt");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("openAfter");

    QTest::newRow("open by a press on the button") << false << helpCircle << helpCircle
                                                  << Qt::LeftButton << true;
    QTest::newRow("open by a press on a card") << false << helpCircle << cardCentre(0, 0)
                                              << Qt::LeftButton << true;
    QTest::newRow("open by a press in the minimise zone") << false << helpCircle << minimizeSpot
                                                         << Qt::RightButton << true;
    QTest::newRow("open by a press on the minimise zone over card (5, 0)")
        << false << helpCircle << QPoint(590, 53) << Qt::LeftButton << true;
    QTest::newRow("open again while open") << true << helpCircle << helpCircle << Qt::LeftButton
                                          << true;
    QTest::newRow("close by a press on its button over card (3, 0)")
        << true << helpClose << helpClose << Qt::LeftButton << false;
    QTest::newRow("close by a press on a card far away")
        << true << helpClose << cardCentre(0, 4) << Qt::MiddleButton << false;
    QTest::newRow("close by a press in the minimise zone")
        << true << helpClose << minimizeSpot << Qt::LeftButton << false;
}

void TestMousePresses::helpControlsFollowTheLastMovement()
{
    QFETCH(bool, openBefore);
    QFETCH(QPoint, movedTo);
    QFETCH(QPoint, pressedAt);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, openAfter);

    auto board = openBoard();
    QVERIFY(board);
    if (openBefore) {
        moveTo(*board, helpCircle);
        // Opening help with the right button shows that the help button is not tied to the left
        // one.
        click(*board, helpCircle, Qt::RightButton);
        QCOMPARE(board->helpShown, true);
    }
    moveTo(*board, movedTo);

    const int repaints = repaintsDuring(*board, [&] { press(*board, pressedAt, button); });

    // Every row opens or closes the panel, so some repaint must follow.
    QVERIFY(repaints > 0);
    QCOMPARE(board->helpShown, openAfter);
    QCOMPARE(board->overHelpClose, false);
    QCOMPARE(board->isMinimized(), false);
    QCOMPARE(board->dragging, button == Qt::LeftButton);
    // No card is played under either control.
    const QString difference = cardsDiffer(*board, noCard, {});
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    const QImage window = rendered(*board);
    // The panel is drawn at (100, 100), and only the 339 by 288 part from (100, 160) is compared.
    QCOMPARE(shows(window, QPoint(100, 100), *board->helpPanelImage, QRect(100, 160, 339, 288)),
             openAfter);
    release(*board, pressedAt, button);
}

void TestMousePresses::pressUnderTheOpenHelpPanelPlaysTheCard()
{
    auto board = openBoard();
    QVERIFY(board);
    useDeal(*board, knownDeal);
    moveTo(*board, helpCircle);
    click(*board, helpCircle);
    QCOMPARE(board->helpShown, true);

    // Cards (1, 1) and (3, 1), a pair, lie under the panel, away from its close button.
    const QPoint underPanel = cardCentre(1, 1);
    moveTo(*board, underPanel);
    const int repaints = repaintsDuring(*board, [&] { click(*board, underPanel); });
    QVERIFY(repaints > 0);
    // Playing a card under the panel leaves the panel open.
    QCOMPARE(board->helpShown, true);
    QString difference = cardsDiffer(*board, QPoint(1, 1), {});
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // The panel hides it.
    QVERIFY(shows(rendered(*board), QPoint(100, 100), *board->helpPanelImage, cardRect(1, 1)));

    moveTo(*board, cardCentre(3, 1));
    click(*board, cardCentre(3, 1));
    // (1, 1) and (3, 1) both show picture 14, so the second press scores 5.
    difference = cardsDiffer(*board, noCard, {{1, 1}, {3, 1}});
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(board->score, 5);

    moveTo(*board, cardCentre(2, 1));
    click(*board, cardCentre(2, 1));
    moveTo(*board, helpClose);
    // The close press also lands on card (3, 0), yet (2, 1) stays the only face-up card: closing
    // help plays no card.
    click(*board, helpClose);
    QCOMPARE(board->helpShown, false);
    difference = cardsDiffer(*board, QPoint(2, 1), {{1, 1}, {3, 1}});
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // Once the panel is gone the card picked under it shows.
    const QString misdrawn = misdrawnCard(*board);
    QVERIFY2(misdrawn.isEmpty(), qPrintable(misdrawn));
}

void TestMousePresses::newGameButtonIsDeadWhileHelpIsOpen()
{
    auto board = openBoard();
    QVERIFY(board);
    playToWin(*board);
    moveTo(*board, helpCircle);
    click(*board, helpCircle);
    QCOMPARE(board->helpShown, true);

    const QPoint onButton(300, 300);
    // (300, 300) is on the new-game button, so the flag is set, yet a press with help open
    // repaints nothing.
    moveTo(*board, onButton);
    QCOMPARE(board->overNewGame, true);
    const int repaints = repaintsDuring(*board, [&] { click(*board, onButton, Qt::RightButton); });
    QCOMPARE(repaints, 0);
    QCOMPARE(board->gameWon, true);
    QCOMPARE(board->score, 75);
    QCOMPARE(board->helpShown, true);

    // Once help is closed and the pointer has moved back, the same spot deals.
    moveTo(*board, helpClose);
    click(*board, helpClose);
    moveTo(*board, onButton);
    click(*board, onButton);
    QCOMPARE(board->gameWon, false);
    QCOMPARE(board->score, 0);
}

void TestMousePresses::everyButtonPlaysAlike_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void TestMousePresses::everyButtonPlaysAlike()
{
    QFETCH(Qt::MouseButton, button);
    // Only the left button drags; every other rule must be the same for all three buttons.
    const bool left = button == Qt::LeftButton;

    auto board = openBoard();
    QVERIFY(board);
    useDeal(*board, knownDeal);

    // The press and release are sent apart to watch dragging start with the press and end on the
    // release.
    press(*board, cardCentre(0, 0), button);
    QCOMPARE(board->dragging, left);
    release(*board, cardCentre(0, 0), button);
    QCOMPARE(board->dragging, false);
    QString difference = cardsDiffer(*board, QPoint(0, 0), {});
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    // (1, 0) shows 9 against the 14 of (0, 0), so both go back face down.
    click(*board, cardCentre(1, 0), button);
    difference = cardsDiffer(*board, noCard, {});
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    click(*board, cardCentre(0, 0), button);
    click(*board, cardCentre(3, 0), button);
    difference = cardsDiffer(*board, noCard, {{0, 0}, {3, 0}});
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(board->score, 5);

    moveTo(*board, helpCircle);
    click(*board, helpCircle, button);
    QCOMPARE(board->helpShown, true);
    moveTo(*board, helpClose);
    click(*board, helpClose, button);
    QCOMPARE(board->helpShown, false);

    playToWin(*board, button);
    QCOMPARE(board->gameWon, true);
    moveTo(*board, QPoint(317, 300));
    click(*board, QPoint(317, 300), button);
    QCOMPARE(board->gameWon, false);
    QCOMPARE(board->score, 0);

    // A minimise press ends the drag itself, even for the left button.
    press(*board, minimizeSpot, button);
    QVERIFY(board->isMinimized());
    QCOMPARE(board->dragging, false);
    release(*board, minimizeSpot, button);
}

// The rows fix the minimise zone at x 575 to 640 and y 15 to 55, corners included. Where it
// overlaps card (5, 0), as at (590, 53) and (604, 55), the press minimises and still turns the
// card up; (600, 56) is below the zone and only plays the card.
void TestMousePresses::minimiseZoneMinimisesAndCardStillPlays_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("minimises");
    QTest::addColumn<bool>("playsCard50");

    // (640, 30) is highlighted as the drag zone, yet a press there minimises.
    QTest::newRow("(640, 30), shown as the drag zone") << QPoint(640, 30) << true << false;
    QTest::newRow("corner (575, 15)") << QPoint(575, 15) << true << false;
    QTest::newRow("corner (640, 55)") << QPoint(640, 55) << true << false;
    QTest::newRow("(590, 53), over card (5, 0)") << QPoint(590, 53) << true << true;
    QTest::newRow("(604, 55), over card (5, 0)") << QPoint(604, 55) << true << true;
    QTest::newRow("(574, 30)") << QPoint(574, 30) << false << false;
    QTest::newRow("(641, 30)") << QPoint(641, 30) << false << false;
    QTest::newRow("(600, 14)") << QPoint(600, 14) << false << false;
    QTest::newRow("(600, 56), on card (5, 0)") << QPoint(600, 56) << false << true;
}

void TestMousePresses::minimiseZoneMinimisesAndCardStillPlays()
{
    QFETCH(QPoint, at);
    QFETCH(bool, minimises);
    QFETCH(bool, playsCard50);

    auto board = openBoard();
    QVERIFY(board);
    moveTo(*board, at);
    const int hoverBefore = board->hoverButton;

    press(*board, at);

    QCOMPARE(board->isMinimized(), minimises);
    QCOMPARE(board->windowState().testFlag(Qt::WindowMinimized), minimises);
    // A minimised window never gets this press's release, so the press ends the drag itself.
    QCOMPARE(board->dragging, !minimises);
    // Minimising clears the hover highlight; otherwise the press leaves the value the move set.
    QCOMPARE(board->hoverButton, minimises ? int(Board::NoButton) : hoverBefore);
    const QString difference = cardsDiffer(*board, playsCard50 ? QPoint(5, 0) : noCard, {});
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    if (minimises) {
        // The window must repaint with no title highlight and with the cards drawn to match their
        // states.
        QCOMPARE(highlightShown(*board), int(Board::NoButton));
        const QString misdrawn = misdrawnCard(*board);
        QVERIFY2(misdrawn.isEmpty(), qPrintable(misdrawn));
    }
    release(*board, at);
}

// Each row runs a child. The strings use the forms pointFrom and buttonFrom read, and an empty
// move means no move. hover is the value the child prints after its move, and the rows place the
// close zone at x 710 to 775 and y 15 to 55.
void TestMousePresses::closeZoneEndsTheProcessWithStatusZero_data()
{
    QTest::addColumn<bool>("start");
    QTest::addColumn<QString>("movedTo");
    QTest::addColumn<QString>("pressedAt");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("hover");
    QTest::addColumn<bool>("exits");

    QTest::newRow("(740, 30)") << true << "" << "740,30" << "left" << 0 << true;
    // (710, 30) is highlighted as the drag zone, yet a press there closes.
    QTest::newRow("(710, 30), shown as the drag zone") << true << "710,30" << "710,30" << "left" << 2 << true;
    QTest::newRow("corner (775, 55), right button") << true << "775,55" << "775,55" << "right" << 3 << true;
    QTest::newRow("(710, 15), middle button") << true << "" << "710,15" << "middle" << 0 << true;
    // Before the start, the close zone is as dead as the rest of the window.
    QTest::newRow("before the start") << false << "" << "740,30" << "left" << 0 << false;
    QTest::newRow("(776, 30)") << true << "" << "776,30" << "left" << 0 << false;
    QTest::newRow("(740, 56)") << true << "" << "740,56" << "left" << 0 << false;
    QTest::newRow("(709, 30)") << true << "" << "709,30" << "left" << 0 << false;
    // The help button's flag is looked at before the close zone.
    QTest::newRow("help button flag set") << true << "690,230" << "740,30" << "left" << 0 << false;
}

void TestMousePresses::closeZoneEndsTheProcessWithStatusZero()
{
    QFETCH(bool, start);
    QFETCH(QString, movedTo);
    QFETCH(QString, pressedAt);
    QFETCH(QString, button);
    QFETCH(int, hover);
    QFETCH(bool, exits);

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The same binary is relaunched; main sees the child variable set and runs runPressChild
    // instead of the tests.
    environment.insert(QString::fromLatin1(childVariable), pressedAt);
    environment.insert(QString::fromLatin1(childStartVariable), start ? "1" : "0");
    environment.insert(QString::fromLatin1(childMoveVariable), movedTo);
    environment.insert(QString::fromLatin1(childButtonVariable), button);
    child.setProcessEnvironment(environment);
    // The child's complaints, sanitizer reports included, land in this test's log.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForStarted());
    // waitForFinished uses QProcess's default timeout, so a child stuck after its press fails
    // here.
    QVERIFY(child.waitForFinished());
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());

    // A crash would be an abnormal exit. Both outcomes must end normally, and the hover line must
    // appear in either.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(output.contains(QStringLiteral("hover %1\npressing\n").arg(hover)), qPrintable(output));
    if (exits) {
        // 0 comes from a process that stopped during the press, unlike the 3 that runPressChild
        // returns.
        QCOMPARE(child.exitCode(), 0);
        // Nothing after the press ran, and main's window was never taken down.
        QVERIFY2(!output.contains(QLatin1String("survived")), qPrintable(output));
        QVERIFY2(!output.contains(QLatin1String("window destroyed")), qPrintable(output));
    } else {
        QCOMPARE(child.exitCode(), 3);
        QVERIFY2(output.contains(QLatin1String("survived")), qPrintable(output));
        QVERIFY2(output.contains(QLatin1String("window destroyed")), qPrintable(output));
        // Help is open only in the row that moved to the help circle before pressing the close
        // zone.
        QCOMPARE(output.contains(QLatin1String("help open")), movedTo == QLatin1String("690,230"));
    }
}

// A double-click must act as two presses on the card. On a face-down card, the first press turns
// it up and the second finds it selected. With (1, 0) selected, the first press on (0, 0) is a
// mismatch that hides both, and the second turns (0, 0) up. With (0, 0) selected, (4, 4) also
// shows 14, so the first press removes both and the second lands on a removed card.
void TestMousePresses::doubleClickOnACardIsTwoPresses_data()
{
    QTest::addColumn<QList<QPoint>>("clicksBefore");
    QTest::addColumn<QPoint>("doubleClicked");
    QTest::addColumn<QPoint>("faceUp");
    QTest::addColumn<QList<QPoint>>("removed");

    using Cards = QList<QPoint>;
    QTest::newRow("face-down card, nothing selected") << Cards{} << QPoint(0, 0) << QPoint(0, 0) << Cards{};
    QTest::newRow("card that mismatches the selection")
        << Cards{cardCentre(1, 0)} << QPoint(0, 0) << QPoint(0, 0) << Cards{};
    QTest::newRow("card that matches the selection")
        << Cards{cardCentre(0, 0)} << QPoint(4, 4) << noCard << Cards{{0, 0}, {4, 4}};
}

void TestMousePresses::doubleClickOnACardIsTwoPresses()
{
    QFETCH(QList<QPoint>, clicksBefore);
    QFETCH(QPoint, doubleClicked);
    QFETCH(QPoint, faceUp);
    QFETCH(QList<QPoint>, removed);

    auto board = openBoard();
    QVERIFY(board);
    useDeal(*board, knownDeal);
    for (const QPoint &at : clicksBefore)
        click(*board, at);

    doubleClick(*board, cardCentre(doubleClicked));

    const QString difference = cardsDiffer(*board, faceUp, removed);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(board->score, 5 * int(removed.size() / 2));
    // No drag is left over after the double-click's releases.
    QCOMPARE(board->dragging, false);
    const QString misdrawn = misdrawnCard(*board);
    QVERIFY2(misdrawn.isEmpty(), qPrintable(misdrawn));
}

void TestMousePresses::doubleClickOnNewGameDealsOnce()
{
    auto board = openBoard();
    QVERIFY(board);
    playToWin(*board);
    // Card (2, 2)'s centre lies on the new-game button that the win screen shows.
    const QPoint onButton = cardCentre(2, 2);
    moveTo(*board, onButton);

    // Each deal brings a new picture set, so an unchanged set means no second deal.
    press(*board, onButton);
    release(*board, onButton);
    // Kept after the first deal; a second deal would replace it.
    const QPixmap *dealtBoardImage = board->boardImage.get();
    QCOMPARE(board->gameWon, false);
    QCOMPARE(board->overNewGame, false);
    // This press comes after the deal has cleared overNewGame, so it must count as a press on card
    // (2, 2), not a second new game.
    MouseInput::sendDoubleClickPress(*board, onButton, Qt::LeftButton);
    release(*board, onButton);

    QCOMPARE(board->boardImage.get(), dealtBoardImage);
    // The first press turned the card up; the second found it selected.
    const QString difference = cardsDiffer(*board, QPoint(2, 2), {});
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestMousePresses::doubleClickOnHelpCloseThenPlaysTheCard()
{
    auto board = openBoard();
    QVERIFY(board);
    moveTo(*board, helpCircle);
    click(*board, helpCircle);
    moveTo(*board, helpClose);
    // The move over the close button sets overHelpClose, which is what the first press acts on.
    QCOMPARE(board->overHelpClose, true);

    // The first press closes help and clears the flag; the second finds no flag and turns up card
    // (3, 0) underneath.
    doubleClick(*board, helpClose);

    QCOMPARE(board->helpShown, false);
    QCOMPARE(board->overHelpClose, false);
    const QString difference = cardsDiffer(*board, QPoint(3, 0), {});
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    const QString misdrawn = misdrawnCard(*board);
    QVERIFY2(misdrawn.isEmpty(), qPrintable(misdrawn));
}

// The test binary doubles as the child that the close-zone test starts.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Set before the child branch, so the child and the tests run with the same logical DPI of 96.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // Set only in the environment the close-zone test gives its child. The child's return value
    // becomes the process exit code the parent checks.
    if (qEnvironmentVariableIsSet(childVariable))
        return runPressChild();
    TestMousePresses test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mousepresses.moc"
