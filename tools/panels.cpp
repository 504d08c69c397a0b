/*
 * Paints three pictures: the rules panel, the score box and the win banner. The rules panel is
 * opaque, framed and on ivory, with one symbol beside each rule and the raven as a signature. The
 * score box and banner start on transparent canvases and are built from brass-rimmed plates and
 * gold text paths.
 */
#include "pictures.h"

#include "palette.h"
#include "parts.h"

#include <QRadialGradient>
#include <QStringList>

using namespace Palette;
using namespace Parts;

namespace Pictures {

// The rules, on ivory paper. The close button is drawn over its top right.
QImage helpPanel()
{
    QImage img(339, 348, QImage::Format_RGB32);
    SmoothPainter p(&img);
    const QRectF r(0, 0, 339, 348);
    drawBrassEdge(p, r, QColor(30, 20, 6));
    fillIvory(p, r.adjusted(4, 4, -4, -4));
    p.setPen(QPen(QColor(184, 146, 64), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(8.5, 8.5, -8.5, -8.5));

    // Bold italic display type with its baseline at y 40.
    p.setFont(font(display, 28, QFont::Bold, true));
    p.setPen(ink);
    p.drawText(QPointF(22, 40), QStringLiteral("How to play")); // level with the close button
    p.setPen(QPen(brass, 1.4));
    p.drawLine(QPointF(22, 58.5), QPointF(317, 58.5));

    const QStringList rules = {
        QStringLiteral("Find the pairs."),
        QStringLiteral("Click a card to turn it up, then click another."),
        QStringLiteral("A match removes both cards and scores 5."),
        QStringLiteral("Find all fifteen pairs to win (75)."),
        QStringLiteral("Drag the grip at the top right to move the window."),
    };
    p.setFont(font(serif, 16, QFont::Normal));
    qreal y = 78;
    for (int i = 0; i < rules.size(); ++i) {
        // For i = 0 to 4 this picks symbols 3, 7, 11, 0 and 4: five different symbols, all within
        // 0 to 14.
        drawSymbol(p, (i * 4 + 3) % 15, QPointF(31, y + 10), 6, false);
        const QRectF box(46, y, 272, 60);
        QRectF used;
        p.setPen(ink);
        // Each rule wraps inside a 272-wide box, and the used rectangle returns the height
        // actually taken. Adding that height plus 14 to y keeps a rule that wraps onto two lines
        // from overlapping the next one.
        p.drawText(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, rules[i], &used);
        y += used.height() + 14;
    }

    // signature: the raven, bottom right
    drawRaven(p, QPointF(262, 290), 0.5, false, QColor(34, 40, 58), QColor(0, 0, 0, 0), brass);
    p.setPen(QPen(QColor(120, 86, 30), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(250, 333.5), QPointF(318, 332.5));
    return img;
}

// "SCORE" and a light field where the game writes the digits in black.
QImage scoreBox()
{
    // Inset by one pixel so the 2-wide rim, centred on the outline, stays inside the 170 by 60
    // canvas.
    QImage img = canvas(170, 60);
    SmoothPainter p(&img);
    const QPainterPath box = roundedRect(QRectF(1, 1, 168, 58), 14);
    drawPlate(p, box, verticalGradient(box.boundingRect(), navy, navyDeep), 2);

    QFont spaced = font(serif, 16, QFont::Bold);
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    // Centred at x 55, in the space left of the digit field, which begins at x 104.
    fillGold(p, centredOn(textPath(QStringLiteral("SCORE"), spaced), QPointF(55, 30)), false, 1);

    const QPainterPath field = roundedRect(QRectF(104, 8, 62, 41), 8);
    p.fillPath(field, verticalGradient(field.boundingRect(), ivoryShade.darker(106), ivory));
    p.save();
    // The clip keeps the 3-pixel dark band along the field's top inside its rounded corners,
    // giving the field a sunken look. The rim is stroked after restore so it covers the band's
    // ends.
    p.setClipPath(field);
    p.setPen(QPen(QColor(80, 56, 20, 60), 3));
    p.drawLine(QPointF(104, 9.5), QPointF(166, 9.5));
    p.restore();
    p.strokePath(field, QPen(brassDark, 1.2));
    return img;
}

// "Well done!" on a starry plaque between two ravens, over red ribbon tails.
QImage winBanner()
{
    QImage img = canvas(500, 150);
    SmoothPainter p(&img);

    const QColor ribbon(ruby), fold(ruby.darker(170));
    // Side 1 is mirrored by x -> 500 - x, so the ribbon point at x 2 lands at x 498. The ribbons
    // are painted before the plaque, which then covers their inner ends between x 44 and 62.
    for (int side = 0; side < 2; ++side) {
        p.save();
        if (side == 1) {
            p.translate(500, 0);
            p.scale(-1, 1);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(fold);
        // The fold lies below y 106, so the ribbon body painted next does not cover it.
        p.drawPolygon(QPolygonF({{40, 106}, {62, 106}, {62, 124}}));
        p.setBrush(verticalGradient(QRectF(0, 50, 60, 70), ribbon.lighter(125), ribbon.darker(115)));
        p.drawPolygon(QPolygonF({{2, 50}, {62, 50}, {62, 106}, {2, 106}, {20, 78}}));
        p.setPen(QPen(QColor(201, 162, 74, 160), 1));
        p.drawLine(QPointF(8, 54.5), QPointF(60, 54.5));
        p.drawLine(QPointF(8, 101.5), QPointF(60, 101.5));
        p.restore();
    }

    const QPainterPath plaque = roundedRect(QRectF(44, 8, 412, 132), 22);
    QRadialGradient bg(QPointF(250, 50), 260);
    bg.setColorAt(0, tealLight);
    bg.setColorAt(0.5, teal);
    bg.setColorAt(1, navyDeep);
    // A dark copy 3 pixels lower shows as a shadow under the plaque's bottom edge.
    p.fillPath(plaque.translated(0, 3), QColor(0, 0, 0, 110));
    p.fillPath(plaque, bg);
    p.save();
    p.setClipPath(plaque);
    // Stars come from seed 9, so every run places them alike, and the clip keeps them within the
    // plaque's rounded outline.
    drawStars(p, plaque.boundingRect(), 50, 9u, 140);
    p.restore();
    p.strokePath(plaque, QPen(brassGradient(plaque.boundingRect()), 3.5));
    p.strokePath(roundedRect(QRectF(53, 17, 394, 114), 16), QPen(QColor(201, 162, 74, 140), 1));

    fillGold(p, centredOn(textPath(QStringLiteral("Well done!"), font(display, 54, QFont::Bold, true)),
                          QPointF(250, 62)),
             false, 2.5);
    p.setFont(font(serif, 19, QFont::Normal, true));
    p.setPen(ivory);
    p.drawText(QRectF(60, 92, 380, 30), Qt::AlignCenter, QStringLiteral("All fifteen pairs found"));

    // At scale 0.42 each raven is 42 wide, spanning x 62 to 104 and 396 to 438, which mirror each
    // other about x 250. The left raven faces right, toward the text.
    drawGoldRaven(p, QPointF(62, 26), 0.42, true, navyDeep);
    drawGoldRaven(p, QPointF(396, 26), 0.42, false, navyDeep);
    return img;
}

} // namespace Pictures
