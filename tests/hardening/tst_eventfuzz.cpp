/*
 * Drives one game window with tens of thousands of random inputs per seed and checks the game's
 * rules after every event. InputSource picks each input from what the board holds, leaning towards
 * presses on matching cards so games are won and dealt again. Session owns a freshly set-up
 * window, delivers each input, checks brokenRule every time and brokenPicture now and then. srand
 * is replaced so every deal is fixed by the row's seed. A failure is replayed on fresh windows by
 * failsAt, and failureReport cuts the input list down to a shorter sequence that breaks the same
 * rule.
 */
#include <QtTest>

#include <QBitmap>

#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

#include "playerinput.h"
#include "startup.h"
#include "testboard.h"

namespace {

// The deal seeds rand from the clock's second. Here the run's own seed picks
// that second, still one of the 60 the clock can give, so a failing run deals
// the same cards again when it is replayed.
std::mt19937 dealSeconds;
// Counts srand calls, one per deal; Session clears it, and the test takes the first call as the
// deal at start-up, so new games are one fewer.
int dealCount = 0;

} // namespace

// This definition takes the place of the C library's srand in this test program, so whatever the
// deal passes is ignored; the seconds drawn from dealSeconds repeat for equal seeds.
extern "C" void srand(unsigned int) noexcept
{
    ++dealCount;
    srandom(dealSeconds() % 60);
}

namespace {

// Every mouse kind comes before Move and the key kinds after it; deliver and describe both rely on
// that order and index arrays by kind.
struct Input {
    enum Kind { Press, Release, DoubleClick, Move, KeyPress, KeyRelease };
    Kind kind;
    QPoint pos;
    Qt::MouseButton button = Qt::NoButton;
    Qt::MouseButtons buttons = {};
    Qt::KeyboardModifiers modifiers = {};
    int key = 0;
    bool autoRepeat = false;
};

// Mouse inputs go through PlayerInput as sent events; keys are built here, with text " " only for
// Space.
void deliver(QWidget &window, const Input &input)
{
    static const QEvent::Type mouseTypes[] = {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                              QEvent::MouseButtonDblClick, QEvent::MouseMove};
    if (input.kind <= Input::Move) {
        PlayerInput::mouse(window, mouseTypes[input.kind], input.pos, input.button, input.buttons,
                           input.modifiers);
        return;
    }
    const QString text = input.key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    QKeyEvent event(input.kind == Input::KeyPress ? QEvent::KeyPress : QEvent::KeyRelease, input.key,
                    input.modifiers, text, input.autoRepeat);
    QApplication::sendEvent(&window, &event);
}

// A mouse press prints like "press (120, 45) button 0x1 held 0x1", a key like "key press key 0x20"
// for Space, with " repeat" and modifiers added when set.
QString describe(const Input &input)
{
    static const char *const names[] = {"press", "release", "double-click", "move", "key press",
                                        "key release"};
    QString text = QLatin1String(names[input.kind]);
    if (input.kind <= Input::Move) {
        text += QStringLiteral(" (%1, %2)").arg(input.pos.x()).arg(input.pos.y());
        if (input.button != Qt::NoButton)
            text += QStringLiteral(" button 0x%1").arg(uint(input.button), 0, 16);
        text += QStringLiteral(" held 0x%1").arg(uint(input.buttons), 0, 16);
    } else {
        text += QStringLiteral(" key 0x%1%2").arg(input.key, 0, 16).arg(input.autoRepeat ? " repeat" : "");
    }
    if (input.modifiers != Qt::NoModifier)
        text += QStringLiteral(" modifiers 0x%1").arg(uint(input.modifiers), 0, 16);
    return text;
}

// Inclusive rectangle, like the board's zones.
struct Box {
    int left, top, right, bottom;
};

constexpr Box toBox(Board::Zone zone) { return {zone.left, zone.top, zone.right, zone.bottom}; }
constexpr Box helpPanelBox{100, 100, 438, 447};
constexpr Box bannerBox{30, 50, 529, 199};
constexpr Box newGamePictureBox{100, 200, 599, 399};

// Both bounds count as inside, matching Box: (438, 447) lies in the help panel box.
bool inside(const Box &box, QPoint p)
{
    return box.left <= p.x() && p.x() <= box.right && box.top <= p.y() && p.y() <= box.bottom;
}

// Chooses the next input from what the board holds, with a bias towards the
// presses and moves that move a game on, so games are really won and dealt again.
class InputSource
{
public:
    // The generator is seeded with the row's seed, so the same seed gives the same input stream on
    // the same board states.
    explicit InputSource(quint32 seed) : rng(seed) {}

