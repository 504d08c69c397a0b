/*
 * Drives a real game window by simulated key presses, pointer moves and clicks, with a picture
 * bundle that holds only the pictures named at build time, and checks that it still loads, plays,
 * wins, deals again and draws. Each test builds a fresh Window, so the shared started flag and the
 * board begin at the start screen. Helpers find cards by picture, play a deal to its win, and
 * bring the window to a named Scene. expectedView then paints what should appear, from the palette
 * colour and whichever listed pictures exist. Only a chosen rectangle of the grabbed window is
 * compared with that painting.
 */
#include <QtTest>

#include <QBitmap>
#include <QDir>
#include <QPainter>

#include "playerinput.h"
#include "startup.h"
#include "testboard.h"

// Built once per picture bundle; CORVANEL_PRESENT_PICTURES names what that
// bundle holds, separated by spaces.
#ifndef CORVANEL_PRESENT_PICTURES
#error "CORVANEL_PRESENT_PICTURES must name the pictures of the bundle"
#endif

namespace {

// Skipping empty parts means doubled spaces give no empty names, and an empty macro gives an empty
// list.
const QStringList presentPictures =
    QString::fromLatin1(CORVANEL_PRESENT_PICTURES).split(QLatin1Char(' '), Qt::SkipEmptyParts);

bool present(const QString &name) { return presentPictures.contains(name); }

// Pictures are numbered from 0 but named from 1, so picture 0 maps to "1.PNG" and picture 9 maps
// to "10.PNG".
QString faceName(int picture) { return QStringLiteral("%1.PNG").arg(picture + 1); }

// Pairs a picture's file name with the TestBoard member that holds it, so one loop can check every
// single picture through board.*field.
struct Field {
    const char *name;
    std::unique_ptr<QPixmap> TestBoard::*field;
};

const Field singleFields[] = {
    {"help3.png", &TestBoard::helpPanelImage},       {"ball2.png", &TestBoard::cardBackImage},
    {"chet.png", &TestBoard::scorePanelImage},       {"vop1.png", &TestBoard::helpButtonImage},
    {"vop2.png", &TestBoard::helpButtonHoverImage},  {"help1.png", &TestBoard::helpCloseImage},
    {"help2.png", &TestBoard::helpCloseHoverImage},  {"screen2232.png", &TestBoard::boardImage},
    {"sec13.png", &TestBoard::minimizeHoverImage},   {"sec12.png", &TestBoard::dragHoverImage},
    {"sec11.png", &TestBoard::closeHoverImage},      {"cnach1.png", &TestBoard::newGameImage},
    {"cnach2.png", &TestBoard::newGameHoverImage},   {"posd.png", &TestBoard::bannerImage},
};

// A window as main leaves it, shown.
struct Window {
    // The shared started flag is cleared here and again in the destructor, so a Space press in one
    // test does not leave the next window past its start screen.
    Window()
    {
        started = false;
        setUpWindow(board, QPixmap(QStringLiteral(":img/screen6.png")));
        board.show();
        // Later tests read exposed before relying on grabs and events reaching a visible window.
        exposed = QTest::qWaitForWindowExposed(&board);
    }
    ~Window() { started = false; }
    TestBoard board;
    bool exposed = false;
};

QPoint centreOf(const TestBoard &board, int column, int row)
{
    // Events aim at the card's centre, half a card width and height past its top-left position.
    return board.cardPos[column][row] + QPoint(Board::cardWidth / 2, Board::cardHeight / 2);
}

// A card still on the board, after `from` in row-major order, whose picture
// `wanted` accepts; false when there is none.
template <typename Wanted>
bool findCard(const TestBoard &board, Wanted wanted, int *column, int *row, int from = -1)
{
    // Indices run row by row: column is index mod columns and row is index div columns. The
    // default from of -1 starts the search at card (0, 0).
    for (int index = from + 1; index < Board::cardCount; ++index) {
        const int c = index % Board::columns, r = index / Board::columns;
        // Removed cards are skipped, so repeated searches only ever see what is left on the board.
        if (board.cardState[c][r] != Removed && wanted(board.cardPicture[c][r])) {
            *column = c;
            *row = r;
            return true;
        }
    }
    return false;
}

// Plays the dealt game to its win by presses: one mismatch on the way, one
// pair begun with a double click, the rest plain clicks.
void playToWin(TestBoard &board)
{
    bool mismatched = false, doubled = false;
    int column = -1, row = -1;
    // Each pass takes the first card left, so any card with the same picture lies after it in
    // row-major order.
    while (findCard(board, [](int) { return true; }, &column, &row)) {
        const int picture = board.cardPicture[column][row];
        const int index = row * Board::columns + column;
        int otherColumn = -1, otherRow = -1;
        // This runs only on the first pass that has a card with a different picture. It presses
        // two unlike cards once, so the game must handle a mismatch before any pair is taken.
        if (!mismatched && findCard(board, [picture](int p) { return p != picture; }, &otherColumn, &otherRow)) {
            PlayerInput::click(board, centreOf(board, column, row));
            PlayerInput::click(board, centreOf(board, otherColumn, otherRow));
            mismatched = true;
        }
        int mateColumn = -1, mateRow = -1;
        // The search starts after this card's own index, so the card cannot match itself. If no
        // card with the same picture is left, the deal cannot be finished and the test fails here.
        QVERIFY(findCard(board, [picture](int p) { return p == picture; }, &mateColumn, &mateRow, index));
        if (!doubled)
            PlayerInput::doubleClick(board, centreOf(board, column, row));
        else
            PlayerInput::click(board, centreOf(board, column, row));
        // Only the first pair is begun with a double click; every later pair uses plain clicks.
        doubled = true;
        QCOMPARE(board.cardState[column][row], FaceUp);
        PlayerInput::click(board, centreOf(board, mateColumn, mateRow));
        // Only the mate is checked as Removed. If the first card stayed, the next pass would pick
        // it again and its mate search at 93 would fail.
        QCOMPARE(board.cardState[mateColumn][mateRow], Removed);
        // A grab after each pair checks that the window can still paint mid-game.
        QVERIFY(!board.grab().isNull());
    }
}

// Only BeforeStart is reached without pressing Space.
enum Scene {
    BeforeStart, Playing, OverHelpButton, OverMinimise, OverDrag, OverClose, HelpOpen,
    OverHelpClose, Won, OverNewGame, PresentFaceUp, MissingFaceUp
};

// The pointer is parked here for HelpOpen and Won, the scenes that should show no hover highlight.
const QPoint restingPlace(10, 610);

// Brings a fresh window to the scene by events; for the face-up scenes,
// returns the card turned up.
void enterScene(TestBoard &board, Scene scene, int *column, int *row)
{
    // The start screen needs no input at all.
    if (scene == BeforeStart)
        return;
    PlayerInput::key(board, Qt::Key_Space);
    switch (scene) {
    case OverHelpButton: PlayerInput::move(board, QPoint(690, 230)); break;
    case OverMinimise: PlayerInput::move(board, QPoint(600, 30)); break;
    case OverDrag: PlayerInput::move(board, QPoint(675, 30)); break;
    case OverClose: PlayerInput::move(board, QPoint(740, 30)); break;
    case HelpOpen:
    case OverHelpClose:
        PlayerInput::move(board, QPoint(690, 230));
        PlayerInput::click(board, QPoint(690, 230));
        // HelpOpen parks the pointer away from the panel, while OverHelpClose leaves it on the
        // panel's close spot.
        PlayerInput::move(board, scene == HelpOpen ? restingPlace : QPoint(320, 130));
        break;
    case Won:
    case OverNewGame:
        playToWin(board);
        PlayerInput::move(board, scene == Won ? restingPlace : QPoint(300, 300));
        break;
    case PresentFaceUp:
    case MissingFaceUp: {
        const bool wanted = scene == PresentFaceUp;
        // Asks for a card whose face file is in the bundle or absent, as the scene requires. A
        // failed QVERIFY returns only from this helper, so the caller checks currentTestFailed.
        QVERIFY(findCard(board, [wanted](int p) { return present(faceName(p)) == wanted; }, column, row));
        PlayerInput::click(board, centreOf(board, *column, *row));
        QCOMPARE(board.cardState[*column][*row], FaceUp);
        break;
    }
    default: break;
    }
}

// What the player must see: the window's background with the present
// pictures of `layers` ("name x y", bottom first) drawn over it.
QImage expectedView(const TestBoard &board, const QStringList &layers)
{
    // The picture starts from the window's palette colour, so a missing picture leaves its area
    // showing just that colour.
    QImage view(Board::windowWidth, Board::windowHeight, QImage::Format_RGB32);
    view.fill(board.palette().window().color());
    QPainter painter(&view);
    for (const QString &layer : layers) {
        // A layer is "name x y", drawn at that point. The lone name "ball2.png" stands for a card
        // back at every card position.
        const QStringList parts = layer.split(QLatin1Char(' '));
        // An absent file gives a null QPixmap, and drawing a null pixmap paints nothing, so
        // missing layers simply drop out.
        const QPixmap picture(QStringLiteral(":img/") + parts.at(0));
        if (parts.at(0) == QLatin1String("ball2.png") && parts.size() == 1) {
            for (int c = 0; c < Board::columns; ++c)
                for (int r = 0; r < Board::rows; ++r)
                    painter.drawPixmap(board.cardPos[c][r], picture);
        } else {
            painter.drawPixmap(parts.at(1).toInt(), parts.at(2).toInt(), picture);
        }
    }
    return view;
}

} // namespace

class TestMissingPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void missingPicturesLoadAsEmptyPictures();
    void gameIsPlayedThroughAndDealtAgain();
    void spaceWithoutTheBoardPictureLeavesTheWindowUnshaped();
    void windowShowsOnlyThePicturesItHas_data();
    void windowShowsOnlyThePicturesItHas();
    void scoreShowsWithoutItsPictures();
};

void TestMissingPictures::initTestCase()
{
    // The fixture itself: the bundle holds exactly the pictures named.
    QStringList held = QDir(QStringLiteral(":/img")).entryList(QDir::Files);
    QStringList named = presentPictures;
    held.sort();
    named.sort();
    QCOMPARE(held, named);
    // Every bundle lacks screen2232.png, so the board layer in expectedView never paints anything.
    QVERIFY(!present(QStringLiteral("screen2232.png")));
}

void TestMissingPictures::missingPicturesLoadAsEmptyPictures()
{
    Window window;
    TestBoard &board = window.board;
    // The second pass runs after newGame, so loading must give the same pictures when dealt again.
    for (int deal = 0; deal < 2; ++deal) {
        for (int picture = 0; picture < Board::pictureCount; ++picture) {
            QVERIFY(board.faceImages[picture]);
            // Each face slot must hold a pixmap, null exactly when its file is absent.
            QCOMPARE(board.faceImages[picture]->isNull(), !present(faceName(picture)));
        }
        for (const Field &field : singleFields) {
            const auto &pixmap = board.*field.field;
            QVERIFY2(pixmap, field.name);
            // The same holds for every single picture: the member is set, and it is null only when
            // its file is absent.
            QVERIFY2(pixmap->isNull() == !present(QLatin1String(field.name)), field.name);
        }
        board.newGame();
    }
}

