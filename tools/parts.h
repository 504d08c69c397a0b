#ifndef PARTS_H
#define PARTS_H

// The pieces the game's pictures are put together from: the raven, the moon,
// the star field, brass trim and raised plates, and the card symbols.

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>

namespace Parts {

// A transparent picture to paint on, premultiplied as QPainter prefers.
QImage canvas(int width, int height);

// A painter with antialiased shapes and text and smoothly scaled pictures.
class SmoothPainter : public QPainter
{
public:
    explicit SmoothPainter(QImage *image) : QPainter(image)
    {
        setRenderHint(Antialiasing);
        setRenderHint(TextAntialiasing);
        setRenderHint(SmoothPixmapTransform);
    }
};

// Tiny deterministic generator so every run writes byte-identical files.
struct Lcg {
    quint32 s;
    double next()
    {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / double(1 << 24);
    }
};

QPainterPath textPath(const QString &text, const QFont &f);
// The path moved so that its bounding box is centred on c.
QPainterPath centredOn(const QPainterPath &path, QPointF c);
void fillGold(QPainter &p, const QPainterPath &path, bool lit = false, qreal shadow = 1.5);

// Corners top, right, bottom, left.
QPolygonF diamond(QPointF centre, qreal halfWidth, qreal halfHeight);

// ---- the raven

// A perched raven facing left in a 100x100 box at 'at', scaled, mirrored to
// face right if asked; the wing is left out when its colour is transparent.
void drawRaven(QPainter &p, QPointF at, qreal scale, bool faceRight, const QBrush &body,
               const QColor &wing, const QColor &eye);
// The brass raven of the medallions, the title and the banner.
void drawGoldRaven(QPainter &p, QPointF at, qreal scale, bool faceRight, const QColor &eye);

// The raven in silhouette on its branch, against the moon.
struct Perch {
    QPointF branchFrom, branchTo;
    qreal thickness;
    QPointF raven;
    qreal scale;
    QColor wing, eye;
};
void drawPerchedRaven(QPainter &p, const Perch &perch);

// ---- the night sky

void drawStars(QPainter &p, const QRectF &area, int count, quint32 seed, int maxAlpha);

struct Crater {
    QPointF centre;
    qreal rx, ry;
};

// The moon's glow over 'glowArea', then its disc, lit from 'light', and its craters.
struct Moon {
    QPointF glowCentre;
    qreal glowRadius;
    int glowAlpha;
    QRectF glowArea;
    QPointF light;
    qreal lightRadius;
    QColor lit, edge;
    QPointF centre;
    qreal radius;
    QColor craterColour;
    QList<Crater> craters;
};
void drawMoon(QPainter &p, const Moon &moon);

// ---- brass

// The rim of a rectangular picture: a dark line, brass inside it.
void drawBrassEdge(QPainter &p, const QRectF &r, const QColor &rim);
// Ivory paper, shaded from top left to bottom right.
void fillIvory(QPainter &p, const QRectF &paper);

// The trim along a shaped picture's rounded outline: a dark rim on the
// outline, a brass band inside it and a fine brass line further in.
struct Trim {
    QSizeF size;
    qreal corner;
    qreal band, bandInset, bandCorner;
    qreal lineInset, lineCorner;
    int lineAlpha;
};
void drawTrim(QPainter &p, const Trim &trim);

// A raised plate: its drop shadow (none when the colour is left invalid),
// its fill and its brass rim.
struct Shadow {
    QPointF offset;
    QColor colour;
};
void drawPlate(QPainter &p, const QPainterPath &shape, const QBrush &fill, qreal rim,
               const Shadow &shadow = {}, bool litRim = false);
QPainterPath roundedRect(const QRectF &r, qreal radius);

// ---- the fifteen card symbols

// Symbol i centred at c with radius r; jewelled adds the shading of a card's big symbol.
void drawSymbol(QPainter &p, int i, QPointF c, qreal r, bool jewelled);

} // namespace Parts

#endif
