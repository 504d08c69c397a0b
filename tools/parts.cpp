/*
 * Provides the drawing helpers the pictures share: text paths, gold fills, the raven, the night
 * sky and brass trims and plates. Most helpers take a painter and paint in its current
 * coordinates. drawRaven and drawStars restore the painter afterwards; the others leave their pen
 * and brush set. The raven is one fixed outline in a 100 by 100 box, placed by a transform. The
 * stars come from the seeded Lcg, so the same seed gives the same sky.
 */
#include "parts.h"

#include "palette.h"

#include <QPainterPathStroker>
#include <QRadialGradient>

using namespace Palette;

namespace Parts {

QImage canvas(int width, int height)
{
    QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QPainterPath textPath(const QString &text, const QFont &f)
{
    QPainterPath path;
    // addText puts the baseline at y 0, so most of the glyphs lie above the origin. centredOn
    // corrects for this using the bounding box.
    path.addText(0, 0, f, text);
    return path;
}

QPainterPath centredOn(const QPainterPath &path, QPointF c)
{
    return path.translated(c - path.boundingRect().center());
}

void fillGold(QPainter &p, const QPainterPath &path, bool lit, qreal shadow)
{
    // The shadow is offset by (0.8 * shadow, shadow): a shadow of 2.5 gives (2, 2.5).
    if (shadow > 0)
        p.fillPath(path.translated(shadow * 0.8, shadow), QColor(0, 0, 0, 120));
    // The gradient spans the path's own bounding box, so the brass shading runs from the top to
    // the bottom of the glyphs.
    p.fillPath(path, brassGradient(path.boundingRect(), lit));
    p.strokePath(path, QPen(lit ? QColor(150, 100, 30) : QColor(90, 62, 18, 200), 0.7));
}

QPolygonF diamond(QPointF centre, qreal halfWidth, qreal halfHeight)
{
    return QPolygonF({centre + QPointF(0, -halfHeight), centre + QPointF(halfWidth, 0),
                      centre + QPointF(0, halfHeight), centre + QPointF(-halfWidth, 0)});
}

// ---------------------------------------------------------------- raven

namespace {

// Feet near y 86 of the 100x100 box.
QPainterPath ravenPath()
{
    QPainterPath b;
    b.moveTo(3, 33);
    b.cubicTo(11, 27, 19, 21, 27, 19);
    b.cubicTo(33, 13, 43, 12, 50, 17);
    b.cubicTo(56, 22, 59, 29, 65, 35);
    b.cubicTo(74, 43, 82, 53, 88, 61);
    b.lineTo(99, 77);
    b.lineTo(93, 81);
    b.lineTo(86, 76);
    b.lineTo(84, 81);
    b.lineTo(77, 72);
    b.cubicTo(70, 71, 63, 73, 56, 73);
    b.cubicTo(44, 73, 34, 65, 30, 55);
    b.cubicTo(28, 49, 26, 45, 22, 42);
    b.cubicTo(25, 40, 21, 39, 23, 37);
    b.cubicTo(17, 37, 9, 36, 3, 33);
    b.closeSubpath();

    // The legs are open lines; stroking them 2.6 wide with round caps turns them into areas that
    // can be united with the body.
    QPainterPath legs;
    legs.moveTo(49, 71);
    legs.lineTo(47, 86);
    legs.moveTo(57, 71);
    legs.lineTo(57, 86);
    QPainterPathStroker st;
    st.setWidth(2.6);
    st.setCapStyle(Qt::RoundCap);
    b = b.united(st.createStroke(legs));
    // simplified merges the overlaps into one outline, so a fill shows no seams where the legs
    // join the body.
    return b.simplified();
}

// The slightly lighter folded wing drawn over the body.
QPainterPath ravenWing()
{
    QPainterPath w;
    w.moveTo(44, 34);
    w.cubicTo(58, 32, 74, 46, 86, 64);
    w.cubicTo(72, 62, 58, 58, 50, 52);
    w.cubicTo(44, 47, 42, 40, 44, 34);
    w.closeSubpath();
    return w;
}

void drawBranch(QPainter &p, QPointF from, QPointF to, qreal thick, const QColor &colour)
{
    QPainterPath br;
    br.moveTo(from);
    // The control point hangs 0.8 * thick below the midpoint, so the branch sags slightly.
    QPointF mid = (from + to) / 2 + QPointF(0, thick * 0.8);
    br.quadTo(mid, to);
    p.setPen(QPen(colour, thick, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(br);
    // a couple of twigs
    p.setPen(QPen(colour, thick * 0.45, Qt::SolidLine, Qt::RoundCap));
    // The twigs leave the branch at 18 and 78 percent of its length: the first angles down-left,
    // the second up-right.
    QPointF t1 = from + (to - from) * 0.18 + QPointF(0, thick * 0.3);
    p.drawLine(t1, t1 + QPointF(-thick * 2.2, thick * 2.4));
    QPointF t2 = from + (to - from) * 0.78 + QPointF(0, thick * 0.4);
    p.drawLine(t2, t2 + QPointF(thick * 2.8, -thick * 2.2));
}

} // namespace

void drawRaven(QPainter &p, QPointF at, qreal scale, bool faceRight, const QBrush &body,
               const QColor &wing, const QColor &eye)
{
    p.save();
    p.translate(at);
    // Mirroring maps box x to at.x + scale * (100 - x), so the raven occupies the same 100 * scale
    // square whichever way it faces.
    if (faceRight) {
        p.translate(100 * scale, 0);
        p.scale(-scale, scale);
    } else {
        p.scale(scale, scale);
    }
    p.setPen(Qt::NoPen);
    p.fillPath(ravenPath(), body);
    if (wing.alpha() > 0)
        p.fillPath(ravenWing(), wing);
    p.setBrush(eye);
    p.drawEllipse(QPointF(30.5, 24.5), 1.9, 1.9);
    p.restore();
}

void drawGoldRaven(QPainter &p, QPointF at, qreal scale, bool faceRight, const QColor &eye)
{
    // The gradient rectangle is in box coordinates, so the brass shading scales and mirrors with
    // the raven.
    drawRaven(p, at, scale, faceRight, QBrush(brassGradient(QRectF(0, 10, 100, 80))),
              QColor(0, 0, 0, 0), eye);
}

void drawPerchedRaven(QPainter &p, const Perch &perch)
{
    // The branch is painted first so the raven stands over it. Its coordinates are not scaled by
    // perch.scale.
    drawBranch(p, perch.branchFrom, perch.branchTo, perch.thickness, silhouette);
    drawRaven(p, perch.raven, perch.scale, false, silhouette, perch.wing, perch.eye);
}

// ---------------------------------------------------------------- night sky

void drawStars(QPainter &p, const QRectF &area, int count, quint32 seed, int maxAlpha)
{
    Lcg rnd{seed};
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // Each star takes five draws in a fixed order, so changing the count keeps the earlier
        // stars in place.
        const QPointF at(area.left() + rnd.next() * area.width(), area.top() + rnd.next() * area.height());
        // A product of two draws favours small values, so radii run from 0.5 to 1.9 and most are
        // small.
        const qreal size = 0.5 + rnd.next() * rnd.next() * 1.4;
        // Alpha runs from 30 to 100 percent of maxAlpha: 140 gives 42 to 140.
        const int a = int(maxAlpha * (0.3 + 0.7 * rnd.next()));
        p.setBrush(QColor(236, 226, 196, a));
        p.drawEllipse(at, size, size);
    }
    p.restore();
}

void drawMoon(QPainter &p, const Moon &moon)
{
    QRadialGradient glow(moon.glowCentre, moon.glowRadius);
    glow.setColorAt(0, QColor(250, 236, 190, moon.glowAlpha));
    glow.setColorAt(1, QColor(250, 236, 190, 0));
    // The glow fills only glowArea, so the glow is cut off at that rectangle's edges.
    p.fillRect(moon.glowArea, glow);
    QRadialGradient disc(moon.light, moon.lightRadius);
    disc.setColorAt(0, moon.lit);
    disc.setColorAt(0.8, QColor(240, 226, 184));
    disc.setColorAt(1, moon.edge);
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(moon.centre, moon.radius, moon.radius);
    p.setBrush(moon.craterColour);
    for (const Crater &crater : moon.craters)
        p.drawEllipse(crater.centre, crater.rx, crater.ry);
}

// ---------------------------------------------------------------- brass

void drawBrassEdge(QPainter &p, const QRectF &r, const QColor &rim)
{
    // Filling brass one pixel inside the rim colour leaves a one-pixel rim. The gradient spans the
    // full rectangle.
    p.fillRect(r, rim);
    p.fillRect(r.adjusted(1, 1, -1, -1), brassGradient(r));
}

void fillIvory(QPainter &p, const QRectF &paper)
{
    QLinearGradient g(paper.topLeft(), paper.bottomRight());
    g.setColorAt(0, ivory);
    g.setColorAt(1, ivoryShade);
    p.fillRect(paper, g);
}

void drawTrim(QPainter &p, const Trim &trim)
{
    const QRectF outline(QPointF(0, 0), trim.size);
    const auto inset = [&](qreal by) { return outline.adjusted(by, by, -by, -by); };
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(30, 20, 6), 1));
    // The half-pixel inset keeps the one-pixel dark line on the outline, and the corner shrinks by
    // the same half pixel to follow it.
    p.drawRoundedRect(inset(0.5), trim.corner - 0.5, trim.corner - 0.5);
    p.setPen(QPen(brassGradient(outline), trim.band));
    p.drawRoundedRect(inset(trim.bandInset), trim.bandCorner, trim.bandCorner);
    p.setPen(QPen(QColor(201, 162, 74, trim.lineAlpha), 1));
    p.drawRoundedRect(inset(trim.lineInset), trim.lineCorner, trim.lineCorner);
}

void drawPlate(QPainter &p, const QPainterPath &shape, const QBrush &fill, qreal rim,
               const Shadow &shadow, bool litRim)
{
    // A default Shadow has an invalid colour, so no shadow is drawn unless one is given.
    if (shadow.colour.isValid())
        p.fillPath(shape.translated(shadow.offset), shadow.colour);
    p.fillPath(shape, fill);
    // The pen is centred on the outline, so half of the rim's width lies outside the shape.
    p.strokePath(shape, QPen(brassGradient(shape.boundingRect(), litRim), rim));
}

QPainterPath roundedRect(const QRectF &r, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

} // namespace Parts
