/*
 * Chooses X before the application exists and readies the hidden window.
 */
#include "startup.h"

#include "gameboard.h"

#include <QBitmap>
#include <QByteArrayView>
#include <QtGlobal>

void preferX11WhenAvailable(int argc, char *argv[])
{
    // A platform already set in the environment, or no DISPLAY, leaves the choice to Qt.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    for (int i = 1; i < argc; ++i) {
        const QByteArrayView argument(argv[i]);
        if (argument == "-platform" || argument == "--platform")
            return;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
}

void setUpWindow(GameBoard &board, const QPixmap &startImage)
{
    // Dealing first loads the board pictures that Space later shows.
    board.newGame();
    board.setWindowTitle(QStringLiteral("Corvanel"));
    board.move(30, 30);
    board.setPixmap(startImage);
    board.setMask(startImage.mask());
    board.setFixedHeight(Board::windowHeight);
    board.setFixedWidth(Board::windowWidth);
}
