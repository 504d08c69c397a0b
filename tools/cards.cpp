/*
 * Paints the card pictures onto opaque images 100 pixels tall, each framed by a dark rim and brass
 * edge from the shared parts. A face is ivory with a white glow behind one large shaded symbol and
 * a small symbol in two corners. The back is a navy field with a brass lattice, border and corner
 * studs around an oval medallion holding the brass raven.
 */
#include "pictures.h"

#include "palette.h"
#include "parts.h"

#include <QRadialGradient>

using namespace Palette;
using namespace Parts;

namespace Pictures {

// The symbol is centred at y 52 rather than 50, and the halo is centred at the same point so the
// glow sits behind it.
QImage cardFace(int picture, int width)
{
    QImage img(width, 100, QImage::Format_RGB32);
    SmoothPainter p(&img);
    const QRectF r(0, 0, width, 100);
    drawBrassEdge(p, r, QColor(52, 36, 12));
    const QRectF face = r.adjusted(3, 3, -3, -3);
    fillIvory(p, face);
    p.setPen(QPen(QColor(184, 146, 64, 210), 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset puts the one-pixel line on a pixel row's centre, so it draws crisp
    // instead of smeared over two rows.
    p.drawRoundedRect(r.adjusted(6.5, 6.5, -6.5, -6.5), 4, 4);

    const QPointF centre(width / 2.0, 52);
    QRadialGradient halo(centre, 30);
    halo.setColorAt(0, QColor(255, 255, 255, 190));
    halo.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(face.adjusted(4, 4, -4, -4), halo);
    drawSymbol(p, picture, centre, 22, true);

    // corner pips, the lower one upside down as on a playing card
    drawSymbol(p, picture, QPointF(14.5, 16.5), 5, false);
    // Mirrors the top pip through the card's centre: for width 75 the origin moves to (60.5,
    // 83.5). The 180 degree turn then draws the same pip upside down. Nothing is drawn afterwards,
    // so the transform is never restored.
    p.translate(width - 14.5, 100 - 16.5);
    p.rotate(180);
    drawSymbol(p, picture, QPointF(0, 0), 5, false);
    return img;
}

QImage cardBack()
{
    QImage img(75, 100, QImage::Format_RGB32);
    SmoothPainter p(&img);
    const QRectF r(0, 0, 75, 100);
    drawBrassEdge(p, r, QColor(52, 36, 12));
    const QRectF inner = r.adjusted(3, 3, -3, -3);
    QRadialGradient bg(r.center(), 60);
    bg.setColorAt(0, navy.lighter(125));
    bg.setColorAt(1, navyDeep);
    p.fillRect(inner, bg);

    // diamond lattice, centred so the back is symmetric both ways
    p.save();
    p.setClipRect(r.adjusted(7, 7, -7, -7));
    p.setPen(QPen(QColor(201, 162, 74, 80), 0.8));
    const QPointF c = r.center();
    // Offsets run from -126 to 126 in steps of 9, and each line spans 240 pixels on a diagonal.
    // This is far more than the 75 by 100 card, so the clip alone sets where the lattice ends.
    for (int k = -14; k <= 14; ++k) {
        const qreal o = k * 9.0;
        p.drawLine(QPointF(c.x() + o - 120, c.y() - 120), QPointF(c.x() + o + 120, c.y() + 120));
        p.drawLine(QPointF(c.x() + o + 120, c.y() - 120), QPointF(c.x() + o - 120, c.y() + 120));
    }
    p.restore();
    p.setPen(QPen(QColor(201, 162, 74, 220), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(6.5, 6.5, -6.5, -6.5), 3, 3);

    // corner studs
    p.setPen(Qt::NoPen);
    // The studs sit 11.5 pixels from each edge: 75 - 11.5 = 63.5 and 100 - 11.5 = 88.5.
    for (QPointF s : {QPointF(11.5, 11.5), QPointF(63.5, 11.5), QPointF(11.5, 88.5), QPointF(63.5, 88.5)}) {
        p.setBrush(brass);
        p.drawPolygon(diamond(s, 3.2, 3.2));
    }

    // medallion with the raven
    QRadialGradient mg(c + QPointF(-4, -6), 30);
    mg.setColorAt(0, teal.lighter(110));
    mg.setColorAt(1, navyDeep);
    p.setBrush(mg);
    p.setPen(QPen(brassGradient(QRectF(c.x() - 22, c.y() - 28, 44, 56)), 2.2));
    p.drawEllipse(c, 21, 27);
    p.setPen(QPen(QColor(201, 162, 74, 150), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 17.5, 23.5);
    // At scale 0.37 the raven's 100-pixel box is 37 wide, so starting it 18.5 left of centre
    // centres it horizontally.
    drawGoldRaven(p, QPointF(c.x() - 18.5, c.y() - 20), 0.37, false, navyDeep);
    return img;
}

} // namespace Pictures
