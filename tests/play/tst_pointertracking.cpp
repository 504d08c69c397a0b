/*
 * Drives a Board through pointer moves, presses and releases with the Play driver helpers, then
 * checks its hover state, its rendered highlights, its repaint count and its window position. Each
 * test opens its own board, and init clears the global started flag first. The _data tables probe
 * zone edges from both sides. The hover tests start from a known lit or unlit state, so a value
 * left over from an earlier move would fail. Tests that leave a left press standing release it
 * before they return.
 */
#include <QtTest>

#include "playdriver.h"

using namespace Play;

namespace {

// By the data cases, the help button zone is a circle of radius 70 around this point. (739, 181)
// gives 49² + 49² = 4802 ≤ 4900 and is inside; (740, 180) gives 5000 and is outside.
const QPoint helpCircle(690, 230);
// Inside the help close rectangle, which the cases bound at x 300..450 and y 110..150 inclusive.
const QPoint helpClose(350, 130);
// Inside the new game rectangle, which the cases bound at x 100..500 and y 200..400 inclusive.
const QPoint newGameButton(300, 300);
const QPoint nowhere(50, 600); // below the cards, in no zone
// Inside the drag control, which spans x 640..710 and y 15..55 of the title strip.
const QPoint dragSpot(650, 30);

// These values index names, inside and flags in hoverFlagsFollowTheirZones, so all three arrays
// must keep this order.
enum Flag { NewGameFlag, HelpButtonFlag, HelpCloseFlag };

// Opens the help panel by a right click, which leaves dragging alone.
void openHelp(TestBoard &board)
{
    moveTo(board, helpCircle);
    click(board, helpCircle, Qt::RightButton);
}

} // namespace

class TestPointerTracking : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void hoverButtonFollowsTheTitleStrip_data();
    void hoverButtonFollowsTheTitleStrip();
    void hoverFlagsFollowTheirZones_data();
    void hoverFlagsFollowTheirZones();
    void farMovementsLieInNoZone_data();
    void farMovementsLieInNoZone();
    void everyMovementRepaintsOnce_data();
    void everyMovementRepaintsOnce();
    void dragMovesTheWindowOnlyWhileDragging_data();
    void dragMovesTheWindowOnlyWhileDragging();
    void pressOnACardThenDragFromTheStrip();
    void nothingDragsBeforeTheStart();
};

void TestPointerTracking::init()
{
    // Resets the shared global before every test, so no board opens in a state left behind by an
    // earlier test.
    started = false;
}

void TestPointerTracking::hoverButtonFollowsTheTitleStrip_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("hover");

    const int none = Board::NoButton;
    const int minimise = Board::MinimizeButton;
    const int drag = Board::DragButton;
    const int close = Board::CloseButton;
    // All three controls share y 15..55 inclusive. Minimise covers x 575..639, drag 640..710 and
    // close 711..775, so (639, 30) is minimise and (640, 30) is drag.
    const struct {
        int x, y, hover;
    } cases[] = {
        {574, 30, none}, {575, 30, minimise}, {575, 15, minimise}, {639, 30, minimise},
        {640, 30, drag}, {640, 15, drag},     {640, 55, drag},     {650, 15, drag},
        {650, 55, drag}, {700, 40, drag},     {710, 30, drag},     {710, 55, drag},
        {711, 30, close}, {775, 30, close},   {775, 55, close},    {776, 30, none},
        {600, 14, none}, {600, 15, minimise}, {600, 55, minimise}, {600, 56, none},
        {650, 14, none}, {650, 56, none},     {740, 14, none},     {740, 56, none},
    };
    for (const auto &c : cases)
        QTest::addRow("(%d, %d)", c.x, c.y) << QPoint(c.x, c.y) << c.hover;
}

void TestPointerTracking::hoverButtonFollowsTheTitleStrip()
{
    QFETCH(QPoint, at);
    QFETCH(int, hover);

    auto board = openBoard();
    QVERIFY(board);
    // Start from a lit control, so a stale value shows.
    moveTo(*board, QPoint(740, 30));
    QCOMPARE(board->hoverButton, int(Board::CloseButton));

    // repaintsDuring counts the repaints that happen while the lambda runs.
    const int repaints = repaintsDuring(*board, [&] { moveTo(*board, at); });

    QCOMPARE(board->hoverButton, hover);
    // Even a move that keeps Close lit, such as to (775, 30), must repaint.
    QVERIFY(repaints > 0);
    // Checks that the drawn highlight agrees with hoverButton, not just the field.
    QCOMPARE(highlightShown(*board), hover);
    // Hovering never moves the window, which openBoard places at (30, 30).
    QCOMPARE(board->pos(), QPoint(30, 30));
}

