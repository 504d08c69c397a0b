// Draws every picture Corvanel shows, so the art can be re-made from source.
//   makepictures [directory]          draw, check, and write only if every check passes
//   makepictures --check [directory]  check the pictures already there; write nothing
// The directory defaults to the img/ beside tools/.

#include "checks.h"
#include "palette.h"
#include "pictures.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

#ifndef MAKEPICTURES_DEFAULT_DIR
// A build can set this path; a relative path is taken from the working directory.
#define MAKEPICTURES_DEFAULT_DIR "img"
#endif

namespace {

// The card faces, the card back and the help panel are written without alpha.
bool hasAlpha(const QString &name)
{
    // The match is case-sensitive: the upper-case ".PNG" names are the card faces, so a lower-case
    // ".png" keeps alpha.
    return !name.endsWith(QLatin1String(".PNG")) && name != QLatin1String("ball2.png")
        && name != QLatin1String("help3.png");
}

QImage inFileForm(const QString &name, const QImage &image)
{
    // The set holds each picture as it will be written, so the checks see the same pixels the
    // files get. Premultiplied canvases become plain ARGB32 here.
    return image.convertToFormat(hasAlpha(name) ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

Checks::PictureSet drawAll()
{
    using namespace Pictures;
    Checks::PictureSet drawn;
    const auto add = [&](const QString &name, const QImage &image) { drawn[name] = inFileForm(name, image); };
    // Face 0 is 74 wide and the rest are 75. The loop names face i as i + 1, so face 14 becomes
    // "15.PNG".
    add(QStringLiteral("1.PNG"), cardFace(0, 74));
    for (int i = 1; i < 15; ++i)
        add(QStringLiteral("%1.PNG").arg(i + 1), cardFace(i, 75));
    add(QStringLiteral("ball2.png"), cardBack());
    add(QStringLiteral("help3.png"), helpPanel());
    // The board is drawn once and is also the base of the three lit title strips.
    const QImage playingBoard = board();
    add(QStringLiteral("screen2232.png"), playingBoard);
    add(QStringLiteral("sec13.png"), litStrip(playingBoard, Board::MinimizeButton));
    add(QStringLiteral("sec12.png"), litStrip(playingBoard, Board::DragButton));
    add(QStringLiteral("sec11.png"), litStrip(playingBoard, Board::CloseButton));
    add(QStringLiteral("chet.png"), scoreBox());
    add(QStringLiteral("vop1.png"), helpButton(false));
    add(QStringLiteral("vop2.png"), helpButton(true));
    add(QStringLiteral("help1.png"), helpClose(false));
    add(QStringLiteral("help2.png"), helpClose(true));
    add(QStringLiteral("cnach1.png"), newGameButton(false));
    add(QStringLiteral("cnach2.png"), newGameButton(true));
    add(QStringLiteral("posd.png"), winBanner());
    add(QStringLiteral("screen6.png"), startPicture());
    return drawn;
}

Checks::PictureSet readAll(const QDir &dir)
{
    Checks::PictureSet read;
    // A file that will not decode yields a null QImage, which allPass reports as unreadable.
    for (const QString &name : dir.entryList({QStringLiteral("*.png"), QStringLiteral("*.PNG")}, QDir::Files))
        read[name] = QImage(dir.filePath(name));
    return read;
}

bool writeAll(const Checks::PictureSet &pictures, const QDir &dir)
{
    // QMap gives names in sorted order. A failed save stops the loop, and files saved before it
    // stay written.
    for (auto it = pictures.begin(); it != pictures.end(); ++it) {
        const QString path = dir.filePath(it.key());
        // Quality 0 is zlib's strongest level, which also decodes fastest.
        if (!it->save(path, "PNG", 0)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Drawing needs no display, unless the caller has chosen a platform already.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QStringList args = app.arguments().mid(1);
    // The flag is accepted anywhere in the arguments. Once it is removed, the first remaining
    // argument is the directory.
    const bool checkOnly = args.removeAll(QStringLiteral("--check")) > 0;
    const QDir dir(args.value(0, QStringLiteral(MAKEPICTURES_DEFAULT_DIR)));

    if (checkOnly) {
        const bool ok = Checks::allPass(readAll(dir));
        std::printf("%s: %s\n", qPrintable(dir.path()), ok ? "every check passed" : "a check failed");
        return ok ? 0 : 1;
    }

    const Checks::PictureSet drawn = drawAll();
    // Checked only after drawing, because the flag is set only as the pictures ask Palette::font
    // for fonts.
    if (!Palette::allFontsResolved()) {
        std::fprintf(stderr, "a font did not resolve; install fonts-dejavu-core and fonts-liberation\n");
        return 1;
    }
    if (!Checks::allPass(drawn)) {
        std::fprintf(stderr, "nothing written\n");
        return 1;
    }
    // mkpath also succeeds when the directory already exists.
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(dir.path()));
        return 1;
    }
    return writeAll(drawn, dir) ? 0 : 1;
}
