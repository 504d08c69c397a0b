#include "pictures.h"

#include "boardgeometry.h"
#include "palette.h"
#include "parts.h"

#include <QRadialGradient>

using namespace Palette;
using namespace Parts;

namespace Pictures {

// The round "?" that opens the rules. Its ring fills the circle that answers
// the pointer. That circle is taken over whole pixels, and pixel (x, y) covers
// the square from (x, y) to (x + 1, y + 1); so the disc is centred on the
// middle of the centre pixel and falls short of the circle by a little more
// than half a pixel's diagonal, which leaves every pixel outside it clear.
QImage helpButton(bool lit)
{
    QImage img = canvas(150, 150);
    SmoothPainter p(&img);
    const QPointF c(Board::helpCentreX - Board::helpButtonSpot.x + 0.5,
                    Board::helpCentreY - Board::helpButtonSpot.y + 0.5);
    const qreal R = Board::helpRadius - 0.75;
    const QRectF box(c.x() - R, c.y() - R, 2 * R, 2 * R);

    QLinearGradient ring(box.topLeft(), box.bottomRight());
    ring.setColorAt(0, lit ? QColor(255, 244, 200) : brassLight);
    ring.setColorAt(0.5, lit ? QColor(240, 196, 96) : brass);
    ring.setColorAt(1, lit ? QColor(176, 124, 40) : brassDark);
    p.setPen(Qt::NoPen);
    p.setBrush(ring);
    p.drawEllipse(c, R, R);
    p.setBrush(QColor(40, 26, 6, 200));
    p.drawEllipse(c, R - 7, R - 7);

    QRadialGradient face(c + QPointF(-14, -20), R);
    if (lit) {
        face.setColorAt(0, QColor(70, 160, 164));
        face.setColorAt(0.6, tealLight);
        face.setColorAt(1, teal);
    } else {
        face.setColorAt(0, tealLight);
        face.setColorAt(0.6, teal);
        face.setColorAt(1, navyDeep);
    }
    p.setBrush(face);
    p.drawEllipse(c, R - 8, R - 8);
    if (lit) {
        QRadialGradient halo(c, R - 8);
        halo.setColorAt(0, QColor(255, 230, 150, 110));
        halo.setColorAt(1, QColor(255, 230, 150, 0));
        p.setBrush(halo);
        p.drawEllipse(c, R - 8, R - 8);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(201, 162, 74, lit ? 230 : 150), 1.2));
    p.drawEllipse(c, R - 15, R - 15);

    // glassy highlight on the upper face
    QPainterPath shine;
    shine.addEllipse(QRectF(c.x() - 40, c.y() - 56, 80, 46));
    QLinearGradient sg(QPointF(0, c.y() - 56), QPointF(0, c.y() - 10));
    sg.setColorAt(0, QColor(255, 255, 255, lit ? 80 : 55));
    sg.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillPath(shine, sg);

    const QFont qf = font(serif, 86, QFont::Bold);
    const QPainterPath q = centredOn(textPath(QStringLiteral("?"), qf), c + QPointF(0, 1));
    fillGold(p, q, lit, 2.5);
    return img;
}

// The help panel's "Close". The zone that answers the pointer ends at the
// picture's row 40, so the button, its rim and its shadow end above it.
QImage helpClose(bool lit)
{
    QImage img = canvas(100, 50);
    SmoothPainter p(&img);
    const QPainterPath b = roundedRect(QRectF(3, 3, 94, 34), 14);
    const QBrush fill = lit ? QBrush(brassGradient(b.boundingRect(), true))
                            : QBrush(verticalGradient(b.boundingRect(), navy.lighter(120), navyDeep));
    drawPlate(p, b, fill, 2, {QPointF(0, 2), QColor(40, 26, 6, 80)});
    const QFont f = font(serif, 18, QFont::Bold);
    const QPainterPath t = centredOn(textPath(QStringLiteral("Close"), f), QPointF(50, 20));
    if (lit)
        p.fillPath(t, navyDeep);
    else
        fillGold(p, t, false, 1);
    return img;
}

// The win screen's "New game". Only its left 401 columns answer the pointer,
// so the rest of the picture stays clear.
QImage newGameButton(bool lit)
{
    QImage img = canvas(500, 200);
    SmoothPainter p(&img);
    p.setClipRect(QRect(0, 0, 401, 200));

    const QPainterPath b = roundedRect(QRectF(14, 34, 372, 132), 34);
    if (lit)
        p.fillPath(roundedRect(QRectF(4, 24, 392, 152), 44), QColor(250, 214, 120, 70));
    QRadialGradient bg(QPointF(200, 60), 230);
    if (lit) {
        bg.setColorAt(0, QColor(255, 240, 190));
        bg.setColorAt(0.55, QColor(236, 192, 92));
        bg.setColorAt(1, QColor(170, 118, 36));
    } else {
        bg.setColorAt(0, tealLight);
        bg.setColorAt(0.55, teal);
        bg.setColorAt(1, navyDeep);
    }
    drawPlate(p, b, bg, 4, {QPointF(0, 4), QColor(0, 0, 0, 120)}, lit);
    p.strokePath(roundedRect(QRectF(24, 44, 352, 112), 26),
                 QPen(lit ? QColor(120, 80, 20, 150) : QColor(201, 162, 74, 130), 1.2));

    const QFont f = font(display, 58, QFont::Bold, true);
    const QPainterPath t = centredOn(textPath(QStringLiteral("New game"), f), QPointF(200, 100));
    if (lit) {
        p.fillPath(t.translated(1, 2), QColor(255, 250, 230, 140));
        p.fillPath(t, navyDeep);
    } else {
        fillGold(p, t, false, 2.5);
    }
    return img;
}

} // namespace Pictures