    // Appends one input, or four for a double click. Before the start a roll out of 1000 gives
    // Space 2%, other keys 6%, presses 28%, double clicks 4%, releases 20% and moves 40%; after
    // it, Space drops to 0.5% and presses rise to 37.5%, so cards are turned and matched.
    void next(const TestBoard &board, std::vector<Input> &out)
    {
        // Buttons mostly come up again soon, as a player's do.
        if (held && chance(40)) {
            out.push_back(release());
            return;
        }
        const int roll = below(1000);
        if (!started) {
            if (roll < 20)
                out.push_back(space());
            else if (roll < 80)
                out.push_back(otherKey(roll < 60 ? Input::KeyPress : Input::KeyRelease));
            else if (roll < 360)
                out.push_back(press(board));
            else if (roll < 400)
                doubleClick(board, out);
            else if (roll < 600)
                out.push_back(release());
            else
                out.push_back(move(board));
            return;
        }
        if (roll < 5)
            out.push_back(space());
        else if (roll < 45)
            out.push_back(otherKey(roll < 30 ? Input::KeyPress : Input::KeyRelease));
        else if (roll < 420)
            out.push_back(press(board));
        else if (roll < 480)
            doubleClick(board, out);
        else if (roll < 680)
            out.push_back(release());
        else
            out.push_back(move(board));
    }

private:
    // below gives 0 to n - 1; between includes both ends.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }
    bool chance(int percent) { return below(100) < percent; }

    // Any of Qt's 27 buttons, the left one most often.
    Qt::MouseButton anyButton()
    {
        // 45% left button, otherwise one of bits 1 to 26, each as likely.
        return chance(45) ? Qt::LeftButton : Qt::MouseButton(1u << between(1, 26));
    }

    Qt::MouseButtons anyButtons()
    {
        Qt::MouseButtons buttons;
        // Each of the first three bits is set 30% of the time and every other bit 3%, so the held
        // set is often empty or odd.
        for (int bit = 0; bit <= 26; ++bit)
            if (chance(bit < 3 ? 30 : 3))
                buttons |= Qt::MouseButton(1u << bit);
        return buttons;
    }

    Qt::KeyboardModifiers anyModifiers()
    {
        // 85% of inputs carry no modifier; the rest set each of five modifiers 40% of the time,
        // which can still come out as none.
        if (chance(85))
            return Qt::NoModifier;
        Qt::KeyboardModifiers modifiers;
        for (Qt::KeyboardModifier modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier,
                                              Qt::MetaModifier, Qt::KeypadModifier})
            if (chance(40))
                modifiers |= modifier;
        return modifiers;
    }

    // Any pixel of the 800 by 620 window, both ends included.
    QPoint anywhere() { return {between(0, 799), between(0, 619)}; }

