/*
 * Paints the 700 by 600 start screen: a radial teal-to-night backdrop inside a rounded outline,
 * then stars, moon and a raven on a branch, then the gold trim, title and subtitle, a fanned hand
 * of cards and a "Press Space" pill. Later steps cover earlier ones, so the hand and prompt lie
 * over the scene. Shapes and colours come from Parts and Palette, card images from cardFace and
 * cardBack.
 */
#include "pictures.h"

#include "palette.h"
#include "parts.h"

#include <QFontMetricsF>
#include <QRadialGradient>

using namespace Palette;
using namespace Parts;

namespace Pictures {

namespace {

// A fanned hand of cards, the one back in the middle on top.
void drawHand(QPainter &p)
{
    const QImage back = cardBack();
    const int faces[] = {3, 0, 6, 9};
    // Outer cards are drawn first and the middle one (k == 2) last, so the back lies on top. Each
    // card turns about (350, 664) by -26 + 13k degrees, giving -26, -13, 0, 13 and 26, and the
    // shift of (-37.5, -256) centres the 75-wide card over that pivot and lifts it well above it.
    for (int k : {0, 4, 1, 3, 2}) {
        p.save();
        p.translate(350, 664);
        p.rotate(-26 + 13 * k);
        p.translate(-37.5, -256);
        p.fillRect(QRectF(2, 3, 75, 100), QColor(0, 0, 0, 90));
        // Faces skip the middle slot: k 0 and 1 take faces[0] and faces[1], while k 3 and 4 take
        // faces[2] and faces[3], so k = 4 shows face 9.
        p.drawImage(QPointF(0, 0), k == 2 ? back : cardFace(faces[k > 2 ? k - 1 : k], 75));
        p.restore();
    }
}

// "Press Space to start", the key's name in gold.
void drawPrompt(QPainter &p)
{
    const QPainterPath pill = roundedRect(QRectF(190, 528, 320, 44), 22);
    drawPlate(p, pill, verticalGradient(pill.boundingRect(), navy, navyDeep), 2);
    const QFont pf = font(serif, 20, QFont::Normal);
    const QFont pb = font(serif, 20, QFont::Bold);
    const QString a = QStringLiteral("Press "), s = QStringLiteral("Space"), e = QStringLiteral(" to start");
    const qreal wa = QFontMetricsF(pf).horizontalAdvance(a), ws = QFontMetricsF(pb).horizontalAdvance(s),
                we = QFontMetricsF(pf).horizontalAdvance(e);
    // The three widths are added, and half of the sum is taken from 350, which is the pill's
    // centre (190 + 320 / 2).
    qreal x = 350 - (wa + ws + we) / 2;
    const qreal base = 557;
    p.setPen(ivory);
    p.setFont(pf);
    p.drawText(QPointF(x, base), a);
    QPainterPath sp;
    // "Space" becomes a path so fillGold can paint it, and it starts at the advance of "Press " in
    // the normal font.
    sp.addText(QPointF(x + wa, base), pb, s);
    fillGold(p, sp, false, 1);
    // Font and pen are set again so the tail is drawn like "Press " whatever fillGold leaves on
    // the painter.
    p.setFont(pf);
    p.setPen(ivory);
    p.drawText(QPointF(x + wa + ws, base), e);
}

} // namespace

QImage startPicture()
{
    QImage img = canvas(700, 600);
    SmoothPainter p(&img);
    const QPainterPath outline = roundedRect(QRectF(0, 0, 700, 600), 30);
    QRadialGradient bg(QPointF(350, 200), 520);
    bg.setColorAt(0, tealLight.darker(115));
    bg.setColorAt(0.45, teal.darker(110));
    bg.setColorAt(1, nightDeep);
    p.fillPath(outline, bg);
    // The clip keeps stars, moon and raven inside the rounded corners, and the restore comes
    // before the trim so the trim is not clipped.
    p.save();
    p.setClipPath(outline);
    drawStars(p, QRectF(20, 20, 660, 560), 220, 4242u, 170);
    drawMoon(p, {.glowCentre = {350, 160}, .glowRadius = 190, .glowAlpha = 110, .glowArea = QRectF(150, 0, 400, 360),
                 .light = {332, 140}, .lightRadius = 110, .lit = QColor(255, 251, 234), .edge = QColor(210, 190, 140),
                 .centre = {350, 155}, .radius = 98,
                 .craterColour = QColor(196, 178, 132, 80),
                 .craters = {{{312, 118}, 20, 16}, {{390, 196}, 16, 13}, {{402, 120}, 9, 9}, {{300, 200}, 7, 6}}});
    drawPerchedRaven(p, {.branchFrom = {150, 258}, .branchTo = {560, 236}, .thickness = 9,
                         .raven = {262, 92}, .scale = 1.96, .wing = QColor(18, 32, 44), .eye = QColor(236, 196, 96)});
    p.restore();
    drawTrim(p, {.size = {700, 600}, .corner = 30, .band = 4, .bandInset = 3, .bandCorner = 27,
                 .lineInset = 10.5, .lineCorner = 21, .lineAlpha = 120});

    fillGold(p, centredOn(textPath(QStringLiteral("Corvanel"), font(display, 96, QFont::Bold, true)),
                          QPointF(350, 318)),
             false, 3);
    p.setFont(font(serif, 19, QFont::Normal, true));
    p.setPen(QColor(236, 226, 200));
    p.drawText(QRectF(0, 360, 700, 30), Qt::AlignCenter, QStringLiteral("a memory game of fifteen pairs"));

    drawHand(p);
    drawPrompt(p);
    return img;
}

} // namespace Pictures
