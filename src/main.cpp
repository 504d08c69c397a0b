/*
 * Chooses the platform, then deals, shapes and shows one board and runs the event loop.
 */
#include <QApplication>
#include <QPixmap>

#include "gameboard.h"
#include "startup.h"

int main(int argc, char *argv[])
{
    preferX11WhenAvailable(argc, argv);
    QApplication app(argc, argv);
    GameBoard board;
    QPixmap startImage(QStringLiteral(":img/screen6.png"));
    setUpWindow(board, startImage);
    board.show();
    return app.exec();
}
