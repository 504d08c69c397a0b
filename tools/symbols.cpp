/*
 * Builds fifteen card symbols as vector paths in a unit space and paints them at any centre and
 * radius. symbolPath picks a silhouette by index from small path helpers, joining pieces by union
 * and subtraction. symbolColour gives each index its colour. drawSymbol scales the unit path by
 * the radius, moves it to the centre, and fills it either flat or with a shadow, gradient, gleam
 * and outline. A negative index draws the club shape in ruby, because the shape falls to the
 * default case while the colour index is clamped to 0.
 */
#include "parts.h"

#include <QLinearGradient>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QTransform>
#include <QtMath>

namespace Parts {

namespace {

// Closing the subpath joins the last point back to the first, so the stroke in drawSymbol runs
// round the whole outline.
QPainterPath polygonPath(const QList<QPointF> &pts)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(pts));
    path.closeSubpath();
    return path;
}

// Places n points evenly on a circle of radius r, the first at startDeg. With y down, -90 puts a
// vertex straight up.
QPainterPath regular(int n, qreal r, qreal startDeg)
{
    QList<QPointF> pts;
    for (int i = 0; i < n; ++i) {
        qreal a = qDegreesToRadians(startDeg + 360.0 * i / n);
        pts << QPointF(r * qCos(a), r * qSin(a));
    }
    return polygonPath(pts);
}

QPainterPath circleAt(qreal x, qreal y, qreal r)
{
    QPainterPath path;
    path.addEllipse(QPointF(x, y), r, r);
    return path;
}

QPainterPath rectPath(qreal x, qreal y, qreal w, qreal h, qreal radius = 0)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
    return path;
}

// Fifteen symbols, each a different silhouette so shape alone tells them apart.
// Unit space: about [-1, 1] on both axes, y down.
QPainterPath symbolPath(int i)
{
    switch (i) {
    case 0:  // circle
        return circleAt(0, 0, 0.82);
    case 1:  // square
        return rectPath(-0.72, -0.72, 1.44, 1.44, 0.12);
    case 2:  // triangle
        return polygonPath({{0, -0.88}, {0.92, 0.72}, {-0.92, 0.72}});
    case 3: {  // five-pointed star
        QList<QPointF> pts;
        // Ten points, 36 degrees apart from -90, alternate between radius 1.0 on even k and 0.42
        // on odd k, giving five tips with the first pointing up. The whole star then sits 0.08
        // lower.
        for (int k = 0; k < 10; ++k) {
            qreal r = (k % 2) ? 0.42 : 1.0;
            qreal a = qDegreesToRadians(-90.0 + 36.0 * k);
            pts << QPointF(r * qCos(a), 0.08 + r * qSin(a));
        }
        return polygonPath(pts);
    }
    case 4: {  // heart
        QPainterPath h;
        // Two mirrored cubics run from the bottom tip (0, 0.86) up to the notch (0, -0.46) and
        // back down.
        h.moveTo(0, 0.86);
        h.cubicTo(-1.25, 0.02, -0.78, -1.0, 0, -0.46);
        h.cubicTo(0.78, -1.0, 1.25, 0.02, 0, 0.86);
        h.closeSubpath();
        return h;
    }
    case 5:  // diamond
        return polygonPath({{0, -0.98}, {0.66, 0}, {0, 0.98}, {-0.66, 0}});
    case 6:  // crescent moon
        // Taking away a smaller circle set right and up leaves a crescent that opens to the upper
        // right.
        return circleAt(0, 0, 0.86).subtracted(circleAt(0.42, -0.16, 0.72));
    case 7:  // hexagon
        return regular(6, 0.86, -90);
    case 8: {  // cross
        QPainterPath c = rectPath(-0.26, -0.9, 0.52, 1.8, 0.06);
        // simplified merges the two overlapping bars into a single outline, so the stroke traces
        // only the outside.
        return c.united(rectPath(-0.9, -0.26, 1.8, 0.52, 0.06)).simplified();
    }
    case 9: {  // drop
        QPainterPath d;
        d.moveTo(0, -0.98);
        d.cubicTo(0.3, -0.52, 0.7, -0.1, 0.7, 0.3);
        d.cubicTo(0.7, 0.7, 0.38, 0.96, 0, 0.96);
        d.cubicTo(-0.38, 0.96, -0.7, 0.7, -0.7, 0.3);
        d.cubicTo(-0.7, -0.1, -0.3, -0.52, 0, -0.98);
        d.closeSubpath();
        return d;
    }
    case 10:  // lightning bolt
        return polygonPath({{0.12, -1.0}, {-0.58, 0.12}, {-0.06, 0.12}, {-0.3, 1.0},
                            {0.6, -0.18}, {0.06, -0.18}, {0.44, -1.0}});
    case 11: {  // leaf with its stem
        QPainterPath l;
        l.moveTo(0, -0.98);
        l.cubicTo(0.78, -0.5, 0.74, 0.42, 0, 0.72);
        l.cubicTo(-0.74, 0.42, -0.78, -0.5, 0, -0.98);
        l.closeSubpath();
        // The stroker turns the curved stem line into a filled band 0.12 wide, which can then be
        // united with the blade.
        QPainterPathStroker st;
        st.setWidth(0.12);
        st.setCapStyle(Qt::RoundCap);
        QPainterPath stem;
        stem.moveTo(0, 0.5);
        stem.quadTo(0.02, 0.8, -0.12, 0.98);
        l = l.united(st.createStroke(stem)).simplified();
        // With y down, rotating by 28 degrees tilts the whole leaf clockwise.
        return QTransform().rotate(28).map(l);
    }
    case 12: {  // sun: disc and eight rays
        QPainterPath s = circleAt(0, 0, 0.46);
        // Each ray is a four-point shape. Its base corners sit at radius 0.56, 0.16 radians either
        // side of the ray angle, and its tip is at 0.98. The fourth point, at 0.4, lies inside the
        // 0.46 disc, so each ray joins the disc. Starting at 22.5 degrees sets the rays between
        // the axes.
        for (int k = 0; k < 8; ++k) {
            qreal a = qDegreesToRadians(22.5 + 45.0 * k);
            qreal b = 0.16;
            QPointF tip(0.98 * qCos(a), 0.98 * qSin(a));
            QPointF l(0.56 * qCos(a - b), 0.56 * qSin(a - b));
            QPointF r(0.56 * qCos(a + b), 0.56 * qSin(a + b));
            s = s.united(polygonPath({l, tip, r, QPointF(0.4 * qCos(a), 0.4 * qSin(a))}));
        }
        return s.simplified();
    }
    case 13: {  // key
        // The bow is a ring, radius 0.38 less a 0.17 hole. The shaft runs from y -0.22 to 0.96,
        // and two teeth of different lengths stick out to its right.
        QPainterPath k = circleAt(0, -0.56, 0.38).subtracted(circleAt(0, -0.56, 0.17));
        k = k.united(rectPath(-0.11, -0.22, 0.22, 1.18, 0.04));
        k = k.united(rectPath(0.05, 0.5, 0.34, 0.14));
        k = k.united(rectPath(0.05, 0.76, 0.26, 0.14));
        return k.simplified();
    }
    case 14:  // club
    // Every index other than 0 to 13 lands here and draws the club.
    default: {
        QPainterPath c = circleAt(0, -0.48, 0.34);
        c = c.united(circleAt(-0.44, 0.1, 0.34));
        c = c.united(circleAt(0.44, 0.1, 0.34));
        c = c.united(circleAt(0, 0.0, 0.2));
        c = c.united(polygonPath({{0, 0.05}, {0.26, 0.94}, {-0.26, 0.94}}));
        return c.simplified();
    }
    }
}

