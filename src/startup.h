#ifndef STARTUP_H
#define STARTUP_H

class GameBoard;
class QPixmap;

// On a Wayland session a client can neither place nor move its own window,
// so when the person chose no platform and an X display is reachable, the
// game runs on X (XWayland there). Call before the application object exists.
void preferX11WhenAvailable(int argc, char *argv[]);

// Deals the first game and gives the hidden window its title, place, first
// shape and fixed size, in the order the window system should see them.
void setUpWindow(GameBoard &board, const QPixmap &startImage);

#endif
