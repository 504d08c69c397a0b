/*
 * Builds antialiased pixel-sized fonts and records in a file-wide flag whether any requested
 * family resolved to a different one, which allFontsResolved reports.
 */
#include "palette.h"

#include <QFontInfo>

#include <cstdio>

namespace Palette {

namespace {
bool fontsResolved = true;
}

QFont font(const QString &family, int px, QFont::Weight weight, bool italic)
{
    QFont f(family);
    f.setPixelSize(px);
    f.setWeight(weight);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    const QString got = QFontInfo(f).family();
    if (got != family) {
        std::fprintf(stderr, "font \"%s\" resolved to \"%s\"\n", qPrintable(family), qPrintable(got));
        fontsResolved = false;
    }
    return f;
}

bool allFontsResolved()
{
    return fontsResolved;
}

} // namespace Palette
