/*
 * Checks that the game window paints, for each state it can be put in, the picture made by
 * stacking the expected image layers, with only the score text left to check on its own. The
 * helpers before the test class build the layer lists for the start screen, the board, the cards,
 * the win screen and the help panel, and apply copies a Scene onto a window and the global started
 * flag. The data function pairs each Scene with its layers and its score text. The test grabs the
 * window, composes the layers on the window's background colour and compares the two outside the
 * score band. It then checks the score digits by their outline and by drawing them onto the
 * composed picture. A second test checks that two grabs of one state are equal and leave the game
 * as it was.
 */
#include <QtTest>

#include "scene.h"

using scene::Layer;
using scene::layer;

namespace {

// A card is named by column 0..5 and row 0..4, the ranges cards() loops over; apply indexes the
// board as [column][row] in the same order.
struct CardChange {
    int column;
    int row;
    CardState state;
    int picture; // -1 keeps the dealt picture
};

// The state a paint reads, set on a freshly dealt board.
struct Scene {
    bool started = false;
    int hoverButton = 0;
    bool gameWon = false;
    bool overNewGame = false;
    bool overHelpButton = false;
    bool helpShown = false;
    bool overHelpClose = false;
    int score = 0;
    QList<CardChange> cards;
};

// Indexed by the hover button, 1 to 3; every caller checks hover for zero first, so the null entry
// is never drawn.
const char *const strips[] = {nullptr, "sec13.png", "sec12.png", "sec11.png"};

// The start picture fills the window from the origin; a hovered button adds its strip at x 568,
// the same place the board screens put it.
QList<Layer> startScreen(int hover = 0)
{
    QList<Layer> layers{layer("screen6.png", 0, 0)};
    if (hover)
        layers << layer(strips[hover], 568, 0);
    return layers;
}

// Board picture, highlight, then the help button and the score box.
QList<Layer> boardUnderCards(int hover = 0, bool overHelpButton = false)
{
    // The list order is the paint order the comparison expects: the strip lies over the board
    // picture, and the help button and score box come after it.
    QList<Layer> layers{layer("screen2232.png", 0, 0)};
    if (hover)
        layers << layer(strips[hover], 568, 0);
    layers << layer(overHelpButton ? "vop2.png" : "vop1.png", 620, 150)
           << layer("chet.png", 610, 80);
    return layers;
}

// The win screen lists no cards at all, whatever the board holds; the banner and the new-game
// button lie between the strip and the help button.
QList<Layer> winScreen(int hover, bool overNewGame, bool overHelpButton)
{
    QList<Layer> layers{layer("screen2232.png", 0, 0)};
    if (hover)
        layers << layer(strips[hover], 568, 0);
    layers << layer("posd.png", 30, 50) << layer(overNewGame ? "cnach2.png" : "cnach1.png", 100, 200)
           << layer(overHelpButton ? "vop2.png" : "vop1.png", 620, 150) << layer("chet.png", 610, 80);
    return layers;
}

// A back on every card but the changed ones, which show their face or nothing.
QList<Layer> cards(const QList<CardChange> &changes = {})
{
    QList<Layer> layers;
    // A card's top-left corner is (30 + 100 * column, 50 + 110 * row): card (5, 0) sits at (530,
    // 50), card (2, 1) at (230, 160). A face-up card shows file picture + 1, so picture 14 gives
    // 15.PNG; a removed card gets an empty name and no layer. If two changes name the same card,
    // the later one wins.
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 6; ++column) {
            QString picture = QStringLiteral("ball2.png");
            for (const CardChange &change : changes) {
                if (change.column != column || change.row != row)
                    continue;
                if (change.state == Removed)
                    picture.clear();
                else if (change.state == FaceUp)
                    picture = QStringLiteral("%1.PNG").arg(change.picture + 1);
            }
            if (!picture.isEmpty())
                layers << Layer{picture, QPoint(30 + 100 * column, 50 + 110 * row)};
        }
    }
    return layers;
}

QList<Layer> helpPanel(bool overClose)
{
    // The panel picture sits at (100, 100) and its close button at (300, 110); the lit close
    // button replaces the plain one instead of lying over it.
    return {layer("help3.png", 100, 100), layer(overClose ? "help2.png" : "help1.png", 300, 110)};
}

// started is a global flag rather than a board member, so it is set here along with the board's
// fields. Cards not named in s.cards keep what the deal gave them. A picture of -1 is only paired
// with Removed in the data below, where the face is never drawn.
void apply(TestBoard &board, const Scene &s)
{
    started = s.started;
    board.hoverButton = s.hoverButton;
    board.gameWon = s.gameWon;
    board.overNewGame = s.overNewGame;
    board.overHelpButton = s.overHelpButton;
    board.helpShown = s.helpShown;
    board.overHelpClose = s.overHelpClose;
    board.score = s.score;
    for (const CardChange &change : s.cards) {
        board.cardState[change.column][change.row] = change.state;
        if (change.picture >= 0)
            board.cardPicture[change.column][change.row] = change.picture;
    }
}

