#ifndef OPAQUEREGION_H
#define OPAQUEREGION_H

#include <QImage>
#include <QRegion>

// The pixels whose alpha is not zero, worked out row by row from the picture:
// the window shape a picture should give, found without QPixmap::mask.
inline QRegion opaqueRegion(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    QRegion region;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int x = 0;
        while (x < image.width()) {
            if (qAlpha(line[x]) == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < image.width() && qAlpha(line[x]) != 0)
                ++x;
            region += QRect(start, y, x - start, 1);
        }
    }
    return region;
}

#endif
