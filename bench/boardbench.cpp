// Times the board's paint, deal and pointer handling against the bare work
// they stand for, measured in the same run. Each figure has a "game" row and
// a "floor" row; bench/run.sh turns them into medians and ratios.

#include <QtTest>

#include <QBackingStore>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>

#include "mouseinput.h"
#include "startup.h"
#include "testboard.h"

namespace {

// Resource paths of the picture set, in the order the board loads them.
QStringList pictureSetPaths()
{
    QStringList paths;
    for (int face = 1; face <= Board::pictureCount; ++face)
        paths << QStringLiteral(":img/%1.PNG").arg(face);
    for (const char *name : {"help3.png", "ball2.png", "chet.png", "vop1.png", "vop2.png",
                             "help1.png", "help2.png", "screen2232.png", "sec13.png",
                             "sec12.png", "sec11.png", "cnach1.png", "cnach2.png", "posd.png"})
        paths << QStringLiteral(":img/") + QLatin1String(name);
    return paths;
}

// The window as the player has it after Space: shaped, tracking the pointer.
void startBoard(TestBoard &board, const QPixmap &startImage, bool show)
{
    setUpWindow(board, startImage);
    if (show) {
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
    }
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(&board, &space);
}

// Playing with the help panel open and a title-strip highlight: 36 pictures and the score.
void makeBusiest(TestBoard &board)
{
    board.gameWon = false;
    board.helpShown = true;
    board.hoverButton = Board::DragButton;
    board.overHelpButton = false;
    board.overHelpClose = false;
    board.score = 35;
    for (int row = 0; row < Board::rows; ++row)
        for (int column = 0; column < Board::columns; ++column)
            board.cardState[column][row] = FaceDown;
    board.cardState[2][1] = FaceUp;
}

// The same 36 pictures and text drawn with nothing around them.
struct BareScene {
    QList<std::pair<QPoint, QPixmap>> pictures;
    QFont font{QStringLiteral("Times"), 25, QFont::Black};
    QString text;
    QPoint textAt;

    explicit BareScene(const TestBoard &board)
        : text(QString::number(board.score)), textAt(Board::scoreTextSpot.x, Board::scoreTextSpot.y)
    {
        auto add = [this](int x, int y, const QPixmap &picture) { pictures.append({QPoint(x, y), picture}); };
        add(0, 0, *board.boardImage);
        add(Board::titleStripSpot.x, Board::titleStripSpot.y, *board.dragHoverImage);
        add(Board::helpButtonSpot.x, Board::helpButtonSpot.y, *board.helpButtonImage);
        add(Board::scorePanelSpot.x, Board::scorePanelSpot.y, *board.scorePanelImage);
        for (int row = 0; row < Board::rows; ++row)
            for (int column = 0; column < Board::columns; ++column)
                add(Board::cardX(column), Board::cardY(row),
                    board.cardState[column][row] == FaceUp
                        ? *board.faceImages[board.cardPicture[column][row]]
                        : *board.cardBackImage);
        add(Board::helpPanelSpot.x, Board::helpPanelSpot.y, *board.helpPanelImage);
        add(Board::helpCloseSpot.x, Board::helpCloseSpot.y, *board.helpCloseImage);
    }

    void draw(QPaintDevice *device, const QRegion &clip = QRegion()) const
    {
        QPainter painter(device);
        if (!clip.isEmpty())
            painter.setClipRegion(clip);
        painter.setFont(font);
        // Score text in the board's order: after the score box, before the cards.
        for (qsizetype i = 0; i < pictures.size(); ++i) {
            painter.drawPixmap(pictures[i].first, pictures[i].second);
            if (i == 3)
                painter.drawText(textAt, text);
        }
    }
};

// A walk over the whole board that never stands still and never drags.
QPoint walk(int step)
{
    return QPoint((step * 37) % Board::windowWidth, (step * 23 + step / 20) % Board::windowHeight);
}

constexpr int movementsPerRun = 10000;

} // namespace

class BoardBench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void paint_data();
    void paint();
    void deal_data();
    void deal();
    void pointer_data();
    void pointer();

private:
    void addRows();
};

void BoardBench::initTestCase()
{
    // Every figure draws the text: have the font ready before any timing.
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setFont(QFont(QStringLiteral("Times"), 25, QFont::Black));
    painter.drawText(0, 9, QStringLiteral("0123456789"));
}

void BoardBench::addRows()
{
    QTest::addColumn<bool>("game");
    QTest::newRow("game") << true;
    QTest::newRow("floor") << false;
}

void BoardBench::paint_data() { addRows(); }

