/*
 * Checks the Space key that starts the game, using the global started flag that init clears before
 * each function. Before the start the window must have the start picture's shape, no mouse
 * tracking and the start picture in its label. A Space press, with any modifiers, repeats, or
 * through the window system, must switch all three to the board, repaint, and keep the dealt game
 * as it was. Other keys and Space releases must change neither state nor picture. A later Space
 * must redraw the same picture of any situation arrange builds. After the start, mouse moves with
 * no button held must reach the window's hover state.
 */
#include <QtTest>

#include <QBitmap>
#include <QKeyEvent>

#include "mouseinput.h"
#include "scene.h"

using scene::layer;

namespace {

// The shape the window must have before the start: the opaque part of the start picture.
QRegion startShape()
{
    return opaqueRegion(scene::picture(QStringLiteral("screen6.png")));
}

QRegion boardShape()
{
    return opaqueRegion(scene::picture(QStringLiteral("screen2232.png")));
}

// The label's pixmap is never drawn, so it can only be compared with the file.
bool labelHolds(const TestBoard &board, const char *name)
{
    // Both sides are converted to one format so that equal pixels compare equal, whatever format
    // the label and the file were loaded in.
    return board.pixmap().toImage().convertToFormat(QImage::Format_ARGB32)
        == scene::picture(QString::fromLatin1(name)).convertToFormat(QImage::Format_ARGB32);
}

bool sendKey(TestBoard &board, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
             bool autoRepeat = false, const QString &text = QString())
{
    // The event leaves the constructor accepted; the return value shows whether the window's
    // handler left it that way.
    QKeyEvent event(type, key, modifiers, text, autoRepeat);
    QApplication::sendEvent(&board, &event);
    return event.isAccepted();
}

void pressSpace(TestBoard &board)
{
    // A press then a release, both with the text " ", as a plain Space key would give.
    sendKey(board, QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, false, QStringLiteral(" "));
    sendKey(board, QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, false, QStringLiteral(" "));
}

// The first paint after the start: board, help button, score box, 30 backs.
QImage freshBoard(const QColor &fill)
{
    // No strip is listed because nothing is hovered at the start; the last card, (5, 4), lies at
    // (530, 490).
    QList<scene::Layer> layers{layer("screen2232.png", 0, 0), layer("vop1.png", 620, 150),
                               layer("chet.png", 610, 80)};
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 6; ++column)
            layers << layer("ball2.png", 30 + 100 * column, 50 + 110 * row);
    return scene::compose(layers, fill, nullptr);
}

enum class Situation { MidGame, WinScreen, HelpOpen, AfterNewDeal };

// Each situation is set on the board directly, not by play, so the pictures need not form a
// winnable game; the test only checks that Space leaves them as they are.
void arrange(TestBoard &board, Situation situation)
{
    switch (situation) {
    case Situation::MidGame:
        board.cardState[0][0] = board.cardState[3][4] = Removed;
        board.score = 5;
        board.cardState[1][2] = FaceUp;
        // The face-up card and the selection must agree, so the selected picture is read from the
        // card turned up.
        board.selectedPicture = board.cardPicture[1][2];
        board.selectedColumn = 1;
        board.selectedRow = 2;
        board.hoverButton = Board::DragButton;
        board.dragging = true;
        board.overHelpButton = true;
        break;
    case Situation::WinScreen:
        for (auto &column : board.cardState)
            for (CardState &state : column)
                state = Removed;
        board.score = 75;
        board.gameWon = true;
        board.overNewGame = true;
        board.hoverButton = Board::CloseButton;
        break;
    case Situation::HelpOpen:
        board.cardState[4][1] = FaceUp;
        board.selectedPicture = board.cardPicture[4][1];
        board.selectedColumn = 4;
        board.selectedRow = 1;
        board.helpShown = true;
        board.overHelpClose = true;
        break;
    case Situation::AfterNewDeal:
        // A new deal replaces the board's cards after the start.
        board.newGame();
        break;
    }
}

} // namespace