// Cards in every state, to show that the win screen and the start screen ignore them.
const QList<CardChange> mixedCards{
    {0, 0, FaceUp, 3}, {5, 0, Removed, -1}, {2, 2, Removed, -1}, {4, 4, FaceUp, 14}};

} // namespace

// These declarations let Scene and layer lists travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(Scene)
Q_DECLARE_METATYPE(QList<Layer>)

class TestDrawing : public QObject
{
    Q_OBJECT

private slots:
    // started outlives each test function, so it is cleared before every function and once more
    // after the last one.
    void init() { started = false; }
    void cleanupTestCase() { started = false; }

    void windowShowsTheSceneOfItsState_data();
    void windowShowsTheSceneOfItsState();
    void twoPaintsOfOneStateDrawTheSame();
};

void TestDrawing::windowShowsTheSceneOfItsState_data()
{
    QTest::addColumn<Scene>("state");
    QTest::addColumn<QList<Layer>>("layers");
    QTest::addColumn<QString>("scoreText"); // null: no text drawn

    // A null string marks rows that expect no text at all; the test tells it apart from the text
    // "0" with isNull, not isEmpty.
    const QString none;
    Scene s;

    QTest::newRow("before start: start picture alone") << Scene{} << startScreen() << none;
    for (int hover = 1; hover <= 3; ++hover) {
        s = Scene{};
        s.hoverButton = hover;
        QTest::addRow("before start: strip %d", hover) << s << startScreen(hover) << none;
    }
    // Every flag, a score and mixed cards are set while started stays false, to show the start
    // screen ignores them all.
    s = Scene{};
    s.gameWon = s.overNewGame = s.overHelpButton = s.helpShown = s.overHelpClose = true;
    s.score = 75;
    s.cards = mixedCards;
    QTest::newRow("before start: every flag set") << s << startScreen() << none;
    s.hoverButton = 2;
    QTest::newRow("before start: every flag set, strip 2") << s << startScreen(2) << none;

    s = Scene{};
    s.started = true;
    // A fresh board is drawn under 30 backs, and the score reads "0".
    QTest::newRow("playing: fresh board") << s << boardUnderCards() + cards() << QStringLiteral("0");
    s.overHelpButton = true;
    QTest::newRow("playing: help button lit") << s << boardUnderCards(0, true) + cards() << QStringLiteral("0");

    // The strip reaches down to y = 74, under card (5, 0) at x 530 to 604.
    for (int hover = 1; hover <= 3; ++hover) {
        s = Scene{};
        s.started = true;
        s.hoverButton = hover;
        QTest::addRow("playing: strip %d under card (5,0)", hover)
            << s << boardUnderCards(hover) + cards() << QStringLiteral("0");
    }
    s = Scene{};
    s.started = true;
    s.hoverButton = 2;
    s.score = 5;
    // Two removed cards are one pair, worth 5 points. With (5, 0) gone, nothing lies over the
    // strip, so all of it shows.
    s.cards = {{5, 0, Removed, -1}, {1, 3, Removed, -1}};
    QTest::newRow("playing: whole strip once (5,0) is removed")
        << s << boardUnderCards(2) + cards(s.cards) << QStringLiteral("5");

    // Face 0 is one column narrower than a card: the board shows in the card's last column.
    s = Scene{};
    s.started = true;
    s.cards = {{2, 1, FaceUp, 0}};
    QTest::newRow("playing: narrow face 0 up") << s << boardUnderCards() + cards(s.cards) << QStringLiteral("0");
    s.cards = {{5, 0, FaceUp, 0}};
    s.hoverButton = 3;
    QTest::newRow("playing: narrow face 0 up over the strip")
        << s << boardUnderCards(3) + cards(s.cards) << QStringLiteral("0");
    // Four removed cards make two pairs, so the score reads 10; face 14 is drawn from 15.PNG at
    // (430, 380).
    s = Scene{};
    s.started = true;
    s.score = 10;
    s.cards = {{4, 3, FaceUp, 14}, {0, 0, Removed, -1}, {0, 4, Removed, -1},
               {5, 4, Removed, -1}, {3, 2, Removed, -1}};
    QTest::newRow("playing: face 14 up, corners removed")
        << s << boardUnderCards() + cards(s.cards) << QStringLiteral("10");

    // The panel covers cards (1..3, 0..3), whatever they show.
    s = Scene{};
    s.started = true;
    s.helpShown = true;
    s.cards = {{1, 1, FaceUp, 7}, {2, 0, Removed, -1}};
    QTest::newRow("playing: help panel over the cards")
        << s << boardUnderCards() + cards(s.cards) + helpPanel(false) << QStringLiteral("0");
    s.overHelpClose = true;
    s.overHelpButton = true;
    QTest::newRow("playing: help panel, close lit")
        << s << boardUnderCards(0, true) + cards(s.cards) + helpPanel(true) << QStringLiteral("0");

    // 75 points is fifteen pairs, 5 each, which is every one of the 30 cards.
    s = Scene{};
    s.started = true;
    s.gameWon = true;
    s.score = 75;
    QTest::newRow("won: new-game button") << s << winScreen(0, false, false) << QStringLiteral("75");
    s.overNewGame = true;
    s.cards = mixedCards;
    // mixedCards change nothing on the win screen, since winScreen lists no cards.
    QTest::newRow("won: new-game lit, cards ignored") << s << winScreen(0, true, false) << QStringLiteral("75");
    s.overNewGame = false;
    // The hovered strip still shows on the win screen, and the help panel is drawn over everything
    // else.
    s.hoverButton = 1;
    s.helpShown = true;
    QTest::newRow("won: help panel over the win screen")
        << s << winScreen(1, false, false) + helpPanel(false) << QStringLiteral("75");
    s.overNewGame = s.overHelpButton = s.overHelpClose = true;
    QTest::newRow("won: help panel, everything lit")
        << s << winScreen(1, true, true) + helpPanel(true) << QStringLiteral("75");
}