void TestPointerTracking::hoverFlagsFollowTheirZones_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<bool>("tracked");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<bool>("over");

    const struct {
        Flag flag;
        int x, y;
        bool over;
    } cases[] = {
        {NewGameFlag, 100, 200, true},    {NewGameFlag, 500, 200, true},
        {NewGameFlag, 500, 400, true},    {NewGameFlag, 100, 400, true},
        {NewGameFlag, 99, 300, false},    {NewGameFlag, 501, 300, false},
        {NewGameFlag, 300, 199, false},   {NewGameFlag, 300, 401, false},
        {NewGameFlag, 550, 300, false},   {HelpButtonFlag, 760, 230, true},
        {HelpButtonFlag, 620, 230, true}, {HelpButtonFlag, 690, 160, true},
        {HelpButtonFlag, 690, 300, true}, {HelpButtonFlag, 739, 181, true},
        {HelpButtonFlag, 761, 230, false}, {HelpButtonFlag, 619, 230, false},
        {HelpButtonFlag, 690, 159, false}, {HelpButtonFlag, 690, 301, false},
        {HelpButtonFlag, 740, 180, false}, {HelpButtonFlag, 765, 155, false},
        {HelpCloseFlag, 300, 110, true},  {HelpCloseFlag, 450, 150, true},
        {HelpCloseFlag, 450, 110, true},  {HelpCloseFlag, 300, 150, true},
        {HelpCloseFlag, 451, 130, false}, {HelpCloseFlag, 350, 151, false},
        {HelpCloseFlag, 350, 155, false}, {HelpCloseFlag, 299, 130, false},
        {HelpCloseFlag, 350, 109, false},
    };
    const char *names[] = {"new game", "help button", "help close"};
    for (const auto &c : cases)
        QTest::addRow("%s (%d, %d)", names[c.flag], c.x, c.y)
            << int(c.flag) << true << QPoint(c.x, c.y) << c.over;
    // Not tracked off their screens: the game not won, the help panel closed.
    QTest::newRow("new game, not won") << int(NewGameFlag) << false << newGameButton << false;
    QTest::newRow("help close, panel closed") << int(HelpCloseFlag) << false << helpClose << false;
}

void TestPointerTracking::hoverFlagsFollowTheirZones()
{
    QFETCH(int, flag);
    QFETCH(bool, tracked);
    QFETCH(QPoint, at);
    QFETCH(bool, over);

    auto board = openBoard();
    QVERIFY(board);
    // Puts the board on the screen where each flag is tracked: a won game for new game, the open
    // panel for help close.
    if (tracked && flag == NewGameFlag)
        playToWin(*board);
    if (tracked && flag == HelpCloseFlag)
        openHelp(*board);

    const QPoint inside[] = {newGameButton, helpCircle, helpClose};
    // Pointers to members, indexed by Flag, so one check serves all three flags.
    bool TestBoard::*const flags[] = {&TestBoard::overNewGame, &TestBoard::overHelpButton,
                                      &TestBoard::overHelpClose};
    // Come from the other side of the edge, so a flag left over shows.
    if (tracked) {
        // A case expecting true starts from nowhere, where the flag is false. A case expecting
        // false starts inside, where the flag is true.
        moveTo(*board, over ? nowhere : inside[flag]);
        QCOMPARE((*board).*flags[flag], !over);
    }

    moveTo(*board, at);
    QCOMPARE((*board).*flags[flag], over);

    const QImage window = rendered(*board);
    switch (flag) {
    case NewGameFlag:
        if (tracked) {
            // The hover and plain images must swap exactly with the flag, checked at the button's
            // top-left corner.
            QCOMPARE(shows(window, QPoint(100, 200), *board->newGameHoverImage), over);
            QCOMPARE(shows(window, QPoint(100, 200), *board->newGameImage), !over);
        }
        break;
    case HelpButtonFlag:
        QCOMPARE(shows(window, QPoint(620, 150), *board->helpButtonHoverImage), over);
        QCOMPARE(shows(window, QPoint(620, 150), *board->helpButtonImage), !over);
        break;
    case HelpCloseFlag:
        if (tracked) {
            QCOMPARE(shows(window, QPoint(300, 110), *board->helpCloseHoverImage), over);
            QCOMPARE(shows(window, QPoint(300, 110), *board->helpCloseImage), !over);
        }
        break;
    }
}

void TestPointerTracking::farMovementsLieInNoZone_data()
{
    QTest::addColumn<QPoint>("at");

    QTest::newRow("(-50000, 90000)") << QPoint(-50000, 90000);
    QTest::newRow("(2000000, 2000000)") << QPoint(2000000, 2000000);
    QTest::newRow("(-2000000, -2000000)") << QPoint(-2000000, -2000000);
    // Squared, these distances overflow an int: 65536 squared wraps to 0, 46341 squared below 0.
    QTest::newRow("65536 below the help circle") << QPoint(690, 230 + 65536);
    QTest::newRow("65536 right of the help circle") << QPoint(690 + 65536, 230);
    QTest::newRow("46341 above the help circle") << QPoint(690, 230 - 46341);
    // y 30 lies within the strip's height, so only the x test can keep the drag control unlit
    // here.
    QTest::newRow("far left at the strip's height") << QPoint(-90000, 30);
}

