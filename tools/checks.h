#ifndef CHECKS_H
#define CHECKS_H

// What the pictures must agree with before they are written: the window's
// shape and the zones that answer the pointer.

#include <QImage>
#include <QMap>
#include <QString>

namespace Checks {

// Pictures by file name, in the form they are written in.
using PictureSet = QMap<QString, QImage>;

// Runs every check and prints each failure; true when all pass.
bool allPass(const PictureSet &pictures);

} // namespace Checks

#endif