void TestDrawing::windowShowsTheSceneOfItsState()
{
    QFETCH(Scene, state);
    QFETCH(QList<Layer>, layers);
    QFETCH(QString, scoreText);

    // The window is expected to be shown already; the grab must be the full 800 by 620 window.
    const auto board = scene::shownBoard();
    QVERIFY(board);
    apply(*board, state);
    const QImage shown = board->grab().toImage();
    QCOMPARE(shown.size(), QSize(800, 620));

    QString missing;
    // Any picture the layers name but the bundle lacks is reported through missing, so the test
    // fails by its name rather than by a pixel count.
    const QImage expected = scene::compose(layers, board->palette().window().color(), &missing);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));

    const QRect band = scene::scoreBand();
    // With no score text expected, a null rect keeps the whole window in the comparison; otherwise
    // the score band is left out.
    const scene::Difference outside = scene::difference(shown, expected, scoreText.isNull() ? QRect() : band);
    QVERIFY2(outside.count == 0, scene::describe(outside));
    if (scoreText.isNull())
        return;

    // Glyph pixels: what the text changed on the composed picture.
    const scene::Difference glyphs = scene::difference(shown, expected);
    QVERIFY2(glyphs.count > 0, "no score text drawn");
    // The text's outline at the baseline origin: glyphs start at x = 720 plus the
    // first digit's own bearing, and sit on y = 117.
    QPainterPath outline;
    // The outline is the path of the same text, font and origin the window is expected to use; its
    // box may differ from the painted pixels by one pixel on each side.
    outline.addText(scene::scoreOrigin, scene::scoreFont(), scoreText);
    const QRect expectedBox = outline.boundingRect().toAlignedRect();
    const auto near = [](int a, int b) { return qAbs(a - b) <= 1; };
    QVERIFY2(near(glyphs.box.left(), expectedBox.left()) && near(glyphs.box.right(), expectedBox.right())
                 && near(glyphs.box.top(), expectedBox.top()) && near(glyphs.box.bottom(), expectedBox.bottom()),
             scene::describe(glyphs));
    // Only when the first digit has no left bearing do its pixels start at the origin's own x, so
    // only then can the left edge be pinned exactly.
    if (QFontMetrics(scene::scoreFont()).leftBearing(scoreText.at(0)) == 0)
        QCOMPARE(glyphs.box.left(), 720);

    // Painting the text on a copy of the composed picture with the same font and origin must give
    // the window's pixels exactly.
    QImage withText = expected;
    {
        QPainter painter(&withText);
        painter.setFont(scene::scoreFont());
        painter.drawText(scene::scoreOrigin, scoreText);
    }
    const scene::Difference text = scene::difference(shown, withText);
    QVERIFY2(text.count == 0, "score text differs from \"" + scoreText.toLatin1() + "\": " + scene::describe(text));
}

void TestDrawing::twoPaintsOfOneStateDrawTheSame()
{
    const auto board = scene::shownBoard();
    QVERIFY(board);
    Scene s;
    s.started = true;
    s.hoverButton = 2;
    s.helpShown = true;
    s.score = 35;
    s.cards = mixedCards;
    apply(*board, s);
    // The game's description is taken before painting, so a paint that changed the game would show
    // up as a different description.
    const QString game = scene::describeGame(*board);
    const QImage first = board->grab().toImage();
    const QImage second = board->grab().toImage();
    QVERIFY2(scene::difference(first, second).count == 0, scene::describe(scene::difference(first, second)));
    QCOMPARE(scene::describeGame(*board), game);
}

QTEST_MAIN(TestDrawing)
#include "tst_drawing.moc"