void TestMissingPictures::gameIsPlayedThroughAndDealtAgain()
{
    Window window;
    QVERIFY(window.exposed);
    TestBoard &board = window.board;
    PlayerInput::key(board, Qt::Key_Space);
    // The Space key must leave the start screen even with pictures missing.
    QVERIFY(started);

    // The help panel opens and closes, and the window minimises, on the way.
    PlayerInput::move(board, QPoint(690, 230));
    PlayerInput::click(board, QPoint(690, 230));
    QVERIFY(board.helpShown);
    QVERIFY(!board.grab().isNull());
    PlayerInput::move(board, QPoint(320, 130));
    PlayerInput::click(board, QPoint(320, 130));
    QVERIFY(!board.helpShown);
    PlayerInput::move(board, QPoint(600, 30));
    PlayerInput::click(board, QPoint(600, 30));
    QVERIFY(board.isMinimized());
    // Restores the window after minimising so the game can still be played by pointer events.
    board.showNormal();

    playToWin(board);
    // A single pair scores 5 (see scoreShowsWithoutItsPictures). The win must reach 75 after the
    // one mismatch in playToWin.
    QCOMPARE(board.score, 75);
    QVERIFY(board.gameWon);
    QVERIFY(!board.grab().isNull());

    PlayerInput::move(board, QPoint(300, 300));
    // Hovering this point must set the new-game highlight flag before the click.
    QVERIFY(board.overNewGame);
    // After this click, the score must be 0, the won flag cleared and every card face down again.
    PlayerInput::click(board, QPoint(50, 20));
    QCOMPARE(board.score, 0);
    QVERIFY(!board.gameWon);
    for (int c = 0; c < Board::columns; ++c)
        for (int r = 0; r < Board::rows; ++r)
            QCOMPARE(board.cardState[c][r], FaceDown);
    // Lets any events posted by the new deal run before the second game is played.
    QCoreApplication::processEvents();
    playToWin(board);
    QVERIFY(board.gameWon);
}