// Lets Situation travel through a QTest data column.
Q_DECLARE_METATYPE(Situation)

class TestStartKey : public QObject
{
    Q_OBJECT

private slots:
    void init() { started = false; }
    void cleanupTestCase() { started = false; }

    void spaceStartsTheGameWhateverModifiersOrRepeats_data();
    void spaceStartsTheGameWhateverModifiersOrRepeats();
    void keysOtherThanSpaceChangeNothing_data();
    void keysOtherThanSpaceChangeNothing();
    void spaceLaterRedrawsTheSameGame_data();
    void spaceLaterRedrawsTheSameGame();
    void spaceLetsButtonlessMovesThrough();
};

void TestStartKey::spaceStartsTheGameWhateverModifiersOrRepeats_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("repeats");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("throughWindowSystem");

    const QString space = QStringLiteral(" ");
    QTest::newRow("space") << Qt::KeyboardModifiers() << 0 << space << false;
    QTest::newRow("shift+space") << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0 << space << false;
    // With Control or Alt held the window system may send no text, or a control character.
    QTest::newRow("control+space") << Qt::KeyboardModifiers(Qt::ControlModifier) << 0 << QString() << false;
    QTest::newRow("alt+space") << Qt::KeyboardModifiers(Qt::AltModifier) << 0 << QString() << false;
    QTest::newRow("control+shift+space") << (Qt::ControlModifier | Qt::ShiftModifier) << 0
                                         << QString(QChar(0)) << false;
    QTest::newRow("space held, three repeats") << Qt::KeyboardModifiers() << 3 << space << false;
    // No widget has the focus: the window itself must get the key.
    QTest::newRow("space from the window system") << Qt::KeyboardModifiers() << 0 << space << true;
}

void TestStartKey::spaceStartsTheGameWhateverModifiersOrRepeats()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, repeats);
    QFETCH(QString, text);
    QFETCH(bool, throughWindowSystem);

    const auto board = scene::shownBoard();
    QVERIFY(board);
    // These three checks show the window is fresh before the key: start shape, no tracking, start
    // picture in the label.
    QCOMPARE(board->mask(), startShape());
    QVERIFY(!board->testAttribute(Qt::WA_MouseTracking));
    QVERIFY(labelHolds(*board, "screen6.png"));

    // The description is taken before the key, so a start that dealt again would fail the
    // comparison further down.
    const QString game = scene::describeGame(*board);
    PaintCounter paints(board.get());
    // Paints still pending from showing the window are let through first, so only the key's own
    // repaints are counted.
    scene::settle();
    const int paintsBefore = paints.count;

    if (throughWindowSystem) {
        QTest::keyClick(board->windowHandle(), Qt::Key_Space, modifiers);
    } else {
        QVERIFY(sendKey(*board, QEvent::KeyPress, Qt::Key_Space, modifiers, false, text));
        for (int i = 0; i < repeats; ++i)
            QVERIFY(sendKey(*board, QEvent::KeyPress, Qt::Key_Space, modifiers, true, text));
        sendKey(*board, QEvent::KeyRelease, Qt::Key_Space, modifiers, false, text);
    }
    scene::settle();
    // Starting must ask for at least one repaint; the later picture checks alone could pass on a
    // grab that paints on demand.
    QVERIFY2(paints.count > paintsBefore, "Space asked for no repaint");

    QCOMPARE(started, true);
    QCOMPARE(board->mask(), boardShape());
    QVERIFY(board->mask() != startShape());
    QVERIFY(board->testAttribute(Qt::WA_MouseTracking));
    QVERIFY(labelHolds(*board, "screen2232.png"));
    QCOMPARE(scene::describeGame(*board), game);
    QCOMPARE(board->size(), QSize(800, 620));

    const QImage shown = board->grab().toImage();
    const QImage expected = freshBoard(board->palette().window().color());
    // The board, the help button, the score box and the 30 backs must match outside the score
    // band; the check below then needs some pixel inside the band to differ, which is the score
    // text.
    const scene::Difference outside = scene::difference(shown, expected, scene::scoreBand());
    QVERIFY2(outside.count == 0, scene::describe(outside));
    QVERIFY2(scene::difference(shown, expected).count > 0, "no score drawn after the start");
}