    // On, just inside or just outside a bound of a zone, a card, the help
    // panel, the title strip or the window.
    QPoint edge(const TestBoard &board)
    {
        // Nine targets: five zones, the help panel, the strip region, the whole window, or a
        // random card.
        Box box;
        switch (below(9)) {
        case 0: box = toBox(Board::minimizeZone); break;
        case 1: box = toBox(Board::dragZone); break;
        case 2: box = toBox(Board::closeZone); break;
        case 3: box = toBox(Board::newGameZone); break;
        case 4: box = toBox(Board::helpCloseZone); break;
        case 5: box = helpPanelBox; break;
        case 6: box = {568, 0, 799, 74}; break;
        case 7: box = {0, 0, 799, 619}; break;
        default: {
            const QPoint corner = board.cardPos[below(Board::columns)][below(Board::rows)];
            box = {corner.x(), corner.y(), corner.x() + Board::cardWidth, corner.y() + Board::cardHeight};
        }
        }
        // 70% of the time a coordinate is one of the six values around the low or high bound; for
        // the window box x is one of -1, 0, 1, 798, 799 or 800. Otherwise it is anywhere between
        // the bounds.
        auto near = [this](int low, int high) {
            const int choices[] = {low - 1, low, low + 1, high - 1, high, high + 1};
            return chance(70) ? choices[below(6)] : between(low, high);
        };
        return {near(box.left, box.right), near(box.top, box.bottom)};
    }

    QPoint helpCircle()
    {
        // Fixed points at or near distance 70 from (690, 230): (760, 230) lies exactly 70 to the
        // right and (761, 230) one beyond, while (740, 180) is about 70.7 away and (739, 181)
        // about 69.3.
        static const QPoint rim[] = {{760, 230}, {620, 230}, {690, 160}, {690, 300},
                                     {739, 181}, {740, 180}, {761, 230}, {765, 155}};
        if (chance(30))
            return rim[below(8)];
        const double angle = between(0, 359) * 3.14159265358979 / 180;
        // Half the points land within a pixel of radius 70, the rest anywhere inside it; lround
        // lands each on a whole pixel.
        const int radius = chance(50) ? between(69, 71) : between(0, 68);
        return {690 + int(std::lround(radius * std::cos(angle))), 230 + int(std::lround(radius * std::sin(angle)))};
    }

    QPoint titleStrip() { return {between(570, 780), between(10, 60)}; }
    QPoint underHelpPanel() { return {between(100, 438), between(100, 447)}; }
    QPoint justOutside() { return {chance(50) ? between(-30, -1) : between(800, 830), between(-30, 650)}; }
    // The y range skips 0 to 619, so these points are never inside the window.
    QPoint farOutside() { return {between(-50000, 50000), chance(50) ? between(-50000, -1) : between(620, 50000)}; }
    QPoint inBox(const Box &box) { return {between(box.left, box.right), between(box.top, box.bottom)}; }

    QPoint onCard(QPoint corner)
    {
        // Keeps one pixel away from the card's left and top bounds and from cardWidth and
        // cardHeight.
        return corner + QPoint(between(1, Board::cardWidth - 1), between(1, Board::cardHeight - 1));
    }

    // A card still on the board, most often one that matches the selection.
    QPoint cardPress(const TestBoard &board)
    {
        // matches holds cards with the selected picture other than the selected card itself;
        // pressing one completes a pair.
        QList<QPoint> matches, onBoard;
        for (int column = 0; column < Board::columns; ++column)
            for (int row = 0; row < Board::rows; ++row) {
                if (board.cardState[column][row] == Removed)
                    continue;
                onBoard << board.cardPos[column][row];
                if (board.selectedPicture != -1 && board.cardPicture[column][row] == board.selectedPicture
                    && (column != board.selectedColumn || row != board.selectedRow))
                    matches << board.cardPos[column][row];
            }
        // Three times in four a matching card is pressed; with every card removed a press goes
        // anywhere.
        if (!matches.isEmpty() && chance(75))
            return onCard(matches.at(below(int(matches.size()))));
        if (onBoard.isEmpty())
            return anywhere();
        return onCard(onBoard.at(below(int(onBoard.size()))));
    }

    QPoint pressPoint(const TestBoard &board)
    {
        QPoint p;
        // Cards are only aimed at while a game is being played, not on the win screen.
        if (started && !board.gameWon && chance(60)) {
            p = cardPress(board);
        } else {
            switch (below(7)) {
            case 0: p = edge(board); break;
            case 1: p = underHelpPanel(); break;
            case 2: p = helpCircle(); break;
            case 3: p = titleStrip(); break;
            case 4: p = held ? justOutside() : anywhere(); break;
            default: p = anywhere();
            }
        }
        // After the start a press in the close zone would end this very
        // process, so such presses are mirrored onto the drag zone instead.
        if (started && Board::closeZone.contains(p.x(), p.y()))
            p.setX(Board::closeZone.left - 1 - (p.x() - Board::closeZone.left));
        return p;
    }