void TestMissingPictures::spaceWithoutTheBoardPictureLeavesTheWindowUnshaped()
{
    Window window;
    TestBoard &board = window.board;
    const QRegion startShape(QPixmap(QStringLiteral(":img/screen6.png")).mask());
    // The mask of a null pixmap is empty, so the start shape is empty exactly when screen6.png is
    // absent.
    QCOMPARE(startShape.isEmpty(), !present(QStringLiteral("screen6.png")));
    QCOMPARE(board.mask(), startShape);

    for (int space = 0; space < 2; ++space) {
        // Pressed twice to show that a second Space press keeps the shape empty and tracking on.
        PlayerInput::key(board, Qt::Key_Space);
        QVERIFY(board.mask().isEmpty());
        QVERIFY(board.pixmap().isNull());
        QVERIFY(board.testAttribute(Qt::WA_MouseTracking));
    }
    // The shape stays empty into the next game.
    playToWin(board);
    // Wins, hovers the new-game spot and clicks it, then presses Space to check the shape into the
    // next deal.
    PlayerInput::move(board, QPoint(300, 300));
    PlayerInput::click(board, QPoint(300, 300));
    PlayerInput::key(board, Qt::Key_Space);
    QVERIFY(board.mask().isEmpty());
}

void TestMissingPictures::windowShowsOnlyThePicturesItHas_data()
{
    QTest::addColumn<int>("scene");
    QTest::addColumn<QRect>("region");
    QTest::addColumn<QStringList>("layers");

    const QString board = QStringLiteral("screen2232.png 0 0");
    const QString backs = QStringLiteral("ball2.png");
    // The strip of title buttons lies right of card (5, 0). In the unlit row, only the board layer
    // may appear there.
    const QRect strip(605, 0, 195, 75); // right of card (5, 0)
    const QRect helpButton(620, 150, 150, 150);
    const QRect helpClose(300, 110, 100, 50);
    const QRect newGame(100, 200, 500, 200);

    QTest::newRow("start picture") << int(BeforeStart) << QRect(0, 0, 800, 620) << QStringList{"screen6.png 0 0"};
    QTest::newRow("board below the cards") << int(Playing) << QRect(0, 590, 800, 30) << QStringList{board};
    QTest::newRow("card backs") << int(Playing) << QRect(30, 50, 575, 540) << QStringList{board, backs};
    QTest::newRow("help button") << int(Playing) << helpButton << QStringList{board, "vop1.png 620 150"};
    QTest::newRow("help button lit") << int(OverHelpButton) << helpButton << QStringList{board, "vop2.png 620 150"};
    QTest::newRow("score box beside the score") << int(Playing) << QRect(610, 80, 105, 60)
                                                << QStringList{board, "chet.png 610 80"};
    QTest::newRow("title strip unlit") << int(Playing) << strip << QStringList{board};
    // Minimise, drag and close each light the same strip at (568, 0), told apart by the scene's
    // pointer position.
    QTest::newRow("minimise lit") << int(OverMinimise) << strip << QStringList{board, "sec13.png 568 0"};
    QTest::newRow("drag lit") << int(OverDrag) << strip << QStringList{board, "sec12.png 568 0"};
    QTest::newRow("close lit") << int(OverClose) << strip << QStringList{board, "sec11.png 568 0"};
    QTest::newRow("help panel over the cards") << int(HelpOpen) << QRect(30, 50, 575, 540)
                                               << QStringList{board, backs, "help3.png 100 100", "help1.png 300 110"};
    QTest::newRow("help close lit") << int(OverHelpClose) << helpClose
                                    << QStringList{board, backs, "help3.png 100 100", "help2.png 300 110"};
    QTest::newRow("win banner, no cards") << int(Won) << QRect(0, 0, 605, 620)
                                          << QStringList{board, "posd.png 30 50", "cnach1.png 100 200"};
    QTest::newRow("new game lit") << int(OverNewGame) << newGame
                                  << QStringList{board, "posd.png 30 50", "cnach2.png 100 200"};
    // Every deal holds both odd and even pictures, so a bundle with some of
    // the faces has a card of each kind in every deal.
    bool someFace = false, someFaceMissing = false;
    for (int picture = 0; picture < Board::pictureCount; ++picture)
        (present(faceName(picture)) ? someFace : someFaceMissing) = true;
    if (someFace)
        QTest::newRow("face that is there") << int(PresentFaceUp) << QRect() << QStringList{board, "FACE"};
    if (someFaceMissing)
        QTest::newRow("face that is missing") << int(MissingFaceUp) << QRect() << QStringList{board, "FACE"};
}

