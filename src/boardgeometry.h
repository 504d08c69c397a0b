#ifndef BOARDGEOMETRY_H
#define BOARDGEOMETRY_H

// Where things are on the board, in window pixels. Drawing, presses and
// pointer tracking all read their positions from here, so they cannot drift
// apart.

namespace Board {

constexpr int windowWidth = 800;
constexpr int windowHeight = 620;

constexpr int columns = 6;
constexpr int rows = 5;
constexpr int cardCount = columns * rows;
constexpr int pictureCount = 15;

constexpr int cardWidth = 75;
constexpr int cardHeight = 100;
constexpr int cardLeft = 30;
constexpr int cardTop = 50;
constexpr int columnStep = 100;
constexpr int rowStep = 110;

constexpr int cardX(int column) { return cardLeft + columnStep * column; }
constexpr int cardY(int row) { return cardTop + rowStep * row; }

// Strictly inside: the outermost row and column of a card do not count.
constexpr bool onCard(int left, int top, int x, int y)
{
    return left < x && x < left + cardWidth && top < y && y < top + cardHeight;
}

// Every bound below belongs to its zone.
struct Zone {
    int left, top, right, bottom;
    constexpr bool contains(int x, int y) const
    {
        return left <= x && x <= right && top <= y && y <= bottom;
    }
};

// The title strip. Neighbours share the columns x = 640 and x = 710.
constexpr Zone minimizeZone{575, 15, 640, 55};
constexpr Zone dragZone{640, 15, 710, 55};
constexpr Zone closeZone{710, 15, 775, 55};

enum HoverButton { NoButton = 0, MinimizeButton = 1, DragButton = 2, CloseButton = 3 };

constexpr Zone newGameZone{100, 200, 500, 400};
constexpr Zone helpCloseZone{300, 110, 450, 150};

constexpr int helpCentreX = 690;
constexpr int helpCentreY = 230;
constexpr int helpRadius = 70;

// Bounding box first: far outside the window the squares would overflow an int.
constexpr bool inHelpCircle(int x, int y)
{
    if (x < helpCentreX - helpRadius || x > helpCentreX + helpRadius
        || y < helpCentreY - helpRadius || y > helpCentreY + helpRadius)
        return false;
    const int dx = x - helpCentreX;
    const int dy = y - helpCentreY;
    return dx * dx + dy * dy <= helpRadius * helpRadius;
}

// Pointer position, in window pixels, that a dragged window keeps under the pointer.
constexpr int dragHandleX = 700;
constexpr int dragHandleY = 40;

// Drawing positions of the pictures that input does not share.
struct Spot {
    int x, y;
};
constexpr Spot backgroundSpot{0, 0};
constexpr Spot titleStripSpot{568, 0};
constexpr Spot bannerSpot{30, 50};
constexpr Spot newGameSpot{100, 200};
constexpr Spot helpButtonSpot{620, 150};
constexpr Spot scorePanelSpot{610, 80};
constexpr Spot scoreTextSpot{720, 117};
constexpr Spot helpPanelSpot{100, 100};
constexpr Spot helpCloseSpot{300, 110};

} // namespace Board

#endif