    Input mouse(Input::Kind kind, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        Input input{kind, pos};
        input.button = button;
        input.buttons = buttons;
        input.modifiers = anyModifiers();
        return input;
    }

    Input press(const TestBoard &board)
    {
        const Qt::MouseButton button = anyButton();
        // held records the button before the event, so the press reports it among the held
        // buttons.
        held |= button;
        return mouse(Input::Press, pressPoint(board), button, held);
    }

    void doubleClick(const TestBoard &board, std::vector<Input> &out)
    {
        const Qt::MouseButton button = anyButton();
        const QPoint p = pressPoint(board);
        // The four events keep the other held buttons and toggle only the clicked one, so it is no
        // longer held afterwards.
        const Qt::MouseButtons others = held & ~Qt::MouseButtons(button);
        out.push_back(mouse(Input::Press, p, button, others | button));
        out.push_back(mouse(Input::Release, p, button, others));
        out.push_back(mouse(Input::DoubleClick, p, button, others | button));
        out.push_back(mouse(Input::Release, p, button, others));
        held = others;
    }

    Input release()
    {
        // 90% of releases while something is held let go of a held button; the rest may release
        // one that was never pressed.
        Qt::MouseButton button = anyButton();
        if (held && chance(90)) {
            QList<Qt::MouseButton> down;
            for (int bit = 0; bit <= 26; ++bit)
                if (held.testFlag(Qt::MouseButton(1u << bit)))
                    down << Qt::MouseButton(1u << bit);
            button = down.at(below(int(down.size())));
        }
        held &= ~Qt::MouseButtons(button);
        QPoint p;
        // Half the releases land outside the window, a quarter of them far away.
        switch (below(4)) {
        case 0: p = farOutside(); break;
        case 1: p = justOutside(); break;
        default: p = anywhere();
        }
        return mouse(Input::Release, p, button, held);
    }

    Input move(const TestBoard &board)
    {
        QPoint p;
        // On the win screen most moves go to the new-game zone, with the help panel open to its
        // close zone, so their hover states are reached often.
        if (board.gameWon && !board.helpShown && chance(45)) {
            p = inBox(toBox(Board::newGameZone));
        } else if (board.helpShown && chance(20)) {
            p = inBox(toBox(Board::helpCloseZone));
        } else {
            switch (below(9)) {
            case 0: p = edge(board); break;
            case 1: p = helpCircle(); break;
            case 2: p = titleStrip(); break;
            case 3: p = farOutside(); break;
            case 4: p = justOutside(); break;
            case 5: p = underHelpPanel(); break;
            case 6: p = onCard(board.cardPos[below(Board::columns)][below(Board::rows)]); break;
            default: p = anywhere();
            }
        }
        // 15% of moves report a random held set instead of the one the presses built.
        return mouse(Input::Move, p, Qt::NoButton, chance(85) ? held : anyButtons());
    }

    Input key(Input::Kind kind, int key)
    {
        Input input{kind, QPoint()};
        input.key = key;
        input.modifiers = anyModifiers();
        // Only presses repeat, one in five of them.
        input.autoRepeat = kind == Input::KeyPress && chance(20);
        return input;
    }

    Input space() { return key(chance(85) ? Input::KeyPress : Input::KeyRelease, Qt::Key_Space); }

    Input otherKey(Input::Kind kind)
    {
        static const int keys[] = {Qt::Key_A,      Qt::Key_Z,      Qt::Key_0,     Qt::Key_9,
                                   Qt::Key_Return, Qt::Key_Enter,  Qt::Key_Escape, Qt::Key_Tab,
                                   Qt::Key_Left,   Qt::Key_Up,     Qt::Key_F1,    Qt::Key_F12,
                                   Qt::Key_Shift,  Qt::Key_Control, Qt::Key_Backspace, Qt::Key_unknown};
        // 16 keys, so below(16) reaches each one.
        return key(kind, keys[below(16)]);
    }