void TestMissingPictures::windowShowsOnlyThePicturesItHas()
{
    QFETCH(int, scene);
    QFETCH(QRect, region);
    QFETCH(QStringList, layers);

    Window window;
    TestBoard &board = window.board;
    int column = -1, row = -1;
    enterScene(board, Scene(scene), &column, &row);
    // Stops here if a QVERIFY inside enterScene failed, since column and row may still be -1.
    if (QTest::currentTestFailed())
        return;
    if (layers.last() == QLatin1String("FACE")) {
        // The comparison covers just the turned card, with its face file drawn at the card's
        // position.
        region = QRect(board.cardPos[column][row], QSize(Board::cardWidth, Board::cardHeight));
        layers.last() = QStringLiteral("%1 %2 %3").arg(faceName(board.cardPicture[column][row]))
                            .arg(region.x()).arg(region.y());
    }

    // Both images are RGB32, so the comparison sees pixels in one format.
    const QImage shot = board.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shot.size(), QSize(Board::windowWidth, Board::windowHeight));
    const QImage expected = expectedView(board, layers);
    // Only the scene's rectangle is compared. On a difference, the grab is saved to the temp
    // directory and its path goes into the failure message.
    if (shot.copy(region) != expected.copy(region)) {
        shot.save(QDir::temp().filePath(QStringLiteral("corvanel-missing-shot.png")));
        QFAIL(qPrintable(QStringLiteral("the window does not show %1 in (%2, %3, %4 x %5); its picture is in %6")
                             .arg(layers.join(QLatin1String(", "))).arg(region.x()).arg(region.y())
                             .arg(region.width()).arg(region.height())
                             .arg(QDir::temp().filePath(QStringLiteral("corvanel-missing-shot.png")))));
    }
}

void TestMissingPictures::scoreShowsWithoutItsPictures()
{
    Window window;
    TestBoard &board = window.board;
    PlayerInput::key(board, Qt::Key_Space);
    const QRect scoreText(715, 85, 85, 40);
    // The box with no text is the board and score panel alone, both as the bundle holds them.
    const QImage behind = expectedView(board, {"screen2232.png 0 0", "chet.png 610 80"}).copy(scoreText);
    const QImage zero = board.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(scoreText);
    // The score 0 must be drawn even when its pictures are missing.
    QVERIFY2(zero != behind, "no score is written");

    int column = -1, row = -1, mateColumn = -1, mateRow = -1;
    QVERIFY(findCard(board, [](int) { return true; }, &column, &row));
    const int picture = board.cardPicture[column][row];
    // Starts the mate search after the first card's index, as in playToWin.
    QVERIFY(findCard(board, [picture](int p) { return p == picture; }, &mateColumn, &mateRow,
                     row * Board::columns + column));
    PlayerInput::click(board, centreOf(board, column, row));
    PlayerInput::click(board, centreOf(board, mateColumn, mateRow));
    QCOMPARE(board.score, 5);
    const QImage five = board.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(scoreText);
    // The score area must change once the score becomes 5, and must still differ from the bare
    // box.
    QVERIFY2(five != zero && five != behind, "the score does not change on the window");
}

QTEST_MAIN(TestMissingPictures)
#include "tst_missingpictures.moc"