// Jewel tones; lightness varies as much as hue so no two pairs rely on colour alone.
QColor symbolColour(int i)
{
    static const QColor colours[15] = {
        QColor(196, 24, 48),    // circle: ruby
        QColor(28, 72, 176),    // square: sapphire
        QColor(16, 138, 78),    // triangle: emerald
        QColor(236, 170, 22),   // star: topaz
        QColor(226, 88, 140),   // heart: rose quartz
        QColor(112, 48, 168),   // diamond: amethyst
        QColor(84, 150, 222),   // crescent: moonstone blue
        QColor(14, 132, 136),   // hexagon: teal
        QColor(124, 18, 40),    // cross: garnet
        QColor(40, 182, 214),   // drop: aquamarine
        QColor(238, 114, 24),   // bolt: amber
        QColor(110, 170, 40),   // leaf: peridot
        QColor(246, 196, 40),   // sun: citrine
        QColor(138, 88, 36),    // key: bronze
        QColor(38, 38, 52),     // club: onyx
    };
    // qBound clamps the index, so -3 gives ruby and 20 gives onyx.
    return colours[qBound(0, i, 14)];
}

} // namespace

// The unit shape spans about -1 to 1, so r acts as a half-size: with r = 30 the circle symbol is
// about 49 pixels across (0.82 x 30 x 2).
void drawSymbol(QPainter &p, int i, QPointF c, qreal r, bool jewelled)
{
    QTransform t;
    t.translate(c.x(), c.y());
    t.scale(r, r);
    const QPainterPath path = t.map(symbolPath(i));
    const QColor col = symbolColour(i);
    p.save();
    p.setPen(Qt::NoPen);
    if (!jewelled) {
        p.fillPath(path, col);
        p.restore();
        return;
    }
    // The shadow is the same path shifted down and right by 5% and 8% of r in translucent brown,
    // painted first so the symbol covers most of it.
    p.fillPath(path.translated(r * 0.05, r * 0.08), QColor(80, 56, 20, 70));
    const QRectF b = path.boundingRect();
    // The gradient runs along the bounding box diagonal, from lighter at top left to darker at
    // bottom right.
    QLinearGradient g(b.topLeft(), b.bottomRight());
    g.setColorAt(0, col.lighter(150));
    g.setColorAt(0.45, col);
    g.setColorAt(1, col.darker(150));
    p.fillPath(path, g);
    // a soft gleam across the upper half
    p.setClipPath(path);
    // The gleam is centred up and left of the symbol centre with radius 0.9r, and it fades to
    // clear. The clip means filling the whole bounding box paints only inside the shape.
    QRadialGradient gleam(QPointF(c.x() - r * 0.35, c.y() - r * 0.5), r * 0.9);
    gleam.setColorAt(0, QColor(255, 255, 255, 120));
    gleam.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(b, gleam);
    // Clipping is turned off first, because otherwise the outer half of the outline stroke would
    // be cut away.
    p.setClipping(false);
    // The outline width is 5.5% of r, but never under 1: r = 40 gives 2.2.
    p.strokePath(path, QPen(col.darker(210), qMax(1.0, r * 0.055), Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
    p.restore();
}

} // namespace Parts