void TestStartKey::keysOtherThanSpaceChangeNothing_data()
{
    QTest::addColumn<bool>("afterStart");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("qtPaints");
    QTest::addColumn<QString>("text");

    const int press = QEvent::KeyPress;
    const Qt::KeyboardModifiers plain;
    struct Key {
        const char *name;
        int key;
        Qt::KeyboardModifiers modifiers;
        // Most keys allow no repaint and send no text.
        int qtPaints = 0;
        const char *text = "";
    };
    const Key keys[] = {
        {"A", Qt::Key_A, plain, 0, "a"},
        {"shift+Z", Qt::Key_Z, Qt::ShiftModifier, 0, "Z"},
        {"0", Qt::Key_0, plain, 0, "0"},
        {"9", Qt::Key_9, plain, 0, "9"},
        // A key that types a blank is still not the space bar.
        {"keypad space", Qt::Key_unknown, Qt::KeypadModifier, 0, " "},
        {"no-break space", Qt::Key_nobreakspace, plain, 0, "\u00a0"},
        {"Return", Qt::Key_Return, plain},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
        {"Escape", Qt::Key_Escape, plain},
        // Before the window's handler sees Tab, Qt's focus chain looks for a
        // widget to focus and repaints the window once while doing so.
        {"Tab", Qt::Key_Tab, plain, 1},
        {"shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, 1},
        {"control+Tab", Qt::Key_Tab, Qt::ControlModifier},
        {"Left", Qt::Key_Left, plain},
        {"Right", Qt::Key_Right, plain},
        {"Up", Qt::Key_Up, plain},
        {"Down", Qt::Key_Down, plain},
        {"F1", Qt::Key_F1, plain},
        {"F12", Qt::Key_F12, plain},
        {"alt+F4", Qt::Key_F4, Qt::AltModifier},
        {"control+A", Qt::Key_A, Qt::ControlModifier},
    };
    for (const Key &k : keys)
        QTest::addRow("before start: %s", k.name) << false << press << k.key << k.modifiers << k.qtPaints
                                                    << QString::fromUtf8(k.text);
    // A Space release alone is not a start.
    QTest::newRow("before start: Space release") << false << int(QEvent::KeyRelease) << int(Qt::Key_Space) << plain << 0 << QString();

    QTest::newRow("after start: A") << true << press << int(Qt::Key_A) << plain << 0 << QString();
    QTest::newRow("after start: Escape") << true << press << int(Qt::Key_Escape) << plain << 0 << QString();
    QTest::newRow("after start: Return") << true << press << int(Qt::Key_Return) << plain << 0 << QString();
    QTest::newRow("after start: alt+F4") << true << press << int(Qt::Key_F4) << Qt::KeyboardModifiers(Qt::AltModifier) << 0 << QString();
    QTest::newRow("after start: Tab") << true << press << int(Qt::Key_Tab) << plain << 1 << QString();
    QTest::newRow("after start: Space release") << true << int(QEvent::KeyRelease) << int(Qt::Key_Space) << plain << 0 << QString();
}

void TestStartKey::keysOtherThanSpaceChangeNothing()
{
    QFETCH(bool, afterStart);
    QFETCH(int, type);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, qtPaints);
    QFETCH(QString, text);

    const auto board = scene::shownBoard();
    QVERIFY(board);
    // Rows marked after start press Space first, so the checks below run against the board.
    if (afterStart)
        pressSpace(*board);
    QCOMPARE(started, afterStart);

    const QRegion shape = board->mask();
    const QImage label = board->pixmap().toImage();
    const QString game = scene::describeGame(*board);
    const QImage shownBefore = board->grab().toImage();
    // Counting starts after the state is recorded and pending paints are let through.
    PaintCounter paints(board.get());
    scene::settle();
    const int paintsBefore = paints.count;

    const bool accepted = sendKey(*board, QEvent::Type(type), key, modifiers, false, text);
    // Presses keep the accepted state Qt delivers them with; releases get the default, ignored.
    QCOMPARE(accepted, type == QEvent::KeyPress);
    scene::settle();
    // qtPaints allows the repaint Qt's own Tab handling makes; more than that means the window's
    // handler repainted.
    QVERIFY2(paints.count - paintsBefore <= qtPaints,
             qPrintable(QStringLiteral("%1 repaints").arg(paints.count - paintsBefore)));

    QCOMPARE(started, afterStart);
    QCOMPARE(board->mask(), shape);
    // Besides being unchanged, the shape must be the one for the row's state, so a row cannot pass
    // with a window already wrong.
    QCOMPARE(board->mask(), afterStart ? boardShape() : startShape());
    QCOMPARE(board->testAttribute(Qt::WA_MouseTracking), afterStart);
    QCOMPARE(board->pixmap().toImage(), label);
    QCOMPARE(scene::describeGame(*board), game);
    // The window must stay shown; Escape and alt+F4 are among the rows.
    QVERIFY(board->isVisible());
    const scene::Difference changed = scene::difference(board->grab().toImage(), shownBefore);
    QVERIFY2(changed.count == 0, scene::describe(changed));
}