void TestPointerTracking::farMovementsLieInNoZone()
{
    QFETCH(QPoint, at);

    auto board = openBoard();
    QVERIFY(board);
    // Winning makes the new game flag tracked, so overNewGame has to be recomputed here too.
    playToWin(*board);
    // A left press on the help button: panel open, dragging set, button held.
    moveTo(*board, helpCircle);
    press(*board, helpCircle);
    QVERIFY(board->helpShown && board->dragging && board->overHelpButton);
    // Each of the four must be recomputed, whatever it was.
    board->overNewGame = true;
    board->overHelpClose = true;
    board->hoverButton = Board::CloseButton;

    // The left button is still held from the press, yet the window must stay put, because the
    // target is not in the drag zone.
    const int repaints = repaintsDuring(*board, [&] { moveTo(*board, at, Qt::LeftButton); });

    QCOMPARE(board->hoverButton, int(Board::NoButton));
    QCOMPARE(board->overNewGame, false);
    QCOMPARE(board->overHelpButton, false);
    QCOMPARE(board->overHelpClose, false);
    QCOMPARE(board->pos(), QPoint(30, 30));
    // Exactly one repaint, however many of the four values change.
    QCOMPARE(repaints, 1);
    QCOMPARE(highlightShown(*board), int(Board::NoButton));
    // Ends the press that the help button started.
    release(*board, at);
}

void TestPointerTracking::everyMovementRepaintsOnce_data()
{
    QTest::addColumn<bool>("start");
    QTest::addColumn<bool>("dragging");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<Qt::MouseButtons>("held");

    // A move to the same spot still repaints once.
    QTest::newRow("where the pointer already was") << true << false << nowhere << Qt::MouseButtons();
    QTest::newRow("into the drag zone") << true << false << dragSpot << Qt::MouseButtons();
    // Moving the window asks for a second repaint, which Qt merges with the first.
    QTest::newRow("dragging the window") << true << true << dragSpot << Qt::MouseButtons(Qt::LeftButton);
    // (600, 30) is in the minimise zone. Before the start, a held right button must not change the
    // one-repaint rule.
    QTest::newRow("before the start, button held")
        << false << false << QPoint(600, 30) << Qt::MouseButtons(Qt::RightButton);
}

void TestPointerTracking::everyMovementRepaintsOnce()
{
    QFETCH(bool, start);
    QFETCH(bool, dragging);
    QFETCH(QPoint, at);
    QFETCH(Qt::MouseButtons, held);

    auto board = openBoard(start);
    QVERIFY(board);
    // Parks the pointer at a known spot, so the press and the move start from nowhere.
    if (start)
        moveTo(*board, nowhere);
    if (dragging)
        press(*board, nowhere);
    QCOMPARE(board->dragging, dragging);

    const int repaints = repaintsDuring(*board, [&] { moveTo(*board, at, held); });

    QCOMPARE(repaints, 1);
    // The window moves exactly when a drag is in progress.
    QCOMPARE(board->pos() != QPoint(30, 30), dragging);
    if (dragging)
        release(*board, at);
}

void TestPointerTracking::dragMovesTheWindowOnlyWhileDragging_data()
{
    QTest::addColumn<Qt::MouseButton>("pressed");
    QTest::addColumn<Qt::MouseButton>("released");
    QTest::addColumn<bool>("helpOpen");
    QTest::addColumn<bool>("dragging");

    // Only a left press starts a drag, and only a left release ends one. A right or middle release
    // leaves the drag going.
    QTest::newRow("left press") << Qt::LeftButton << Qt::NoButton << false << true;
    QTest::newRow("left press, help panel open") << Qt::LeftButton << Qt::NoButton << true << true;
    QTest::newRow("no press") << Qt::NoButton << Qt::NoButton << false << false;
    QTest::newRow("right press") << Qt::RightButton << Qt::NoButton << false << false;
    QTest::newRow("middle press") << Qt::MiddleButton << Qt::NoButton << true << false;
    QTest::newRow("left press, left release") << Qt::LeftButton << Qt::LeftButton << false << false;
    QTest::newRow("left press, right release") << Qt::LeftButton << Qt::RightButton << false << true;
    QTest::newRow("left press, middle release") << Qt::LeftButton << Qt::MiddleButton << true << true;
}

