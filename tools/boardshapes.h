#ifndef BOARDSHAPES_H
#define BOARDSHAPES_H

// The game's board geometry in Qt's terms, for drawing and checking pictures.

#include "boardgeometry.h"

#include <QPoint>
#include <QRect>

inline QRect zoneRect(const Board::Zone &zone)
{
    return QRect(QPoint(zone.left, zone.top), QPoint(zone.right, zone.bottom));
}

inline QPoint spotPoint(const Board::Spot &spot)
{
    return QPoint(spot.x, spot.y);
}

inline QRect cardRect(int column, int row)
{
    return QRect(Board::cardX(column), Board::cardY(row), Board::cardWidth, Board::cardHeight);
}

// The title-strip zone that a hover value lights.
inline Board::Zone titleZone(Board::HoverButton control)
{
    return control == Board::MinimizeButton ? Board::minimizeZone
         : control == Board::DragButton     ? Board::dragZone
                                            : Board::closeZone;
}

#endif