    std::mt19937 rng;
    // The buttons the stream believes held; press, release and doubleClick keep it up to date.
    Qt::MouseButtons held;
};

// What the window must show, read from the bundle apart from the window's own set.
struct Reference {
    Reference()
    {
        // Loaded straight from the resources, not from the window's fields, so a window showing a
        // wrong or lost picture still differs. A missing file leaves a null image, and the checks
        // below treat null images as unknown.
        for (int picture = 0; picture < Board::pictureCount; ++picture)
            faces[picture] = QImage(QStringLiteral(":img/%1.PNG").arg(picture + 1));
        back = QImage(QStringLiteral(":img/ball2.png"));
        board = QImage(QStringLiteral(":img/screen2232.png"));
        start = QImage(QStringLiteral(":img/screen6.png"));
        startShape = QRegion(QPixmap(QStringLiteral(":img/screen6.png")).mask());
        boardShape = QRegion(QPixmap(QStringLiteral(":img/screen2232.png")).mask());
    }
    QImage faces[Board::pictureCount];
    QImage back, board, start;
    QRegion startShape, boardShape;
};

// The rules that hold after every event; empty when all hold.
QString brokenRule(const TestBoard &b)
{
    // Returns the first broken rule as "name: detail"; ruleOf takes the part before the colon, and
    // failureReport shrinks by that name.
    int faceUp = 0;
    int removed = 0;
    int removedOf[Board::pictureCount] = {};
    for (int column = 0; column < Board::columns; ++column) {
        for (int row = 0; row < Board::rows; ++row) {
            const QPoint layout(Board::cardX(column), Board::cardY(row));
            if (b.cardPos[column][row] != layout)
                return QStringLiteral("layout: card (%1, %2) moved").arg(column).arg(row);
            const int picture = b.cardPicture[column][row];
            if (picture < 0 || picture >= Board::pictureCount)
                return QStringLiteral("picture range: card (%1, %2) has %3").arg(column).arg(row).arg(picture);
            // Only the selected card may be face up, and it must show the selected picture.
            switch (b.cardState[column][row]) {
            case FaceUp:
                ++faceUp;
                if (column != b.selectedColumn || row != b.selectedRow)
                    return QStringLiteral("selection: card (%1, %2) is face up but (%3, %4) is selected")
                        .arg(column).arg(row).arg(b.selectedColumn).arg(b.selectedRow);
                if (picture != b.selectedPicture)
                    return QStringLiteral("selection: face-up picture %1, selected picture %2")
                        .arg(picture).arg(b.selectedPicture);
                break;
            case Removed:
                ++removed;
                ++removedOf[picture];
                break;
            case FaceDown:
                break;
            default:
                return QStringLiteral("card state: card (%1, %2) holds %3").arg(column).arg(row)
                    .arg(int(b.cardState[column][row]));
            }
        }
    }
    if (faceUp > 1)
        return QStringLiteral("one face up: %1 cards are face up").arg(faceUp);
    if ((b.selectedPicture == -1) != (faceUp == 0))
        return QStringLiteral("selection: selected picture %1 with %2 cards face up").arg(b.selectedPicture).arg(faceUp);
    // Removal is by pairs, so each picture's removed count must be even.
    for (int picture = 0; picture < Board::pictureCount; ++picture)
        if (removedOf[picture] % 2)
            return QStringLiteral("pairs: %1 cards of picture %2 removed").arg(removedOf[picture]).arg(picture);
    // Each pair is worth 5: six removed cards must score 15. The game is won exactly when the
    // score reaches 75, when all 30 cards are gone.
    if (b.score != 5 * (removed / 2))
        return QStringLiteral("score: %1 with %2 cards removed").arg(b.score).arg(removed);
    if (b.gameWon != (b.score == 75))
        return QStringLiteral("win: gameWon %1 with score %2").arg(b.gameWon).arg(b.score);
    if (b.overNewGame && !b.gameWon)
        return QStringLiteral("new-game hover: set while the game is not won");
    if (b.overHelpClose && !b.helpShown)
        return QStringLiteral("help-close hover: set while the help panel is closed");
    if (b.dragging && !started)
        return QStringLiteral("dragging: set before the start");
    if (b.hoverButton < Board::NoButton || b.hoverButton > Board::CloseButton)
        return QStringLiteral("hover button: %1").arg(b.hoverButton);
    if (!b.pool.isEmpty())
        return QStringLiteral("pool: %1 entries left after the deal").arg(b.pool.size());
    if (b.size() != QSize(Board::windowWidth, Board::windowHeight))
        return QStringLiteral("size: the window is %1 x %2").arg(b.width()).arg(b.height());
    return {};
}

