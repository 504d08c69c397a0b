#ifndef PICTURES_H
#define PICTURES_H

// One function per picture the game shows, grouped by family.

#include "boardgeometry.h"

#include <QImage>

namespace Pictures {

// cards.cpp: a face is 75 wide, but face 0 is drawn 74 wide.
QImage cardFace(int picture, int width);
QImage cardBack();

// board.cpp: the playing board with its title strip, and the strip with one
// control lit (minimise, drag grip or close), cut from that board.
QImage board();
QImage litStrip(const QImage &board, Board::HoverButton control);

// buttons.cpp
QImage helpButton(bool lit);
QImage helpClose(bool lit);
QImage newGameButton(bool lit);

// panels.cpp
QImage helpPanel();
QImage scoreBox();
QImage winBanner();

// startscreen.cpp
QImage startPicture();

} // namespace Pictures

#endif
