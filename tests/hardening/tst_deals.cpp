#include <QtTest>

#include <QPixmapCache>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>

#include "startup.h"
#include "testboard.h"

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's allocator keeps its own books; glibc's see none of it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
// Without this, every block freed by a deal would wait, resident, in the
// quarantine, and the resident set would grow with the deals all the same.
extern "C" const char *__asan_default_options() { return "quarantine_size_mb=0"; }
#endif

namespace {

qint64 heapInUse()
{
#ifdef __SANITIZE_ADDRESS__
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    return qint64(mallinfo2().uordblks);
#endif
}

qint64 residentBytes()
{
    long pages = 0, resident = 0;
    FILE *statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return -1;
    const int read = std::fscanf(statm, "%ld %ld", &pages, &resident);
    std::fclose(statm);
    return read == 2 ? qint64(resident) * sysconf(_SC_PAGESIZE) : -1;
}

QList<const QPixmap *> pictureSet(const TestBoard &board)
{
    QList<const QPixmap *> set;
    for (const auto &face : board.faceImages)
        set << face.get();
    for (const auto *field : {&board.helpPanelImage, &board.cardBackImage, &board.scorePanelImage,
                              &board.helpButtonImage, &board.helpButtonHoverImage, &board.helpCloseImage,
                              &board.helpCloseHoverImage, &board.boardImage, &board.minimizeHoverImage,
                              &board.dragHoverImage, &board.closeHoverImage, &board.newGameImage,
                              &board.newGameHoverImage, &board.bannerImage})
        set << field->get();
    return set;
}

} // namespace

class TestDeals : public QObject
{
    Q_OBJECT

private slots:
    void tenThousandDealsKeepOnePictureSet();
};

void TestDeals::tenThousandDealsKeepOnePictureSet()
{
    TestBoard board;
    setUpWindow(board, QPixmap(QStringLiteral(":img/screen6.png")));
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));

    int deals = 1;
    for (; deals < 1000; ++deals)
        board.newGame();
    QCoreApplication::processEvents();
    const qint64 heapAfter1000 = heapInUse();
    const qint64 residentAfter1000 = residentBytes();
    QVERIFY(residentAfter1000 > 0);

    for (; deals < 10000; ++deals)
        board.newGame();
    QCoreApplication::processEvents();
    const qint64 heapGrowth = heapInUse() - heapAfter1000;
    const qint64 residentGrowth = residentBytes() - residentAfter1000;
    qInfo("%d deals; from deal 1000 on the heap grew by %lld bytes, the resident set by %lld",
          deals, heapGrowth, residentGrowth);

    // A single QPixmap object kept per deal would hold over 200 KB of heap by
    // now, a whole set tens of MB; one picture set is over 4 MB of pixels.
    QVERIFY2(heapGrowth < 16 * 1024, qPrintable(QString::number(heapGrowth)));
    QVERIFY2(residentGrowth < 2 * 1024 * 1024, qPrintable(QString::number(residentGrowth)));

    // Every deal loads through Qt's pixmap cache and so shares the cached
    // pixels; once the cache lets go, a picture still shared means an
    // earlier set is alive.
    QPixmapCache::clear();
    const QList<const QPixmap *> set = pictureSet(board);
    QCOMPARE(set.size(), 29);
    for (qsizetype i = 0; i < set.size(); ++i) {
        QVERIFY2(set[i] && !set[i]->isNull(), qPrintable(QStringLiteral("picture %1").arg(i)));
        QVERIFY2(set[i]->isDetached(), qPrintable(QStringLiteral("picture %1 is shared").arg(i)));
    }
}

QTEST_MAIN(TestDeals)
#include "tst_deals.moc"
