#ifndef PALETTE_H
#define PALETTE_H

// Night sky, brass and ivory: the whole game is drawn from these.

#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QString>

namespace Palette {

const QColor nightDeep(5, 14, 24);
const QColor night(9, 30, 43);
const QColor teal(17, 62, 74);
const QColor tealLight(33, 100, 110);
const QColor navy(18, 36, 74);
const QColor navyDeep(8, 17, 38);
const QColor brass(201, 162, 74);
const QColor brassLight(246, 223, 152);
const QColor brassDark(120, 86, 30);
const QColor ivory(250, 244, 227);
const QColor ivoryShade(233, 221, 190);
const QColor ink(22, 30, 54);
const QColor ruby(152, 24, 46);
// The raven and its branch against the moon.
const QColor silhouette(4, 10, 16);

const QString serif = QStringLiteral("DejaVu Serif");
const QString display = QStringLiteral("Liberation Serif");

// A font of the given family; a family that does not resolve is remembered,
// so that no picture is written with a stand-in font.
QFont font(const QString &family, int px, QFont::Weight weight, bool italic = false);
bool allFontsResolved();

inline QLinearGradient brassGradient(const QRectF &r, bool lit = false)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    if (lit) {
        g.setColorAt(0, QColor(255, 246, 210));
        g.setColorAt(0.5, QColor(250, 214, 120));
        g.setColorAt(1, QColor(196, 146, 52));
    } else {
        g.setColorAt(0, brassLight);
        g.setColorAt(0.45, brass);
        g.setColorAt(0.6, brass.darker(112));
        g.setColorAt(1, brassDark);
    }
    return g;
}

inline QLinearGradient verticalGradient(const QRectF &r, const QColor &top, const QColor &bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

} // namespace Palette

#endif