void TestPointerTracking::dragMovesTheWindowOnlyWhileDragging()
{
    QFETCH(Qt::MouseButton, pressed);
    QFETCH(Qt::MouseButton, released);
    QFETCH(bool, helpOpen);
    QFETCH(bool, dragging);

    auto board = openBoard();
    QVERIFY(board);
    if (helpOpen)
        openHelp(*board);
    if (pressed != Qt::NoButton)
        press(*board, dragSpot, pressed);
    if (released != Qt::NoButton) {
        // A release ends a left drag wherever the pointer is.
        const int repaints = repaintsDuring(*board, [&] { release(*board, nowhere, released); });
        // A release changes no drawing, so it must not repaint.
        QCOMPARE(repaints, 0);
    }
    QCOMPARE(board->dragging, dragging);
    if (helpOpen) {
        // Lights help close first, so the check below shows that the move to dragSpot clears it.
        moveTo(*board, helpClose);
        QCOMPARE(board->overHelpClose, true);
    }

    // The window is placed so the pointer sits on the fixed anchor (700, 40), not on the grab
    // point (650, 30). Global (1000, 500) minus (700, 40) gives (300, 460).
    moveTo(*board, dragSpot, QPoint(1000, 500));

    // The pointer ends on window point (700, 40).
    QCOMPARE(board->pos(), dragging ? QPoint(300, 460) : QPoint(30, 30));
    QCOMPARE(board->hoverButton, int(Board::DragButton));
    QCOMPARE(board->overHelpButton, false);
    QCOMPARE(board->overHelpClose, false);
    // A drag never opens or closes the help panel.
    QCOMPARE(board->helpShown, helpOpen);
    QCOMPARE(board->dragging, dragging);
    QCOMPARE(highlightShown(*board), int(Board::DragButton));
    // Releases only a press that is still standing.
    if (pressed != Qt::NoButton && released == Qt::NoButton)
        release(*board, dragSpot, pressed);
}

void TestPointerTracking::pressOnACardThenDragFromTheStrip()
{
    auto board = openBoard();
    QVERIFY(board);
    const QPoint card = cardCentre(0, 0);
    // A left press on a card turns it face up and, as the later moves show, still lets the drag
    // start.
    press(*board, card);
    QCOMPARE(board->cardState[0][0], FaceUp);

    // Still off the strip: the window stays.
    moveTo(*board, QPoint(400, 20), Qt::LeftButton);
    QCOMPARE(board->pos(), QPoint(30, 30));

    // Onto the strip: the window jumps to put the pointer on (700, 40).
    const QPoint screen = board->mapToGlobal(dragSpot);
    moveTo(*board, dragSpot, screen, Qt::LeftButton);
    QCOMPARE(board->pos(), screen - QPoint(700, 40));
    QCOMPARE(board->pos(), QPoint(30 - 50, 30 - 10));

    // It follows the pointer while the pointer stays in the drag zone.
    moveTo(*board, QPoint(705, 45), screen + QPoint(5, 5), Qt::LeftButton);
    QCOMPARE(board->pos(), QPoint(-15, 25));

    // 11 to the right of (700, 40) is the close zone: the window stays and the strip says so.
    moveTo(*board, QPoint(711, 40), screen + QPoint(16, 5), Qt::LeftButton);
    QCOMPARE(board->pos(), QPoint(-15, 25));
    QCOMPARE(board->hoverButton, int(Board::CloseButton));

    // Back in the drag zone the drag goes on, with a fresh jump.
    moveTo(*board, QPoint(690, 50), screen + QPoint(-5, 15), Qt::LeftButton);
    QCOMPARE(board->pos(), QPoint(-25, 35));

    release(*board, QPoint(690, 50));
    QCOMPARE(board->dragging, false);
    // After the release, a move inside the drag zone leaves the window where it is.
    moveTo(*board, QPoint(690, 30), screen + QPoint(-15, 5));
    QCOMPARE(board->pos(), QPoint(-25, 35));
}

void TestPointerTracking::nothingDragsBeforeTheStart()
{
    // false opens the board before the start.
    auto board = openBoard(false);
    QVERIFY(board);

    press(*board, dragSpot);
    // Before the start, a left press in the drag zone does not begin a drag.
    QCOMPARE(board->dragging, false);
    moveTo(*board, dragSpot, QPoint(1000, 500), Qt::LeftButton);
    // Hover tracking works before the start, even though dragging does not.
    QCOMPARE(board->hoverButton, int(Board::DragButton));
    QCOMPARE(board->pos(), QPoint(30, 30));

    // Even a drag flag that somehow stood would outlive a release before the start.
    board->dragging = true;
    const int repaints = repaintsDuring(*board, [&] { release(*board, dragSpot); });
    QCOMPARE(repaints, 0);
    // A release before the start neither repaints nor clears the flag.
    QCOMPARE(board->dragging, true);
}

QTEST_MAIN(TestPointerTracking)
#include "tst_pointertracking.moc"
