/*
 * Draws the 800×620 board picture and the lit versions of its title strip. board() fills a rounded
 * outline with a radial gradient and stars, then adds the trim, title, card slots, right column
 * and title strip; later layers cover earlier ones. litStrip copies the 232×75 area at the title
 * strip's spot from a finished board and repaints only the hovered control's zone. It reuses the
 * same plate shape and mark functions, so everything outside that zone matches the board.
 */
#include "pictures.h"

#include "boardshapes.h"
#include "palette.h"
#include "parts.h"

#include <QRadialGradient>

using namespace Palette;
using namespace Parts;

namespace Pictures {

namespace {

// ---- the title strip: minimise, drag grip and close on one brass-rimmed plate

QPainterPath stripPlate()
{
    // Half-pixel coordinates put the plate's outer edge on pixel centres.
    return roundedRect(QRectF(575.5, 15.5, 200, 40), 12);
}

QPainterPath stripPlateInner()
{
    // Sits 1.5 inside the outer plate on every side, with a radius 1.5 smaller, so a lit fill in
    // this shape leaves the rim showing.
    return roundedRect(QRectF(577, 17, 197, 37), 10.5);
}

void drawMinimiseMark(QPainter &p, const QColor &c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(596, 39.5, 24, 4.5), 2.2, 2.2);
}

void drawGripMark(QPainter &p, const QColor &c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 4; ++col)
            p.drawEllipse(QPointF(661.5 + col * 9, 30.5 + row * 9), 2.3, 2.3);
}

void drawCloseMark(QPainter &p, const QColor &c)
{
    p.setPen(QPen(c, 3.4, Qt::SolidLine, Qt::RoundCap));
    // The cross's arms reach 8 each way from (742.5, 35.5), so it spans 16×16.
    const QPointF m(742.5, 35.5);
    const qreal a = 8;
    p.drawLine(m + QPointF(-a, -a), m + QPointF(a, a));
    p.drawLine(m + QPointF(a, -a), m + QPointF(-a, a));
}

void drawTitleStrip(QPainter &p)
{
    const QPainterPath plate = stripPlate();
    drawPlate(p, plate, verticalGradient(plate.boundingRect(), navy, navyDeep), 1.6,
              {QPointF(0, 2), QColor(0, 0, 0, 90)});
    p.setPen(QPen(QColor(201, 162, 74, 150), 1));
    // These two rules divide the plate into minimise, grip and close sections.
    p.drawLine(QPointF(640.5, 21), QPointF(640.5, 50));
    p.drawLine(QPointF(710.5, 21), QPointF(710.5, 50));
    drawMinimiseMark(p, brass);
    drawGripMark(p, brass);
    drawCloseMark(p, brass);
}

// The name, top left, with a small raven and a rule running out to the strip.
void drawTitle(QPainter &p)
{
    drawGoldRaven(p, QPointF(26, 7), 0.36, true, nightDeep);
    const QFont titleFont = font(display, 30, QFont::Bold, true);
    QPainterPath title = textPath(QStringLiteral("Corvanel"), titleFont);
    // Shifts the path so its left edge lands at x 68 and moves it down by 39.
    title.translate(QPointF(68, 39) - QPointF(title.boundingRect().left(), 0));
    fillGold(p, title);
    // The rule starts 16 past the title and fades to nothing at x 556, short of the strip at
    // 575.5; its diamond sits 4 to the left of that start.
    const qreal ruleStart = title.boundingRect().right() + 16;
    QLinearGradient rule(QPointF(ruleStart, 0), QPointF(556, 0));
    rule.setColorAt(0, QColor(201, 162, 74, 200));
    rule.setColorAt(1, QColor(201, 162, 74, 0));
    p.setPen(QPen(QBrush(rule), 1.2));
    p.drawLine(QPointF(ruleStart, 30.5), QPointF(556, 30.5));
    p.setPen(Qt::NoPen);
    p.setBrush(brass);
    p.drawPolygon(diamond(QPointF(ruleStart - 4, 30.5), 3.5, 3.5));
}

// What is left of a card's place once its pair is taken.
void drawCardSlots(QPainter &p)
{
    for (int r = 0; r < Board::rows; ++r) {
        for (int c = 0; c < Board::columns; ++c) {
            const QRectF s = QRectF(cardRect(c, r)).adjusted(1, 1, -2, -1); // clear of the 74-wide card
            p.setPen(QPen(QColor(201, 162, 74, 70), 1));
            p.setBrush(QColor(0, 6, 12, 90));
            p.drawRoundedRect(s.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(201, 162, 74, 45));
            p.drawPolygon(diamond(s.center(), 6, 9));
        }
    }
}