// The colour that shows where the board picture is transparent or missing.
QRgb underneath(const Reference &reference, QRgb background, QPoint p, bool *known)
{
    *known = true;
    if (reference.board.isNull())
        return background;
    // An opaque pixel is what shows. A fully clear one shows the background; a partly clear one is
    // a blend, so it is marked unknown and the caller skips it.
    const QRgb pixel = reference.board.pixel(p);
    if (qAlpha(pixel) == 255)
        return pixel;
    *known = qAlpha(pixel) == 0;
    return background;
}

// The player's view of the cards, checked at each card's centre, and the shape.
QString brokenPicture(TestBoard &b, const Reference &reference)
{
    // The shape is checked first, against the start or the board picture according to the global
    // flag.
    const QRegion shape = started ? reference.boardShape : reference.startShape;
    if (b.mask() != shape)
        return QStringLiteral("shape: the window's shape is not the %1 picture's")
            .arg(started ? "board" : "start");

    const QImage shot = b.grab().toImage();
    if (shot.size() != QSize(Board::windowWidth, Board::windowHeight))
        return QStringLiteral("render: grabbed %1 x %2").arg(shot.width()).arg(shot.height());
    const QRgb background = b.palette().window().color().rgb();

    if (!started) {
        // Before the start only one point is checked, and only if the start picture is opaque
        // there.
        const QPoint p(350, 300);
        if (!reference.start.isNull() && qAlpha(reference.start.pixel(p)) == 255
            && shot.pixel(p) != reference.start.pixel(p))
            return QStringLiteral("render: the start picture is not shown");
        return {};
    }
    for (int column = 0; column < Board::columns; ++column) {
        for (int row = 0; row < Board::rows; ++row) {
            const QPoint offset(Board::cardWidth / 2, Board::cardHeight / 2);
            const QPoint centre = b.cardPos[column][row] + offset;
            // Centres under the help panel, or under the banner or new-game picture on the win
            // screen, show those pictures rather than the card, so they are skipped.
            if (b.helpShown && inside(helpPanelBox, centre))
                continue;
            if (b.gameWon && (inside(bannerBox, centre) || inside(newGamePictureBox, centre)))
                continue;
            bool known = true;
            QRgb expected = underneath(reference, background, centre, &known);
            const QImage *picture = nullptr;
            // On the win screen no card is drawn, so each centre shows what lies underneath; a
            // removed card does too at any time.
            if (!b.gameWon && b.cardState[column][row] == FaceDown)
                picture = &reference.back;
            else if (!b.gameWon && b.cardState[column][row] == FaceUp)
                picture = &reference.faces[b.cardPicture[column][row]];
            if (picture && !picture->isNull()) {
                // A picture's own centre pixel is what shows at the card's centre, since the
                // card's corner is where its picture is drawn.
                expected = picture->pixel(offset);
                known = true;
            }
            if (known && shot.pixel(centre) != expected)
                return QStringLiteral("render: card (%1, %2) in state %3 shows %4, expected %5")
                    .arg(column).arg(row).arg(int(b.cardState[column][row]))
                    .arg(shot.pixel(centre), 8, 16).arg(expected, 8, 16);
        }
    }
    return {};
}

