/*
 * Declares the game window: a label whose fields hold the deal, the selection, the hover flags and
 * the owned pictures, all given first values by newGame. Cards are indexed [column][row].
 */
#ifndef GAMEBOARD_H
#define GAMEBOARD_H

#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QPoint>

#include <memory>

#include "boardgeometry.h"

// Set by the first Space and never cleared; a new game leaves it set.
extern bool started;

// FaceUp marks only the currently selected card; Removed cards are neither drawn nor pressed.
enum CardState : qint32 {
    FaceDown = 0,
    FaceUp = 1, // the selected card
    Removed = 2
};

class GameBoard : public QLabel
{
public:
    GameBoard();
    ~GameBoard() override;

    void newGame();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    void loadImages();

    // -1 when nothing is selected; otherwise the picture and position of the one face-up card.
    int selectedPicture;
    int selectedColumn;
    int selectedRow;
    // Holds a Board::HoverButton value.
    int hoverButton;
    bool gameWon;
    bool dragging;
    bool overHelpButton;
    bool helpShown;
    bool overHelpClose;
    bool overNewGame;

    std::unique_ptr<QPixmap> faceImages[Board::pictureCount];
    std::unique_ptr<QPixmap> bannerImage;
    std::unique_ptr<QPixmap> newGameImage;
    std::unique_ptr<QPixmap> newGameHoverImage;
    std::unique_ptr<QPixmap> boardImage;
    std::unique_ptr<QPixmap> minimizeHoverImage;
    std::unique_ptr<QPixmap> dragHoverImage;
    std::unique_ptr<QPixmap> closeHoverImage;
    std::unique_ptr<QPixmap> cardBackImage;
    std::unique_ptr<QPixmap> helpButtonImage;
    std::unique_ptr<QPixmap> helpButtonHoverImage;
    std::unique_ptr<QPixmap> helpCloseImage;
    std::unique_ptr<QPixmap> helpCloseHoverImage;
    std::unique_ptr<QPixmap> scorePanelImage;
    std::unique_ptr<QPixmap> helpPanelImage;

    // Top-left drawing corner of each card, set by newGame from the board geometry.
    QPoint cardPos[Board::columns][Board::rows];
    int cardPicture[Board::columns][Board::rows];
    CardState cardState[Board::columns][Board::rows];
    // Holds unused pictures only while newGame deals; empty otherwise.
    QList<int> pool;
    int score;
};

#endif
