#ifndef SCENE_H
#define SCENE_H

// Helpers shared by the drawing and start-key tests: the expected window
// composed from the picture files, pixel comparison, and a board set up and
// shown the way main does it.

#include <QtTest>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <memory>

#include "opaqueregion.h"
#include "startup.h"
#include "testboard.h"

namespace scene {

// One picture file drawn whole at its top-left corner.
struct Layer {
    QString picture;
    QPoint at;
};

inline Layer layer(const char *picture, int x, int y)
{
    return {QString::fromLatin1(picture), QPoint(x, y)};
}

inline QImage picture(const QString &name)
{
    return QImage(QStringLiteral(":img/") + name);
}

// The board's score text: the text spot is the left end of the baseline.
const QPointF scoreOrigin(720, 117);

inline QFont scoreFont()
{
    return QFont(QStringLiteral("Times"), 25, QFont::Black);
}

// Rows the score text may touch: from the font's ascent above the baseline to its descent below.
inline QRect scoreBand()
{
    const QFontMetrics metrics(scoreFont());
    const int top = int(scoreOrigin.y()) - metrics.ascent();
    return QRect(int(scoreOrigin.x()), top, 800 - int(scoreOrigin.x()),
                 metrics.ascent() + metrics.descent() + 1);
}

// What the window grab shows for these layers: a top-level window's grab
// starts from its palette's window colour, and pictures blend over it.
inline QImage compose(const QList<Layer> &layers, const QColor &fill, QString *missing)
{
    QImage image(800, 620, QImage::Format_RGB32);
    image.fill(fill);
    QPainter painter(&image);
    for (const Layer &item : layers) {
        const QImage source = picture(item.picture);
        if (source.isNull() && missing)
            *missing += item.picture + QLatin1Char(' ');
        painter.drawImage(item.at, source);
    }
    return image;
}

struct Difference {
    int count = 0;
    QRect box;
};

// Pixels of a and b that differ, leaving out those inside skip.
inline Difference difference(const QImage &a, const QImage &b, const QRect &skip = QRect())
{
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    Difference result;
    if (left.size() != right.size()) {
        result.count = -1;
        return result;
    }
    for (int y = 0; y < left.height(); ++y) {
        const auto *l = reinterpret_cast<const QRgb *>(left.constScanLine(y));
        const auto *r = reinterpret_cast<const QRgb *>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x) {
            if (l[x] == r[x] || skip.contains(x, y))
                continue;
            ++result.count;
            result.box |= QRect(x, y, 1, 1);
        }
    }
    return result;
}

inline QByteArray describe(const Difference &d)
{
    QByteArray text = QByteArray::number(d.count) + " pixels differ";
    if (d.count > 0)
        text += QStringLiteral(" within (%1, %2) to (%3, %4)")
                    .arg(d.box.left()).arg(d.box.top()).arg(d.box.right()).arg(d.box.bottom())
                    .toLatin1();
    return text;
}

// Every field of the game, so a key can be shown to leave them all alone.
// The board picture's address tells whether a new picture set was loaded.
inline QString describeGame(const TestBoard &board)
{
    QString text = QStringLiteral("score %1 selected %2 at (%3, %4) hover %5 won %6 dragging %7 "
                                  "overHelp %8 help %9 overHelpClose %10 overNewGame %11 pool %12 pictures %13\n")
                       .arg(board.score).arg(board.selectedPicture)
                       .arg(board.selectedColumn).arg(board.selectedRow)
                       .arg(board.hoverButton).arg(board.gameWon).arg(board.dragging)
                       .arg(board.overHelpButton).arg(board.helpShown).arg(board.overHelpClose)
                       .arg(board.overNewGame).arg(board.pool.size())
                       .arg(quintptr(board.boardImage.get()), 0, 16);
    for (int row = 0; row < Board::rows; ++row) {
        for (int column = 0; column < Board::columns; ++column) {
            text += QStringLiteral("(%1,%2)@%3,%4 p%5 s%6 ")
                        .arg(column).arg(row)
                        .arg(board.cardPos[column][row].x()).arg(board.cardPos[column][row].y())
                        .arg(board.cardPicture[column][row]).arg(int(board.cardState[column][row]));
        }
        text += QLatin1Char('\n');
    }
    return text;
}

// A board dealt, shaped, placed and shown as main shows it.
inline std::unique_ptr<TestBoard> shownBoard()
{
    auto board = std::make_unique<TestBoard>();
    setUpWindow(*board, QPixmap(QStringLiteral(":img/screen6.png")));
    board->show();
    if (!QTest::qWaitForWindowExposed(board.get()))
        return nullptr;
    return board;
}

// Lets the paints already asked for happen, so a later count sees only new ones.
inline void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

} // namespace scene

#endif