// One game window, fresh from start-up, with the deal seconds of one seed.
class Session
{
public:
    // started is cleared and dealSeconds reseeded before the window is set up, so every Session
    // with one seed deals the same cards in the same order.
    Session(quint32 seed, const Reference &reference) : reference(reference)
    {
        started = false;
        dealSeconds.seed(seed);
        dealCount = 0;
        board = std::make_unique<TestBoard>();
        setUpWindow(*board, QPixmap(QStringLiteral(":img/screen6.png")));
        board->show();
        exposed = QTest::qWaitForWindowExposed(board.get());
    }

    // Clears the global flag so the next Session and test row start from the start screen.
    ~Session() { started = false; }

    // Delivers one event and returns the rule it broke, or an empty string.
    QString deliver(const Input &input, size_t index)
    {
        // Records the win state so a change of it can trigger a render check.
        const bool wonBefore = board->gameWon;
        ::deliver(*board, input);
        // The player brings a minimised window back to go on playing.
        if (board->isMinimized())
            board->showNormal();
        QString broken = brokenRule(*board);
        if (!broken.isEmpty())
            return broken;
        // Queued events are let through every 97th input.
        if (index % 97 == 96)
            QCoreApplication::processEvents();
        // The picture is checked every 499th input and whenever a game is won or a new one dealt,
        // since a grab costs far more than the rule check.
        if (index % 499 == 498 || board->gameWon != wonBefore) {
            ++renders;
            broken = brokenPicture(*board, reference);
        }
        return broken;
    }

    std::unique_ptr<TestBoard> board;
    bool exposed = false;
    int renders = 0;

private:
    const Reference &reference;
};

// "score: 5 with 2 cards removed" gives "score".
QString ruleOf(const QString &broken) { return broken.section(QLatin1Char(':'), 0, 0); }

// Replays inputs on a fresh window; returns the index of the first event that
// breaks `rule`, or -1.
qsizetype failsAt(quint32 seed, const Reference &reference, const std::vector<Input> &inputs,
                  const QString &rule, QString *broken = nullptr)
{
    Session session(seed, reference);
    for (size_t i = 0; i < inputs.size(); ++i) {
        const QString found = session.deliver(inputs[i], i);
        if (!found.isEmpty()) {
            if (broken)
                *broken = found;
            // A replay that breaks a different rule first does not count as failing.
            return ruleOf(found) == rule ? qsizetype(i) : -1;
        }
    }
    return -1;
}

// The failing prefix first, then a shorter sequence of its events that still
// breaks the same rule on a fresh window.
QString failureReport(quint32 seed, const Reference &reference, std::vector<Input> inputs,
                      size_t failedAt, const QString &broken)
{
    const QString rule = ruleOf(broken);
    // Events after the failing one are dropped before shrinking begins.
    inputs.resize(failedAt + 1);
    QString report = QStringLiteral("seed %1: \"%2\" after event %3; the shortest prefix is the first %4 events")
                         .arg(seed).arg(broken).arg(failedAt).arg(inputs.size());
    // If a fresh window does not fail again, the report says so and no shrinking is tried.
    if (failsAt(seed, reference, inputs, rule) < 0)
        return report + QStringLiteral(", which did not fail again when replayed on a fresh window");

    int replays = 0;
    // Chunks start at half the list and halve whenever no chunk can be dropped; 600 replays at
    // most. With 1000 events the first tries drop events 0 to 499, then 500 to 999. A smaller
    // failing list is cut after its own failing event and the same position is tried again.
    for (size_t chunk = inputs.size() / 2; chunk >= 1 && replays < 600;) {
        bool shrunk = false;
        for (size_t from = 0; from < inputs.size() && replays < 600; ++replays) {
            std::vector<Input> candidate(inputs.begin(), inputs.begin() + qsizetype(from));
            candidate.insert(candidate.end(), inputs.begin() + qsizetype(std::min(from + chunk, inputs.size())), inputs.end());
            const qsizetype at = failsAt(seed, reference, candidate, rule);
            if (at >= 0) {
                candidate.resize(size_t(at) + 1);
                inputs = candidate;
                shrunk = true;
            } else {
                from += chunk;
            }
        }
        if (!shrunk)
            chunk /= 2;
    }
    QString last;
    // The shortened list is replayed once more so the report shows the message it breaks with.
    failsAt(seed, reference, inputs, rule, &last);
    report += QStringLiteral("; these %1 of them break it too (\"%2\"):").arg(inputs.size()).arg(last);
    // At most 300 events are listed.
    for (size_t i = 0; i < inputs.size() && i < 300; ++i)
        report += QStringLiteral("\n  %1").arg(describe(inputs[i]));
    if (inputs.size() > 300)
        report += QStringLiteral("\n  ...");
    return report;
}

