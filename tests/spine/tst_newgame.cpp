#include <QtTest>

#include <QTime>

#include <algorithm>
#include <malloc.h>

#include "dealfixture.h"
#include "testboard.h"

namespace {

QList<int> dealtPictures(const TestBoard &board)
{
    QList<int> pictures;
    for (int row = 0; row < Board::rows; ++row)
        for (int column = 0; column < Board::columns; ++column)
            pictures << board.cardPicture[column][row];
    return pictures;
}

QList<int> fixtureRow(const int (&row)[30])
{
    return QList<int>(std::begin(row), std::end(row));
}

// Plays a board into a state far from a fresh game.
void scramble(TestBoard &board)
{
    board.score = 35;
    board.dragging = board.gameWon = board.overNewGame = true;
    board.helpShown = board.overHelpButton = board.overHelpClose = true;
    board.hoverButton = Board::CloseButton;
    board.selectedPicture = 4;
    board.selectedColumn = 2;
    board.selectedRow = 3;
    for (int row = 0; row < Board::rows; ++row)
        for (int column = 0; column < Board::columns; ++column) {
            board.cardState[column][row] = (column + row) % 2 ? Removed : FaceUp;
            board.cardPos[column][row] = QPoint(-1, -1);
        }
}

} // namespace

class TestNewGame : public QObject
{
    Q_OBJECT

private slots:
    void newGameStartsAFreshGame_data();
    void newGameStartsAFreshGame();
    void dealFollowsTheClockSecond();
    void everyFixtureDealIsPlayable();
    void repeatedDealsKeepOnePictureSet();
};

void TestNewGame::newGameStartsAFreshGame_data()
{
    QTest::addColumn<int>("deals");
    QTest::addColumn<bool>("playedBefore");
    QTest::addColumn<bool>("startedBefore");
    QTest::newRow("first deal") << 1 << false << false;
    QTest::newRow("several deals") << 5 << false << false;
    QTest::newRow("after play, not started") << 1 << true << false;
    QTest::newRow("after play, started") << 2 << true << true;
}

void TestNewGame::newGameStartsAFreshGame()
{
    QFETCH(int, deals);
    QFETCH(bool, playedBefore);
    QFETCH(bool, startedBefore);

    started = startedBefore;
    TestBoard board;
    for (int row = 0; row < Board::rows; ++row)
        for (int column = 0; column < Board::columns; ++column)
            QCOMPARE(board.cardPos[column][row], QPoint(0, 0));
    QVERIFY(board.pool.isEmpty());

    for (int deal = 0; deal < deals; ++deal) {
        if (playedBefore)
            scramble(board);
        board.newGame();
    }

    QCOMPARE(board.score, 0);
    QCOMPARE(board.hoverButton, 0);
    QCOMPARE(board.selectedPicture, -1);
    QCOMPARE(board.selectedColumn, -1);
    QCOMPARE(board.selectedRow, -1);
    for (bool flag : {board.dragging, board.gameWon, board.overNewGame, board.helpShown,
                      board.overHelpButton, board.overHelpClose})
        QCOMPARE(flag, false);
    QVERIFY(board.pool.isEmpty());
    QCOMPARE(started, startedBefore);

    const int columnX[] = {30, 130, 230, 330, 430, 530};
    const int rowY[] = {50, 160, 270, 380, 490};
    for (int row = 0; row < Board::rows; ++row) {
        for (int column = 0; column < Board::columns; ++column) {
            QCOMPARE(board.cardPos[column][row], QPoint(columnX[column], rowY[row]));
            QCOMPARE(board.cardState[column][row], FaceDown);
            QVERIFY(board.cardPicture[column][row] >= 0 && board.cardPicture[column][row] < 15);
        }
    }
    // newGame leaves drawing to the next repaint and the window where it was.
    QVERIFY(!board.isVisible());
    QVERIFY(!board.testAttribute(Qt::WA_MouseTracking));
    started = false;
}

void TestNewGame::dealFollowsTheClockSecond()
{
    // Under a frozen clock the second is the one the clock was frozen at;
    // otherwise deal again if the second turned over during the deal.
    const bool frozen = qEnvironmentVariableIsSet("CORVANEL_FROZEN_CLOCK");
    TestBoard board;
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int before = QTime::currentTime().second();
        board.newGame();
        const int after = QTime::currentTime().second();
        if (before != after) {
            QVERIFY2(!frozen, "the clock should be frozen");
            continue;
        }
        if (frozen)
            QCOMPARE(before, qEnvironmentVariableIntValue("CORVANEL_EXPECTED_SECOND"));
        QCOMPARE(dealtPictures(board), fixtureRow(DealFixture::deals[before]));

        // Dealt again within the same second: the same cards.
        board.newGame();
        if (QTime::currentTime().second() == before)
            QCOMPARE(dealtPictures(board), fixtureRow(DealFixture::deals[before]));
        return;
    }
    QFAIL("the clock second never held still over a deal");
}

void TestNewGame::everyFixtureDealIsPlayable()
{
    // The fixture itself: each deal is a rearrangement of its pool, and so
    // puts every picture on an even number of cards.
    for (int seed = 0; seed < 60; ++seed) {
        QList<int> deal = fixtureRow(DealFixture::deals[seed]);
        QList<int> pool = fixtureRow(DealFixture::pools[seed]);
        for (int picture = 0; picture < 15; ++picture)
            QVERIFY(deal.count(picture) % 2 == 0);
        std::sort(deal.begin(), deal.end());
        std::sort(pool.begin(), pool.end());
        QCOMPARE(deal, pool);
    }
    // glibc treats seed 0 as seed 1.
    QCOMPARE(fixtureRow(DealFixture::deals[0]), fixtureRow(DealFixture::deals[1]));
}

void TestNewGame::repeatedDealsKeepOnePictureSet()
{
    TestBoard board;
    for (int deal = 0; deal < 20; ++deal)
        board.newGame();

    const size_t heldBefore = mallinfo2().uordblks;
    for (int deal = 0; deal < 1000; ++deal)
        board.newGame();
    const size_t heldAfter = mallinfo2().uordblks;

    // Even one pixmap object kept per deal would hold over 30 KB after these
    // deals; replaced sets leave the heap where it was.
    const qint64 growth = qint64(heldAfter) - qint64(heldBefore);
    QVERIFY2(growth < 8 * 1024, qPrintable(QStringLiteral("heap grew by %1 bytes").arg(growth)));
    for (const auto &face : board.faceImages)
        QVERIFY(face && !face->isNull());
}

QTEST_MAIN(TestNewGame)
#include "tst_newgame.moc"
