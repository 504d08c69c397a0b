// Draws every picture Corvanel shows, so the art can be re-made from source.
// Usage: makepictures [output-directory]   (default: the img/ beside tools/)

#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QTransform>
#include <QtMath>

#include <cstdio>

#ifndef MAKEPICTURES_DEFAULT_DIR
#define MAKEPICTURES_DEFAULT_DIR "img"
#endif

namespace {

// Night sky, brass and ivory: the whole game is drawn from these.
const QColor kNightDeep(5, 14, 24);
const QColor kNight(9, 30, 43);
const QColor kTeal(17, 62, 74);
const QColor kTealLight(33, 100, 110);
const QColor kNavy(18, 36, 74);
const QColor kNavyDeep(8, 17, 38);
const QColor kBrass(201, 162, 74);
const QColor kBrassLight(246, 223, 152);
const QColor kBrassDark(120, 86, 30);
const QColor kIvory(250, 244, 227);
const QColor kIvoryShade(233, 221, 190);
const QColor kInk(22, 30, 54);
const QColor kRuby(152, 24, 46);

const QString kSerif = QStringLiteral("DejaVu Serif");
const QString kDisplay = QStringLiteral("Liberation Serif");

bool g_fontsOk = true;

// Window geometry the pictures must agree with.
const QRect kMinimiseZone(575, 15, 66, 41);  // x 575..640, y 15..55
const QRect kDragZone(640, 15, 71, 41);      // x 640..710
const QRect kCloseZone(710, 15, 66, 41);     // x 710..775
const QPoint kStripOrigin(568, 0);
const QSize kStripSize(232, 75);
const QPointF kHelpCentre(70, 80);  // inside the help-button picture
const qreal kHelpRadius = 70;

QRect cardRect(int c, int r) { return QRect(30 + 100 * c, 50 + 110 * r, 75, 100); }

QFont makeFont(const QString &family, int px, QFont::Weight weight, bool italic = false) {
    QFont f(family);
    f.setPixelSize(px);
    f.setWeight(weight);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    const QString got = QFontInfo(f).family();
    if (got != family) {
        std::fprintf(stderr, "font \"%s\" resolved to \"%s\"\n", qPrintable(family), qPrintable(got));
        g_fontsOk = false;
    }
    return f;
}

void smooth(QPainter &p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QLinearGradient brassGradient(const QRectF &r, bool lit = false) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    if (lit) {
        g.setColorAt(0, QColor(255, 246, 210));
        g.setColorAt(0.5, QColor(250, 214, 120));
        g.setColorAt(1, QColor(196, 146, 52));
    } else {
        g.setColorAt(0, kBrassLight);
        g.setColorAt(0.45, kBrass);
        g.setColorAt(0.6, kBrass.darker(112));
        g.setColorAt(1, kBrassDark);
    }
    return g;
}

QLinearGradient verticalGradient(const QRectF &r, const QColor &top, const QColor &bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

// Tiny deterministic generator so every run writes byte-identical files.
struct Lcg {
    quint32 s;
    double next() {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / double(1 << 24);
    }
};

QPainterPath textPath(const QString &text, const QFont &f) {
    QPainterPath path;
    path.addText(0, 0, f, text);
    return path;
}

// Places a path so that its bounding box is centred on c.
QPainterPath centredOn(const QPainterPath &path, QPointF c) {
    return path.translated(c - path.boundingRect().center());
}

void fillGold(QPainter &p, const QPainterPath &path, bool lit = false, qreal shadow = 1.5) {
    if (shadow > 0)
        p.fillPath(path.translated(shadow * 0.8, shadow), QColor(0, 0, 0, 120));
    p.fillPath(path, brassGradient(path.boundingRect(), lit));
    p.strokePath(path, QPen(lit ? QColor(150, 100, 30) : QColor(90, 62, 18, 200), 0.7));
}

// ---------------------------------------------------------------- raven

// A perched raven facing left, in a 100x100 box (feet near y 86).
QPainterPath ravenPath() {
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

    QPainterPath legs;
    legs.moveTo(49, 71);
    legs.lineTo(47, 86);
    legs.moveTo(57, 71);
    legs.lineTo(57, 86);
    QPainterPathStroker st;
    st.setWidth(2.6);
    st.setCapStyle(Qt::RoundCap);
    b = b.united(st.createStroke(legs));
    return b.simplified();
}

// The slightly lighter folded wing drawn over the body.
QPainterPath ravenWing() {
    QPainterPath w;
    w.moveTo(44, 34);
    w.cubicTo(58, 32, 74, 46, 86, 64);
    w.cubicTo(72, 62, 58, 58, 50, 52);
    w.cubicTo(44, 47, 42, 40, 44, 34);
    w.closeSubpath();
    return w;
}

// Draws the raven into box (top-left, scale), mirrored to face right if asked.
void drawRaven(QPainter &p, QPointF at, qreal scale, bool faceRight, const QBrush &body,
               const QColor &wing, const QColor &eye) {
    p.save();
    p.translate(at);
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

void drawBranch(QPainter &p, QPointF from, QPointF to, qreal thick, const QColor &colour) {
    QPainterPath br;
    br.moveTo(from);
    QPointF mid = (from + to) / 2 + QPointF(0, thick * 0.8);
    br.quadTo(mid, to);
    p.setPen(QPen(colour, thick, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(br);
    // a couple of twigs
    p.setPen(QPen(colour, thick * 0.45, Qt::SolidLine, Qt::RoundCap));
    QPointF t1 = from + (to - from) * 0.18 + QPointF(0, thick * 0.3);
    p.drawLine(t1, t1 + QPointF(-thick * 2.2, thick * 2.4));
    QPointF t2 = from + (to - from) * 0.78 + QPointF(0, thick * 0.4);
    p.drawLine(t2, t2 + QPointF(thick * 2.8, -thick * 2.2));
}

// ---------------------------------------------------------------- card symbols

QPainterPath polygonPath(const QList<QPointF> &pts) {
    QPainterPath path;
    path.addPolygon(QPolygonF(pts));
    path.closeSubpath();
    return path;
}

QPainterPath regular(int n, qreal r, qreal startDeg) {
    QList<QPointF> pts;
    for (int i = 0; i < n; ++i) {
        qreal a = qDegreesToRadians(startDeg + 360.0 * i / n);
        pts << QPointF(r * qCos(a), r * qSin(a));
    }
    return polygonPath(pts);
}

QPainterPath circleAt(qreal x, qreal y, qreal r) {
    QPainterPath path;
    path.addEllipse(QPointF(x, y), r, r);
    return path;
}

QPainterPath rectPath(qreal x, qreal y, qreal w, qreal h, qreal radius = 0) {
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
    return path;
}

// Fifteen symbols, each a different silhouette so shape alone tells them apart.
// Unit space: about [-1, 1] on both axes, y down.
QPainterPath symbolPath(int i) {
    switch (i) {
    case 0:  // circle
        return circleAt(0, 0, 0.82);
    case 1:  // square
        return rectPath(-0.72, -0.72, 1.44, 1.44, 0.12);
    case 2:  // triangle
        return polygonPath({{0, -0.88}, {0.92, 0.72}, {-0.92, 0.72}});
    case 3: {  // five-pointed star
        QList<QPointF> pts;
        for (int k = 0; k < 10; ++k) {
            qreal r = (k % 2) ? 0.42 : 1.0;
            qreal a = qDegreesToRadians(-90.0 + 36.0 * k);
            pts << QPointF(r * qCos(a), 0.08 + r * qSin(a));
        }
        return polygonPath(pts);
    }
    case 4: {  // heart
        QPainterPath h;
        h.moveTo(0, 0.86);
        h.cubicTo(-1.25, 0.02, -0.78, -1.0, 0, -0.46);
        h.cubicTo(0.78, -1.0, 1.25, 0.02, 0, 0.86);
        h.closeSubpath();
        return h;
    }
    case 5:  // diamond
        return polygonPath({{0, -0.98}, {0.66, 0}, {0, 0.98}, {-0.66, 0}});
    case 6:  // crescent moon
        return circleAt(0, 0, 0.86).subtracted(circleAt(0.42, -0.16, 0.72));
    case 7:  // hexagon
        return regular(6, 0.86, -90);
    case 8: {  // cross
        QPainterPath c = rectPath(-0.26, -0.9, 0.52, 1.8, 0.06);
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
        QPainterPathStroker st;
        st.setWidth(0.12);
        st.setCapStyle(Qt::RoundCap);
        QPainterPath stem;
        stem.moveTo(0, 0.5);
        stem.quadTo(0.02, 0.8, -0.12, 0.98);
        l = l.united(st.createStroke(stem)).simplified();
        return QTransform().rotate(28).map(l);
    }
    case 12: {  // sun: disc and eight rays
        QPainterPath s = circleAt(0, 0, 0.46);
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
        QPainterPath k = circleAt(0, -0.56, 0.38).subtracted(circleAt(0, -0.56, 0.17));
        k = k.united(rectPath(-0.11, -0.22, 0.22, 1.18, 0.04));
        k = k.united(rectPath(0.05, 0.5, 0.34, 0.14));
        k = k.united(rectPath(0.05, 0.76, 0.26, 0.14));
        return k.simplified();
    }
    case 14:  // club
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
QColor symbolColour(int i) {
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
    return colours[qBound(0, i, 14)];
}

// One symbol centred at c, radius r; jewelled = shading for the big centre symbol.
void drawSymbol(QPainter &p, int i, QPointF c, qreal r, bool jewelled) {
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
    p.fillPath(path.translated(r * 0.05, r * 0.08), QColor(80, 56, 20, 70));
    const QRectF b = path.boundingRect();
    QLinearGradient g(b.topLeft(), b.bottomRight());
    g.setColorAt(0, col.lighter(150));
    g.setColorAt(0.45, col);
    g.setColorAt(1, col.darker(150));
    p.fillPath(path, g);
    // a soft gleam across the upper half
    p.setClipPath(path);
    QRadialGradient gleam(QPointF(c.x() - r * 0.35, c.y() - r * 0.5), r * 0.9);
    gleam.setColorAt(0, QColor(255, 255, 255, 120));
    gleam.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(b, gleam);
    p.setClipping(false);
    p.strokePath(path, QPen(col.darker(210), qMax(1.0, r * 0.055), Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
    p.restore();
}

// ---------------------------------------------------------------- cards

void drawCardFrame(QPainter &p, const QRectF &r) {
    p.fillRect(r, QColor(52, 36, 12));
    p.fillRect(r.adjusted(1, 1, -1, -1), brassGradient(r));
}

QImage cardFace(int i, int width) {
    QImage img(width, 100, QImage::Format_RGB32);
    QPainter p(&img);
    smooth(p);
    const QRectF r(0, 0, width, 100);
    drawCardFrame(p, r);
    const QRectF face = r.adjusted(3, 3, -3, -3);
    QLinearGradient g(face.topLeft(), face.bottomRight());
    g.setColorAt(0, kIvory);
    g.setColorAt(1, kIvoryShade);
    p.fillRect(face, g);
    p.setPen(QPen(QColor(184, 146, 64, 210), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(6.5, 6.5, -6.5, -6.5), 4, 4);

    const QPointF centre(width / 2.0, 52);
    QRadialGradient halo(centre, 30);
    halo.setColorAt(0, QColor(255, 255, 255, 190));
    halo.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(face.adjusted(4, 4, -4, -4), halo);
    drawSymbol(p, i, centre, 22, true);

    // corner pips, the lower one upside down as on a playing card
    drawSymbol(p, i, QPointF(14.5, 16.5), 5, false);
    p.translate(width - 14.5, 100 - 16.5);
    p.rotate(180);
    drawSymbol(p, i, QPointF(0, 0), 5, false);
    return img;
}

QImage cardBack() {
    QImage img(75, 100, QImage::Format_RGB32);
    QPainter p(&img);
    smooth(p);
    const QRectF r(0, 0, 75, 100);
    drawCardFrame(p, r);
    const QRectF inner = r.adjusted(3, 3, -3, -3);
    QRadialGradient bg(r.center(), 60);
    bg.setColorAt(0, kNavy.lighter(125));
    bg.setColorAt(1, kNavyDeep);
    p.fillRect(inner, bg);

    // diamond lattice, centred so the back is symmetric both ways
    p.save();
    p.setClipRect(r.adjusted(7, 7, -7, -7));
    p.setPen(QPen(QColor(201, 162, 74, 80), 0.8));
    const QPointF c = r.center();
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
    for (QPointF s : {QPointF(11.5, 11.5), QPointF(63.5, 11.5), QPointF(11.5, 88.5), QPointF(63.5, 88.5)}) {
        p.setBrush(kBrass);
        p.drawPolygon(QPolygonF({s + QPointF(0, -3.2), s + QPointF(3.2, 0), s + QPointF(0, 3.2), s + QPointF(-3.2, 0)}));
    }

    // medallion with the raven
    QRadialGradient mg(c + QPointF(-4, -6), 30);
    mg.setColorAt(0, kTeal.lighter(110));
    mg.setColorAt(1, kNavyDeep);
    p.setBrush(mg);
    p.setPen(QPen(brassGradient(QRectF(c.x() - 22, c.y() - 28, 44, 56)), 2.2));
    p.drawEllipse(c, 21, 27);
    p.setPen(QPen(QColor(201, 162, 74, 150), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 17.5, 23.5);
    drawRaven(p, QPointF(c.x() - 18.5, c.y() - 20), 0.37, false,
              QBrush(brassGradient(QRectF(0, 10, 100, 80))), QColor(0, 0, 0, 0), kNavyDeep);
    return img;
}

// ---------------------------------------------------------------- board

void drawStars(QPainter &p, const QRectF &area, int count, quint32 seed, int maxAlpha) {
    Lcg rnd{seed};
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(area.left() + rnd.next() * area.width(), area.top() + rnd.next() * area.height());
        const qreal size = 0.5 + rnd.next() * rnd.next() * 1.4;
        const int a = int(maxAlpha * (0.3 + 0.7 * rnd.next()));
        p.setBrush(QColor(236, 226, 196, a));
        p.drawEllipse(at, size, size);
    }
    p.restore();
}

QPainterPath stripPlate() {
    QPainterPath path;
    path.addRoundedRect(QRectF(575.5, 15.5, 200, 40), 12, 12);
    return path;
}

QPainterPath stripPlateInner() {
    QPainterPath path;
    path.addRoundedRect(QRectF(577, 17, 197, 37), 10.5, 10.5);
    return path;
}

void drawMinimiseMark(QPainter &p, const QColor &c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(QRectF(596, 39.5, 24, 4.5), 2.2, 2.2);
}

void drawGripMark(QPainter &p, const QColor &c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 4; ++col)
            p.drawEllipse(QPointF(661.5 + col * 9, 30.5 + row * 9), 2.3, 2.3);
}

void drawCloseMark(QPainter &p, const QColor &c) {
    p.setPen(QPen(c, 3.4, Qt::SolidLine, Qt::RoundCap));
    const QPointF m(742.5, 35.5);
    const qreal a = 8;
    p.drawLine(m + QPointF(-a, -a), m + QPointF(a, a));
    p.drawLine(m + QPointF(a, -a), m + QPointF(-a, a));
}

void drawTitleStrip(QPainter &p) {
    const QPainterPath plate = stripPlate();
    p.fillPath(plate.translated(0, 2), QColor(0, 0, 0, 90));
    p.fillPath(plate, verticalGradient(plate.boundingRect(), kNavy, kNavyDeep));
    p.strokePath(plate, QPen(brassGradient(plate.boundingRect()), 1.6));
    p.setPen(QPen(QColor(201, 162, 74, 150), 1));
    p.drawLine(QPointF(640.5, 21), QPointF(640.5, 50));
    p.drawLine(QPointF(710.5, 21), QPointF(710.5, 50));
    drawMinimiseMark(p, kBrass);
    drawGripMark(p, kBrass);
    drawCloseMark(p, kBrass);
}

QImage board() {
    QImage img(800, 620, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    smooth(p);

    QPainterPath outline;
    outline.addRoundedRect(QRectF(0, 0, 800, 620), 26, 26);
    QRadialGradient bg(QPointF(320, 300), 560);
    bg.setColorAt(0, kTeal);
    bg.setColorAt(0.55, kNight);
    bg.setColorAt(1, kNightDeep);
    p.fillPath(outline, bg);
    drawStars(p, QRectF(14, 14, 772, 592), 260, 20240611u, 70);

    // trim: dark rim, brass band, fine inner line
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(30, 20, 6), 1));
    p.drawRoundedRect(QRectF(0.5, 0.5, 799, 619), 25.5, 25.5);
    p.setPen(QPen(brassGradient(QRectF(0, 0, 800, 620)), 3));
    p.drawRoundedRect(QRectF(2.5, 2.5, 795, 615), 24, 24);
    p.setPen(QPen(QColor(201, 162, 74, 110), 1));
    p.drawRoundedRect(QRectF(7.5, 7.5, 785, 605), 19, 19);

    // name, top left, with a small raven
    drawRaven(p, QPointF(26, 7), 0.36, true, QBrush(brassGradient(QRectF(0, 10, 100, 80))),
              QColor(0, 0, 0, 0), kNightDeep);
    const QFont titleFont = makeFont(kDisplay, 30, QFont::Bold, true);
    QPainterPath title = textPath(QStringLiteral("Corvanel"), titleFont);
    title.translate(QPointF(68, 39) - QPointF(title.boundingRect().left(), 0));
    fillGold(p, title);
    const qreal ruleStart = title.boundingRect().right() + 16;
    QLinearGradient rule(QPointF(ruleStart, 0), QPointF(556, 0));
    rule.setColorAt(0, QColor(201, 162, 74, 200));
    rule.setColorAt(1, QColor(201, 162, 74, 0));
    p.setPen(QPen(QBrush(rule), 1.2));
    p.drawLine(QPointF(ruleStart, 30.5), QPointF(556, 30.5));
    p.setPen(Qt::NoPen);
    p.setBrush(kBrass);
    const QPointF d(ruleStart - 4, 30.5);
    p.drawPolygon(QPolygonF({d + QPointF(0, -3.5), d + QPointF(3.5, 0), d + QPointF(0, 3.5), d + QPointF(-3.5, 0)}));

    // card slots: what is left once a pair is taken
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 6; ++c) {
            const QRectF s = QRectF(cardRect(c, r)).adjusted(1, 1, -2, -1);  // clear of the 74-wide card
            p.setPen(QPen(QColor(201, 162, 74, 70), 1));
            p.setBrush(QColor(0, 6, 12, 90));
            p.drawRoundedRect(s.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
            const QPointF m = s.center();
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(201, 162, 74, 45));
            p.drawPolygon(QPolygonF({m + QPointF(0, -9), m + QPointF(6, 0), m + QPointF(0, 9), m + QPointF(-6, 0)}));
        }
    }

    // right column: behind the score and help button, and a moonlit raven below
    QPainterPath column;
    column.addRoundedRect(QRectF(612.5, 66.5, 173, 527), 16, 16);
    p.fillPath(column, QColor(0, 8, 16, 70));
    p.strokePath(column, QPen(QColor(201, 162, 74, 60), 1));

    QPainterPath arch;
    arch.moveTo(626, 586);
    arch.lineTo(626, 404);
    arch.arcTo(QRectF(626, 326, 148, 156), 180, -180);
    arch.lineTo(774, 586);
    arch.closeSubpath();
    p.fillPath(arch, verticalGradient(arch.boundingRect(), QColor(14, 44, 62), kNightDeep));
    p.save();
    p.setClipPath(arch);
    drawStars(p, arch.boundingRect(), 40, 77u, 150);
    QRadialGradient glow(QPointF(700, 432), 80);
    glow.setColorAt(0, QColor(250, 236, 190, 90));
    glow.setColorAt(1, QColor(250, 236, 190, 0));
    p.fillRect(arch.boundingRect(), glow);
    QRadialGradient moon(QPointF(690, 420), 44);
    moon.setColorAt(0, QColor(255, 250, 230));
    moon.setColorAt(0.8, QColor(240, 226, 184));
    moon.setColorAt(1, QColor(214, 196, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(moon);
    p.drawEllipse(QPointF(700, 432), 40, 40);
    p.setBrush(QColor(200, 182, 138, 90));
    p.drawEllipse(QPointF(686, 420), 8, 7);
    p.drawEllipse(QPointF(712, 446), 6, 5);
    p.drawEllipse(QPointF(716, 418), 4, 4);
    const QColor silhouette(4, 10, 16);
    drawBranch(p, QPointF(610, 536), QPointF(790, 520), 5, silhouette);
    drawRaven(p, QPointF(640, 446), 0.92, false, silhouette, QColor(16, 30, 40), QColor(230, 190, 90));
    p.restore();
    p.strokePath(arch, QPen(brassGradient(arch.boundingRect()), 2));

    drawTitleStrip(p);
    return img;
}

// ---------------------------------------------------------------- strip pictures

QImage strip(const QImage &boardImage, int which) {
    QImage img = boardImage.copy(QRect(kStripOrigin, kStripSize));
    QPainter p(&img);
    smooth(p);
    p.translate(-kStripOrigin);
    const QRect zone = which == 0 ? kMinimiseZone : which == 1 ? kDragZone : kCloseZone;
    p.setClipRect(zone);  // only the lit control may differ from the board
    QPainterPath lit = stripPlateInner().intersected([&] {
        QPainterPath z;
        z.addRect(QRectF(zone).adjusted(1.5, 0, -1.5, 0));
        return z;
    }());
    const QRectF b = lit.boundingRect();
    if (which == 2) {
        QLinearGradient g(b.topLeft(), b.bottomLeft());
        g.setColorAt(0, QColor(214, 70, 86));
        g.setColorAt(1, QColor(120, 14, 34));
        p.fillPath(lit, g);
        drawCloseMark(p, kIvory);
    } else {
        p.fillPath(lit, brassGradient(b, true));
        if (which == 0)
            drawMinimiseMark(p, kNavyDeep);
        else
            drawGripMark(p, kNavyDeep);
    }
    return img;
}

// ---------------------------------------------------------------- buttons and panels

QImage helpButton(bool lit) {
    QImage img(150, 150, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    smooth(p);
    const QPointF c = kHelpCentre;
    const qreal R = kHelpRadius;
    const QRectF box(c.x() - R, c.y() - R, 2 * R, 2 * R);

    // brass ring filling the whole active circle
    QLinearGradient ring(box.topLeft(), box.bottomRight());
    ring.setColorAt(0, lit ? QColor(255, 244, 200) : kBrassLight);
    ring.setColorAt(0.5, lit ? QColor(240, 196, 96) : kBrass);
    ring.setColorAt(1, lit ? QColor(176, 124, 40) : kBrassDark);
    p.setPen(Qt::NoPen);
    p.setBrush(ring);
    p.drawEllipse(c, R, R);
    p.setBrush(QColor(40, 26, 6, 200));
    p.drawEllipse(c, R - 7, R - 7);

    QRadialGradient face(c + QPointF(-14, -20), R);
    if (lit) {
        face.setColorAt(0, QColor(70, 160, 164));
        face.setColorAt(0.6, kTealLight);
        face.setColorAt(1, kTeal);
    } else {
        face.setColorAt(0, kTealLight);
        face.setColorAt(0.6, kTeal);
        face.setColorAt(1, kNavyDeep);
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

    const QFont qf = makeFont(kSerif, 86, QFont::Bold);
    const QPainterPath q = centredOn(textPath(QStringLiteral("?"), qf), c + QPointF(0, 1));
    fillGold(p, q, lit, 2.5);
    return img.convertToFormat(QImage::Format_ARGB32);
}

QImage helpClose(bool lit) {
    QImage img(100, 50, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    smooth(p);
    QPainterPath b;
    b.addRoundedRect(QRectF(3, 5, 94, 40), 14, 14);
    p.fillPath(b.translated(0, 2), QColor(40, 26, 6, 80));
    if (lit)
        p.fillPath(b, brassGradient(b.boundingRect(), true));
    else
        p.fillPath(b, verticalGradient(b.boundingRect(), kNavy.lighter(120), kNavyDeep));
    p.strokePath(b, QPen(brassGradient(b.boundingRect()), 2));
    const QFont f = makeFont(kSerif, 18, QFont::Bold);
    const QPainterPath t = centredOn(textPath(QStringLiteral("Close"), f), QPointF(50, 25));
    if (lit)
        p.fillPath(t, kNavyDeep);
    else
        fillGold(p, t, false, 1);
    return img.convertToFormat(QImage::Format_ARGB32);
}

QImage helpPanel() {
    QImage img(339, 348, QImage::Format_RGB32);
    QPainter p(&img);
    smooth(p);
    const QRectF r(0, 0, 339, 348);
    p.fillRect(r, QColor(30, 20, 6));
    p.fillRect(r.adjusted(1, 1, -1, -1), brassGradient(r));
    const QRectF paper = r.adjusted(4, 4, -4, -4);
    QLinearGradient g(paper.topLeft(), paper.bottomRight());
    g.setColorAt(0, kIvory);
    g.setColorAt(1, kIvoryShade);
    p.fillRect(paper, g);
    p.setPen(QPen(QColor(184, 146, 64), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(8.5, 8.5, -8.5, -8.5));

    const QFont head = makeFont(kDisplay, 28, QFont::Bold, true);
    p.setFont(head);
    p.setPen(kInk);
    p.drawText(QPointF(22, 46), QStringLiteral("How to play"));
    // brass rule under the heading; the close button sits at (200, 10)
    p.setPen(QPen(kBrass, 1.4));
    p.drawLine(QPointF(22, 66.5), QPointF(317, 66.5));

    const QStringList rules = {
        QStringLiteral("Find the pairs."),
        QStringLiteral("Click a card to turn it up, then click another."),
        QStringLiteral("A match removes both cards and scores 5."),
        QStringLiteral("Find all fifteen pairs to win (75)."),
        QStringLiteral("Drag the grip at the top right to move the window."),
    };
    const QFont body = makeFont(kSerif, 16, QFont::Normal);
    p.setFont(body);
    qreal y = 86;
    for (int i = 0; i < rules.size(); ++i) {
        drawSymbol(p, (i * 4 + 3) % 15, QPointF(31, y + 10), 6, false);
        const QRectF box(46, y, 272, 60);
        QRectF used;
        p.setPen(kInk);
        p.drawText(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, rules[i], &used);
        y += used.height() + 14;
    }

    // signature: the raven, bottom right
    drawRaven(p, QPointF(262, 290), 0.5, false, QColor(34, 40, 58), QColor(0, 0, 0, 0), kBrass);
    p.setPen(QPen(QColor(120, 86, 30), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(250, 333.5), QPointF(318, 332.5));
    return img;
}

QImage scoreBox() {
    QImage img(170, 60, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    smooth(p);
    QPainterPath box;
    box.addRoundedRect(QRectF(1, 1, 168, 58), 14, 14);
    p.fillPath(box, verticalGradient(box.boundingRect(), kNavy, kNavyDeep));
    p.strokePath(box, QPen(brassGradient(box.boundingRect()), 2));

    const QFont f = makeFont(kSerif, 16, QFont::Bold);
    QFont spaced = f;
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    QPainterPath label = centredOn(textPath(QStringLiteral("SCORE"), spaced), QPointF(55, 30));
    fillGold(p, label, false, 1);

    // light field where the game writes the digits in black
    QPainterPath field;
    field.addRoundedRect(QRectF(104, 8, 62, 41), 8, 8);
    p.fillPath(field, verticalGradient(field.boundingRect(), kIvoryShade.darker(106), kIvory));
    p.save();
    p.setClipPath(field);
    p.setPen(QPen(QColor(80, 56, 20, 60), 3));
    p.drawLine(QPointF(104, 9.5), QPointF(166, 9.5));
    p.restore();
    p.strokePath(field, QPen(kBrassDark, 1.2));
    return img.convertToFormat(QImage::Format_ARGB32);
}

QImage winBanner() {
    QImage img(500, 150, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    smooth(p);

    // ribbon tails behind the plaque
    const QColor ribbon(kRuby), fold(kRuby.darker(170));
    for (int side = 0; side < 2; ++side) {
        p.save();
        if (side == 1) {
            p.translate(500, 0);
            p.scale(-1, 1);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(fold);
        p.drawPolygon(QPolygonF({{40, 106}, {62, 106}, {62, 124}}));
        p.setBrush(verticalGradient(QRectF(0, 50, 60, 70), ribbon.lighter(125), ribbon.darker(115)));
        p.drawPolygon(QPolygonF({{2, 50}, {62, 50}, {62, 106}, {2, 106}, {20, 78}}));
        p.setPen(QPen(QColor(201, 162, 74, 160), 1));
        p.drawLine(QPointF(8, 54.5), QPointF(60, 54.5));
        p.drawLine(QPointF(8, 101.5), QPointF(60, 101.5));
        p.restore();
    }

    QPainterPath plaque;
    plaque.addRoundedRect(QRectF(44, 8, 412, 132), 22, 22);
    p.fillPath(plaque.translated(0, 3), QColor(0, 0, 0, 110));
    QRadialGradient bg(QPointF(250, 50), 260);
    bg.setColorAt(0, kTealLight);
    bg.setColorAt(0.5, kTeal);
    bg.setColorAt(1, kNavyDeep);
    p.fillPath(plaque, bg);
    p.save();
    p.setClipPath(plaque);
    drawStars(p, plaque.boundingRect(), 50, 9u, 140);
    p.restore();
    p.strokePath(plaque, QPen(brassGradient(plaque.boundingRect()), 3.5));
    QPainterPath inner;
    inner.addRoundedRect(QRectF(53, 17, 394, 114), 16, 16);
    p.strokePath(inner, QPen(QColor(201, 162, 74, 140), 1));

    const QFont big = makeFont(kDisplay, 54, QFont::Bold, true);
    fillGold(p, centredOn(textPath(QStringLiteral("Well done!"), big), QPointF(250, 62)), false, 2.5);
    const QFont small = makeFont(kSerif, 19, QFont::Normal, true);
    p.setFont(small);
    p.setPen(kIvory);
    p.drawText(QRectF(60, 92, 380, 30), Qt::AlignCenter, QStringLiteral("All fifteen pairs found"));

    const QBrush gold(brassGradient(QRectF(0, 10, 100, 80)));
    drawRaven(p, QPointF(62, 26), 0.42, true, gold, QColor(0, 0, 0, 0), kNavyDeep);
    drawRaven(p, QPointF(396, 26), 0.42, false, gold, QColor(0, 0, 0, 0), kNavyDeep);
    return img.convertToFormat(QImage::Format_ARGB32);
}

QImage newGameButton(bool lit) {
    QImage img(500, 200, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    smooth(p);
    p.setClipRect(QRect(0, 0, 401, 200));  // the clickable part; the rest stays clear

    QPainterPath b;
    b.addRoundedRect(QRectF(14, 34, 372, 132), 34, 34);
    if (lit) {
        QPainterPath glow;
        glow.addRoundedRect(QRectF(4, 24, 392, 152), 44, 44);
        p.fillPath(glow, QColor(250, 214, 120, 70));
    }
    p.fillPath(b.translated(0, 4), QColor(0, 0, 0, 120));
    QRadialGradient bg(QPointF(200, 60), 230);
    if (lit) {
        bg.setColorAt(0, QColor(255, 240, 190));
        bg.setColorAt(0.55, QColor(236, 192, 92));
        bg.setColorAt(1, QColor(170, 118, 36));
    } else {
        bg.setColorAt(0, kTealLight);
        bg.setColorAt(0.55, kTeal);
        bg.setColorAt(1, kNavyDeep);
    }
    p.fillPath(b, bg);
    p.strokePath(b, QPen(brassGradient(b.boundingRect(), lit), 4));
    QPainterPath inner;
    inner.addRoundedRect(QRectF(24, 44, 352, 112), 26, 26);
    p.strokePath(inner, QPen(lit ? QColor(120, 80, 20, 150) : QColor(201, 162, 74, 130), 1.2));

    const QFont f = makeFont(kDisplay, 58, QFont::Bold, true);
    const QPainterPath t = centredOn(textPath(QStringLiteral("New game"), f), QPointF(200, 100));
    if (lit) {
        p.fillPath(t.translated(1, 2), QColor(255, 250, 230, 140));
        p.fillPath(t, kNavyDeep);
    } else {
        fillGold(p, t, false, 2.5);
    }
    return img.convertToFormat(QImage::Format_ARGB32);
}

QImage startPicture() {
    QImage img(700, 600, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    smooth(p);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0, 0, 700, 600), 30, 30);
    QRadialGradient bg(QPointF(350, 200), 520);
    bg.setColorAt(0, kTealLight.darker(115));
    bg.setColorAt(0.45, kTeal.darker(110));
    bg.setColorAt(1, kNightDeep);
    p.fillPath(outline, bg);
    p.save();
    p.setClipPath(outline);
    drawStars(p, QRectF(20, 20, 660, 560), 220, 4242u, 170);

    // moon with the raven before it
    QRadialGradient glow(QPointF(350, 160), 190);
    glow.setColorAt(0, QColor(250, 236, 190, 110));
    glow.setColorAt(1, QColor(250, 236, 190, 0));
    p.fillRect(QRectF(150, 0, 400, 360), glow);
    QRadialGradient moon(QPointF(332, 140), 110);
    moon.setColorAt(0, QColor(255, 251, 234));
    moon.setColorAt(0.8, QColor(240, 226, 184));
    moon.setColorAt(1, QColor(210, 190, 140));
    p.setPen(Qt::NoPen);
    p.setBrush(moon);
    p.drawEllipse(QPointF(350, 155), 98, 98);
    p.setBrush(QColor(196, 178, 132, 80));
    p.drawEllipse(QPointF(312, 118), 20, 16);
    p.drawEllipse(QPointF(390, 196), 16, 13);
    p.drawEllipse(QPointF(402, 120), 9, 9);
    p.drawEllipse(QPointF(300, 200), 7, 6);
    const QColor silhouette(4, 10, 16);
    drawBranch(p, QPointF(150, 258), QPointF(560, 236), 9, silhouette);
    drawRaven(p, QPointF(262, 92), 1.96, false, silhouette, QColor(18, 32, 44), QColor(236, 196, 96));
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(30, 20, 6), 1));
    p.drawRoundedRect(QRectF(0.5, 0.5, 699, 599), 29.5, 29.5);
    p.setPen(QPen(brassGradient(QRectF(0, 0, 700, 600)), 4));
    p.drawRoundedRect(QRectF(3, 3, 694, 594), 27, 27);
    p.setPen(QPen(QColor(201, 162, 74, 120), 1));
    p.drawRoundedRect(QRectF(10.5, 10.5, 679, 579), 21, 21);

    const QFont title = makeFont(kDisplay, 96, QFont::Bold, true);
    fillGold(p, centredOn(textPath(QStringLiteral("Corvanel"), title), QPointF(350, 318)), false, 3);
    const QFont sub = makeFont(kSerif, 19, QFont::Normal, true);
    p.setFont(sub);
    p.setPen(QColor(236, 226, 200));
    p.drawText(QRectF(0, 360, 700, 30), Qt::AlignCenter, QStringLiteral("a memory game of fifteen pairs"));

    // a fanned hand of cards
    const QImage back = cardBack();
    const int faces[] = {3, 0, 6, 9};
    for (int k : {0, 4, 1, 3, 2}) {  // outer cards first so the back lies on top
        p.save();
        p.translate(350, 664);
        p.rotate(-26 + 13 * k);
        p.translate(-37.5, -256);
        p.fillRect(QRectF(2, 3, 75, 100), QColor(0, 0, 0, 90));
        p.drawImage(QPointF(0, 0), k == 2 ? back : cardFace(faces[k > 2 ? k - 1 : k], 75));
        p.restore();
    }

    // the prompt
    QPainterPath pill;
    pill.addRoundedRect(QRectF(190, 528, 320, 44), 22, 22);
    p.fillPath(pill, verticalGradient(pill.boundingRect(), kNavy, kNavyDeep));
    p.strokePath(pill, QPen(brassGradient(pill.boundingRect()), 2));
    const QFont pf = makeFont(kSerif, 20, QFont::Normal);
    const QFont pb = makeFont(kSerif, 20, QFont::Bold);
    const QString a = QStringLiteral("Press "), s = QStringLiteral("Space"), e = QStringLiteral(" to start");
    const qreal wa = QFontMetricsF(pf).horizontalAdvance(a), ws = QFontMetricsF(pb).horizontalAdvance(s),
                we = QFontMetricsF(pf).horizontalAdvance(e);
    qreal x = 350 - (wa + ws + we) / 2;
    const qreal base = 557;
    p.setPen(kIvory);
    p.setFont(pf);
    p.drawText(QPointF(x, base), a);
    QPainterPath sp;
    sp.addText(QPointF(x + wa, base), pb, s);
    fillGold(p, sp, false, 1);
    p.setFont(pf);
    p.setPen(kIvory);
    p.drawText(QPointF(x + wa + ws, base), e);
    return img.convertToFormat(QImage::Format_ARGB32);
}

// ---------------------------------------------------------------- checks and output

// Everything the player can click must sit on fully opaque board pixels,
// otherwise the window's shape would let the click fall through.
bool checkOpaque(const QImage &b) {
    bool ok = true;
    auto need = [&](const QRect &area, const char *what, bool circle) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                if (circle && QLineF(QPointF(x, y), QPointF(690, 230)).length() > 70)
                    continue;
                if (qAlpha(b.pixel(x, y)) != 255) {
                    std::fprintf(stderr, "board not opaque at %d,%d (%s)\n", x, y, what);
                    ok = false;
                    return;
                }
            }
    };
    need(QRect(575, 15, 201, 41), "title strip", false);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 6; ++c)
            need(cardRect(c, r), "card", false);
    need(QRect(620, 160, 141, 141), "help button", true);
    need(QRect(100, 200, 401, 201), "new game", false);
    need(QRect(300, 110, 151, 41), "help close", false);
    need(QRect(610, 80, 170, 60), "score box", false);
    need(QRect(100, 100, 339, 348), "help panel", false);
    return ok;
}

bool checkStrip(const QImage &b, const QImage &s, const QRect &zone, const char *name) {
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            const QPoint w = QPoint(x, y) + kStripOrigin;
            if (s.pixel(x, y) != b.pixel(w) && !zone.contains(w)) {
                std::fprintf(stderr, "%s differs from the board outside its control at %d,%d\n", name, w.x(), w.y());
                return false;
            }
        }
    return true;
}

bool save(const QImage &img, const QDir &dir, const QString &name, bool alpha) {
    const QImage out = img.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const QString path = dir.filePath(name);
    if (!out.save(path, "PNG", 0)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    const QString outDir = args.size() > 1 ? args.at(1) : QStringLiteral(MAKEPICTURES_DEFAULT_DIR);
    QDir dir;
    if (!dir.mkpath(outDir)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(outDir));
        return 1;
    }
    dir.setPath(outDir);

    bool ok = true;
    // card face 0 is one pixel narrower than the rest
    ok &= save(cardFace(0, 74), dir, QStringLiteral("1.PNG"), false);
    for (int i = 1; i < 15; ++i)
        ok &= save(cardFace(i, 75), dir, QStringLiteral("%1.PNG").arg(i + 1), false);
    ok &= save(cardBack(), dir, QStringLiteral("ball2.png"), false);
    ok &= save(helpPanel(), dir, QStringLiteral("help3.png"), false);

    const QImage b = board().convertToFormat(QImage::Format_ARGB32);
    ok &= checkOpaque(b);
    ok &= save(b, dir, QStringLiteral("screen2232.png"), true);
    const QImage pb = board();
    const QImage s13 = strip(pb, 0).convertToFormat(QImage::Format_ARGB32);
    const QImage s12 = strip(pb, 1).convertToFormat(QImage::Format_ARGB32);
    const QImage s11 = strip(pb, 2).convertToFormat(QImage::Format_ARGB32);
    ok &= checkStrip(b, s13, kMinimiseZone, "sec13.png");
    ok &= checkStrip(b, s12, kDragZone, "sec12.png");
    ok &= checkStrip(b, s11, kCloseZone, "sec11.png");
    ok &= save(s13, dir, QStringLiteral("sec13.png"), true);
    ok &= save(s12, dir, QStringLiteral("sec12.png"), true);
    ok &= save(s11, dir, QStringLiteral("sec11.png"), true);

    ok &= save(scoreBox(), dir, QStringLiteral("chet.png"), true);
    ok &= save(helpButton(false), dir, QStringLiteral("vop1.png"), true);
    ok &= save(helpButton(true), dir, QStringLiteral("vop2.png"), true);
    ok &= save(helpClose(false), dir, QStringLiteral("help1.png"), true);
    ok &= save(helpClose(true), dir, QStringLiteral("help2.png"), true);
    ok &= save(newGameButton(false), dir, QStringLiteral("cnach1.png"), true);
    ok &= save(newGameButton(true), dir, QStringLiteral("cnach2.png"), true);
    ok &= save(winBanner(), dir, QStringLiteral("posd.png"), true);
    ok &= save(startPicture(), dir, QStringLiteral("screen6.png"), true);

    if (!g_fontsOk) {
        std::fprintf(stderr, "a font did not resolve; install fonts-dejavu-core and fonts-liberation\n");
        ok = false;
    }
    return ok ? 0 : 1;
}