// The right column behind the score and help button, with a moonlit raven below.
void drawRightColumn(QPainter &p)
{
    const QPainterPath column = roundedRect(QRectF(612.5, 66.5, 173, 527), 16);
    p.fillPath(column, QColor(0, 8, 16, 70));
    p.strokePath(column, QPen(QColor(201, 162, 74, 60), 1));

    QPainterPath arch;
    arch.moveTo(626, 586);
    arch.lineTo(626, 404);
    // The arc box spans x 626 to 774 and y 326 to 482, so its centre row is 404. Starting at 180°
    // and sweeping -180° goes from (626, 404) over the top to (774, 404), joining the two straight
    // sides.
    arch.arcTo(QRectF(626, 326, 148, 156), 180, -180);
    arch.lineTo(774, 586);
    arch.closeSubpath();
    p.fillPath(arch, verticalGradient(arch.boundingRect(), QColor(14, 44, 62), nightDeep));
    // Clipping to the arch keeps the stars, moon and raven inside it. Restoring before the brass
    // stroke keeps the outline from being clipped to the interior.
    p.save();
    p.setClipPath(arch);
    drawStars(p, arch.boundingRect(), 40, 77u, 150);
    drawMoon(p, {.glowCentre = {700, 432}, .glowRadius = 80, .glowAlpha = 90, .glowArea = arch.boundingRect(),
                 .light = {690, 420}, .lightRadius = 44, .lit = QColor(255, 250, 230), .edge = QColor(214, 196, 150),
                 .centre = {700, 432}, .radius = 40,
                 .craterColour = QColor(200, 182, 138, 90),
                 .craters = {{{686, 420}, 8, 7}, {{712, 446}, 6, 5}, {{716, 418}, 4, 4}}});
    drawPerchedRaven(p, {.branchFrom = {610, 536}, .branchTo = {790, 520}, .thickness = 5,
                         .raven = {640, 446}, .scale = 0.92, .wing = QColor(16, 30, 40), .eye = QColor(230, 190, 90)});
    p.restore();
    p.strokePath(arch, QPen(brassGradient(arch.boundingRect()), 2));
}

} // namespace

QImage board()
{
    QImage img = canvas(Board::windowWidth, Board::windowHeight);
    SmoothPainter p(&img);

    // The outline is the whole window, 800×620, with corners of radius 26.
    const QPainterPath outline = roundedRect(QRectF(0, 0, 800, 620), 26);
    QRadialGradient bg(QPointF(320, 300), 560);
    bg.setColorAt(0, teal);
    bg.setColorAt(0.55, night);
    bg.setColorAt(1, nightDeep);
    p.fillPath(outline, bg);
    // Stars stay 14 pixels in from the window's edge.
    drawStars(p, QRectF(14, 14, 772, 592), 260, 20240611u, 70);
    drawTrim(p, {.size = {800, 620}, .corner = 26, .band = 3, .bandInset = 2.5, .bandCorner = 24,
                 .lineInset = 7.5, .lineCorner = 19, .lineAlpha = 110});

    drawTitle(p);
    drawCardSlots(p);
    drawRightColumn(p);
    // The title strip is drawn last, over the right column's top.
    drawTitleStrip(p);
    return img;
}

QImage litStrip(const QImage &board, Board::HoverButton control)
{
    // 232×75 is also the size of sec11.png, sec12.png and sec13.png.
    const QPoint origin = spotPoint(Board::titleStripSpot);
    QImage img = board.copy(QRect(origin, QSize(232, 75)));
    SmoothPainter p(&img);
    // Translating back by the origin lets the strip be drawn in board coordinates, with the same
    // shapes that board() uses.
    p.translate(-origin);
    const QRect zone = zoneRect(titleZone(control));
    p.setClipRect(zone); // only the lit control may differ from the board
    // The zone is narrowed by 1.5 on each side and cut to the inner plate, so the lit fill stays
    // clear of the dividers and the brass rim.
    const QPainterPath lit = stripPlateInner().intersected([&] {
        QPainterPath z;
        z.addRect(QRectF(zone).adjusted(1.5, 0, -1.5, 0));
        return z;
    }());
    const QRectF b = lit.boundingRect();
    // Close lights red with an ivory cross; minimise and the grip light brass with a navy mark.
    if (control == Board::CloseButton) {
        QLinearGradient g(b.topLeft(), b.bottomLeft());
        g.setColorAt(0, QColor(214, 70, 86));
        g.setColorAt(1, QColor(120, 14, 34));
        p.fillPath(lit, g);
        drawCloseMark(p, ivory);
    } else {
        p.fillPath(lit, brassGradient(b, true));
        if (control == Board::MinimizeButton)
            drawMinimiseMark(p, navyDeep);
        else
            drawGripMark(p, navyDeep);
    }
    return img;
}

} // namespace Pictures