void TestStartKey::spaceLaterRedrawsTheSameGame_data()
{
    QTest::addColumn<Situation>("situation");
    QTest::newRow("mid-game with a selection") << Situation::MidGame;
    QTest::newRow("win screen") << Situation::WinScreen;
    QTest::newRow("help panel open") << Situation::HelpOpen;
    QTest::newRow("after a new deal") << Situation::AfterNewDeal;
}

void TestStartKey::spaceLaterRedrawsTheSameGame()
{
    QFETCH(Situation, situation);

    const auto board = scene::shownBoard();
    QVERIFY(board);
    pressSpace(*board);
    QVERIFY(started);
    // The situation is set after the start, so only the second Space is under test.
    arrange(*board, situation);

    const QString game = scene::describeGame(*board);
    const QImage shownBefore = board->grab().toImage();
    PaintCounter paints(board.get());
    scene::settle();
    const int paintsBefore = paints.count;

    // The second Space must be accepted and repaint, yet every check below wants the game, the
    // shape, the label and the picture as they were.
    QVERIFY(sendKey(*board, QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
    scene::settle();
    QVERIFY2(paints.count > paintsBefore, "Space asked for no repaint");

    QCOMPARE(scene::describeGame(*board), game);
    QVERIFY(started);
    QCOMPARE(board->mask(), boardShape());
    QVERIFY(labelHolds(*board, "screen2232.png"));
    QVERIFY(board->testAttribute(Qt::WA_MouseTracking));
    const scene::Difference changed = scene::difference(board->grab().toImage(), shownBefore);
    QVERIFY2(changed.count == 0, scene::describe(changed));
}

void TestStartKey::spaceLetsButtonlessMovesThrough()
{
    const auto board = scene::shownBoard();
    QVERIFY(board);
    // A point the test expects to lie in the minimize zone, given the MinimizeButton it checks for
    // after the start.
    const QPoint overMinimize(600, 30);
    const auto moveWithoutButton = [&] { MouseInput::move(*board, overMinimize); };

    moveWithoutButton();
    // Before the start the window does not track the mouse, so a move with no button held never
    // reaches it and nothing is hovered.
    QCOMPARE(board->hoverButton, int(Board::NoButton));

    pressSpace(*board);
    moveWithoutButton();
    // After Space the window tracks the mouse, so the same move now sets the hovered button.
    QCOMPARE(board->hoverButton, int(Board::MinimizeButton));
}

QTEST_MAIN(TestStartKey)
#include "tst_startkey.moc"
