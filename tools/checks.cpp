/*
 * Checks the pictures against the window's shape and the zones that answer the pointer. allPass
 * first confirms that every picture it needs is present and readable. It then runs four kinds of
 * check, each reading the board picture or control pictures and printing to stderr. The checks
 * compare opacity under controls, where each lit title strip differs from the board, where each
 * control is drawn, and the help close button's two alpha outlines. Results are joined with &=, so
 * every check runs and reports even after an earlier one fails.
 */
#include "checks.h"

#include "boardshapes.h"

#include <QStringList>

#include <cstdio>
#include <functional>

namespace Checks {

namespace {

// Antialiased edges may spill this faintly past a control's outline.
constexpr int faintAlpha = 16;

// Returns false so a check can report and give up in one return statement.
bool fail(const QString &name, const char *what, QPoint at)
{
    std::fprintf(stderr, "%s: %s at %d,%d\n", qPrintable(name), what, at.x(), at.y());
    return false;
}

// Everything the player can click must sit on fully opaque board pixels,
// otherwise the window's shape would let the click fall through.
bool boardIsOpaqueUnderEveryControl(const QImage &board)
{
    // Scans the rectangle inclusively, since QRect::bottom() and right() are the last pixel inside
    // it. The counts predicate limits which pixels must be opaque; the first failing pixel ends
    // the scan.
    const auto opaque = [&](const QRect &area, const std::function<bool(QPoint)> &counts) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (counts(QPoint(x, y)) && qAlpha(board.pixel(x, y)) != 255)
                    return fail(QStringLiteral("screen2232.png"), "not opaque under a control", QPoint(x, y));
        return true;
    };
    const auto everywhere = [](QPoint) { return true; };
    // The | operator yields the bounding rectangle of both zones, so the board between the
    // minimize and close zones must be opaque too.
    bool ok = opaque(zoneRect(Board::minimizeZone) | zoneRect(Board::closeZone), everywhere);
    for (int row = 0; row < Board::rows; ++row)
        for (int column = 0; column < Board::columns; ++column)
            ok &= opaque(cardRect(column, row), everywhere);
    // A side of 2 * radius + 1 covers the centre plus radius pixels either way: radius 10 gives 21
    // pixels. Only pixels inside the circle are checked.
    const QRect helpBox(Board::helpCentreX - Board::helpRadius, Board::helpCentreY - Board::helpRadius,
                        2 * Board::helpRadius + 1, 2 * Board::helpRadius + 1);
    ok &= opaque(helpBox, [](QPoint at) { return Board::inHelpCircle(at.x(), at.y()); });
    ok &= opaque(zoneRect(Board::newGameZone), everywhere);
    ok &= opaque(zoneRect(Board::helpCloseZone), everywhere);
    // These sizes are those of the score box (170 by 60) and help panel (339 by 348) pictures.
    ok &= opaque(QRect(spotPoint(Board::scorePanelSpot), QSize(170, 60)), everywhere);
    ok &= opaque(QRect(spotPoint(Board::helpPanelSpot), QSize(339, 348)), everywhere);
    return ok;
}

// A strip may differ from the board's corner only inside its own control's zone.
bool stripLightsOnlyItsControl(const QImage &board, const QString &name, const QImage &strip,
                               Board::HoverButton control)
{
    const Board::Zone zone = titleZone(control);
    const QPoint origin = spotPoint(Board::titleStripSpot);
    // Strip pixel (x, y) is compared with the board pixel at the same place in the window, which
    // is offset by the title strip's spot. The comparison is exact, on the whole ARGB value.
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x) {
            const QPoint at = QPoint(x, y) + origin;
            if (strip.pixel(x, y) != board.pixel(at) && !zone.contains(at.x(), at.y()))
                return fail(name, "differs from the board outside its control", at);
        }
    return true;
}

// A control's picture drawn at 'spot' must show nothing where the pointer
// does not reach it: every pixel clearer than faint lies where 'answers' holds.
bool drawnOnlyWhereItAnswers(const QString &name, const QImage &picture, const Board::Spot &spot,
                             const std::function<bool(int, int)> &answers)
{
    int outside = 0;
    QPoint first;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QPoint at = QPoint(x, y) + spotPoint(spot);
            // Pixels with alpha up to faintAlpha are ignored. The post-increment is zero only for
            // the first stray pixel, so only that one's position is kept, while all of them are
            // counted.
            if (qAlpha(picture.pixel(x, y)) > faintAlpha && !answers(at.x(), at.y()) && outside++ == 0)
                first = at;
        }
    if (outside == 0)
        return true;
    std::fprintf(stderr, "%s: %d pixels show outside the zone that answers the pointer, the first at window point %d,%d\n",
                 qPrintable(name), outside, first.x(), first.y());
    return false;
}

// The lit form must cover exactly what the plain form covers.
bool sameOutline(const QString &name, const QImage &plain, const QImage &lit)
{
    // Walks plain's dimensions and compares only alpha, so colour may differ freely between the
    // two forms.
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (qAlpha(plain.pixel(x, y)) != qAlpha(lit.pixel(x, y)))
                return fail(name, "outline differs from its plain form", QPoint(x, y));
    return true;
}

} // namespace

bool allPass(const PictureSet &pictures)
{
    // Each lit title strip and the control whose zone it may change.
    const struct {
        const char *name;
        Board::HoverButton control;
    } strips[] = {{"sec13.png", Board::MinimizeButton}, {"sec12.png", Board::DragButton},
                  {"sec11.png", Board::CloseButton}};
    // Captures the zone by value, so the stored predicate stays valid after this call.
    const auto inside = [](const Board::Zone &zone) {
        return [zone](int x, int y) { return zone.contains(x, y); };
    };
    const struct {
        const char *name;
        Board::Spot spot;
        std::function<bool(int, int)> answers;
    } controls[] = {
        {"help1.png", Board::helpCloseSpot, inside(Board::helpCloseZone)},
        {"help2.png", Board::helpCloseSpot, inside(Board::helpCloseZone)},
        {"cnach1.png", Board::newGameSpot, inside(Board::newGameZone)},
        {"cnach2.png", Board::newGameSpot, inside(Board::newGameZone)},
        {"vop1.png", Board::helpButtonSpot, Board::inHelpCircle},
        {"vop2.png", Board::helpButtonSpot, Board::inHelpCircle},
    };

    QStringList needed = {QStringLiteral("screen2232.png")};
    for (const auto &strip : strips)
        needed << QLatin1String(strip.name);
    for (const auto &control : controls)
        needed << QLatin1String(control.name);
    bool ok = true;
    for (const QString &name : needed) {
        if (pictures.value(name).isNull()) {
            std::fprintf(stderr, "%s: missing or unreadable\n", qPrintable(name));
            ok = false;
        }
    }
    // Stops here so that no check reads a null image.
    if (!ok)
        return false;

    const auto picture = [&](const char *name) { return pictures.value(QLatin1String(name)); };
    const QImage board = picture("screen2232.png");
    ok &= boardIsOpaqueUnderEveryControl(board);
    for (const auto &strip : strips)
        ok &= stripLightsOnlyItsControl(board, QLatin1String(strip.name), picture(strip.name), strip.control);
    for (const auto &control : controls)
        ok &= drawnOnlyWhereItAnswers(QLatin1String(control.name), picture(control.name), control.spot,
                                      control.answers);
    // Only the help close pair is compared for outline.
    ok &= sameOutline(QStringLiteral("help2.png"), picture("help1.png"), picture("help2.png"));
    return ok;
}

} // namespace Checks