// The offscreen platform cannot shape a window and says so on every setMask.
QtMessageHandler earlierHandler = nullptr;

// Drops only this one message and passes every other one to the handler installed before.
void dropMaskWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message != QLatin1String("This plugin does not support setting window masks"))
        earlierHandler(type, context, message);
}

} // namespace

class TestEventFuzz : public QObject
{
    Q_OBJECT

private slots:
    // The handler goes in before any window is set up, so the first setMask warning is already
    // dropped.
    void initTestCase() { earlierHandler = qInstallMessageHandler(dropMaskWarning); }
    void randomInputKeepsTheGameConsistent_data();
    void randomInputKeepsTheGameConsistent();
};

void TestEventFuzz::randomInputKeepsTheGameConsistent_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 2u, 3u, 20260301u, 4242u, 77777u, 123456789u, 3141592653u})
        QTest::addRow("seed %u", seed) << seed;
}

void TestEventFuzz::randomInputKeepsTheGameConsistent()
{
    QFETCH(quint32, seed);
    // 40000 events per seed unless an environment variable gives another count.
    const int events = qEnvironmentVariableIsSet("CORVANEL_FUZZ_EVENTS")
        ? qEnvironmentVariableIntValue("CORVANEL_FUZZ_EVENTS")
        : 40000;
    const Reference reference;
    Session session(seed, reference);
    QVERIFY(session.exposed);
    // A fresh window must already keep every rule before any input.
    QVERIFY2(brokenRule(*session.board).isEmpty(), qPrintable(brokenRule(*session.board)));

    InputSource source(seed);
    std::vector<Input> inputs;
    // The last call to next may add up to four inputs beyond the count.
    inputs.reserve(size_t(events) + 4);
    int wins = 0, onWinScreen = 0, withHelpOpen = 0, whileDragging = 0, bareMoves = 0;
    // Inputs are chosen and delivered in turns because InputSource reads the board the last event
    // left.
    while (inputs.size() < size_t(events)) {
        const size_t from = inputs.size();
        source.next(*session.board, inputs);
        for (size_t i = from; i < inputs.size(); ++i) {
            const bool wonBefore = session.board->gameWon;
            const QString broken = session.deliver(inputs[i], i);
            if (!broken.isEmpty())
                QFAIL(qPrintable(failureReport(seed, reference, inputs, i, broken)));
            // A win is counted once, when gameWon turns from false to true.
            wins += !wonBefore && session.board->gameWon;
            onWinScreen += session.board->gameWon;
            withHelpOpen += session.board->helpShown;
            whileDragging += session.board->dragging;
            bareMoves += inputs[i].kind == Input::Move && !inputs[i].buttons;
        }
    }
    QVERIFY2(started, "no Space among the events");
    const int newGames = dealCount - 1;
    qInfo("seed %u: %zu events (%d on the win screen, %d with the help panel open, %d while "
          "dragging, %d moves with no button held), %d wins, %d new games, %d renders",
          seed, inputs.size(), onWinScreen, withHelpOpen, whileDragging, bareMoves, wins, newGames,
          session.renders);
    // The run must have gone where the faults hide: through wins into new deals.
    QVERIFY2(wins >= 2, "the events won fewer than two games");
    // Only the new-game button deals after start-up, so one extra srand call shows it dealt at
    // least once.
    QVERIFY2(newGames >= 1, "the new-game button never dealt");
}

QTEST_MAIN(TestEventFuzz)
#include "tst_eventfuzz.moc"