void BoardBench::paint()
{
    QFETCH(bool, game);
    TestBoard board;
    const QPixmap startImage(QStringLiteral(":img/screen6.png"));
    startBoard(board, startImage, false);
    makeBusiest(board);
    const BareScene scene(board);

    QImage image(Board::windowWidth, Board::windowHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    // Only what the board itself draws, as on the bare side: no window
    // background and no clip to the window's shape (the pointer figure has that).
    const QWidget::RenderFlags flags = QWidget::DrawChildren | QWidget::IgnoreMask;
    if (game) {
        QBENCHMARK {
            board.render(&image, QPoint(), QRegion(), flags);
        }
    } else {
        QBENCHMARK {
            scene.draw(&image);
        }
    }

    // Both sides must have drawn the same picture.
    QImage bare(image.size(), image.format());
    bare.fill(Qt::black);
    scene.draw(&bare);
    QImage drawn(image.size(), image.format());
    drawn.fill(Qt::black);
    board.render(&drawn, QPoint(), QRegion(), flags);
    QVERIFY(drawn == bare);
    started = false;
}

void BoardBench::deal_data()
{
    QTest::addColumn<int>("side");
    // The cache is emptied first on the first three rows, so every picture is decoded.
    QTest::newRow("game") << 0;
    // The same decoding through the file-name constructor that the board uses.
    QTest::newRow("floor") << 1;
    // The least Qt needs: read the image, hand its buffer to the pixmap.
    QTest::newRow("floor-reader") << 2;
    // A later deal as the game meets it: every picture comes from Qt's pixmap cache.
    QTest::newRow("game-cached") << 3;
}

void BoardBench::deal()
{
    QFETCH(int, side);
    const QStringList paths = pictureSetPaths();
    QCOMPARE(paths.size(), 29);
    // Each side starts holding one set, which every iteration replaces picture by picture.
    TestBoard board;
    std::vector<QPixmap> decoded;
    if (side == 0 || side == 3) {
        board.newGame();
    } else {
        for (const QString &path : paths)
            decoded.emplace_back(path);
    }

    switch (side) {
    case 0:
        QBENCHMARK {
            QPixmapCache::clear();
            board.newGame();
        }
        break;
    case 1:
        QBENCHMARK {
            QPixmapCache::clear();
            for (qsizetype i = 0; i < paths.size(); ++i)
                decoded[i] = QPixmap(paths[i]);
        }
        break;
    case 2:
        QBENCHMARK {
            QPixmapCache::clear();
            for (qsizetype i = 0; i < paths.size(); ++i)
                decoded[i] = QPixmap::fromImage(QImageReader(paths[i]).read());
        }
        break;
    default:
        // All 29 decoded pictures must fit, or this row would decode too.
        QVERIFY(QPixmapCache::cacheLimit() * 1024 > 8 * 1024 * 1024);
        QBENCHMARK {
            board.newGame();
        }
    }
    if (side == 0 || side == 3)
        QVERIFY(!board.boardImage->isNull());
    for (const QPixmap &picture : decoded)
        QVERIFY(!picture.isNull());
}

void BoardBench::pointer_data()
{
    QTest::addColumn<int>("side");
    QTest::newRow("game") << 0;
    // Qt clips every paint of a shaped window to its shape; the floor draws under the same clip.
    QTest::newRow("floor") << 1;
    QTest::newRow("floor-unclipped") << 2;
}

void BoardBench::pointer()
{
    QFETCH(int, side);
    TestBoard board;
    const QPixmap startImage(QStringLiteral(":img/screen6.png"));
    startBoard(board, startImage, true);
    if (QTest::currentTestFailed())
        return;
    makeBusiest(board);
    QCoreApplication::processEvents();

    // The floor paints onto an image like the window's own backing store.
    QImage *store = dynamic_cast<QImage *>(board.backingStore()->paintDevice());
    QVERIFY(store);
    QImage image(store->size(), store->format());
    const BareScene scene(board);
    const QRegion shape(board.boardImage->mask());

    PaintCounter paints(&board);
    if (side == 0) {
        QBENCHMARK {
            for (int step = 0; step < movementsPerRun; ++step) {
                MouseInput::move(board, walk(step));
                QCoreApplication::processEvents();
            }
        }
        // Every movement was followed by its own repaint.
        QVERIFY(paints.count >= movementsPerRun);
        QCOMPARE(paints.count % movementsPerRun, 0);
    } else {
        const QRegion clip = side == 1 ? shape : QRegion();
        QBENCHMARK {
            for (int step = 0; step < movementsPerRun; ++step)
                scene.draw(&image, clip);
        }
    }
    board.hide();
    started = false;
}

QTEST_MAIN(BoardBench)
#include "boardbench.moc"
