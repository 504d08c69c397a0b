/*
 * Checks the image resource bundle against a fixed table of thirty pictures. The :/img directory
 * must list exactly the table's names, and each entry must be stored uncompressed and byte for
 * byte equal to the committed file. Its PNG header must give the table's size, 8-bit samples, RGB
 * or RGBA and no interlacing. Lookups must succeed under several default locales and fail on any
 * change of case. The last test starts a game on a TestBoard and compares each loaded pixmap field
 * with its resource picture.
 */
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QResource>

#include "testboard.h"

namespace {

// One picture's resource name, its expected pixel size, and whether its PNG colour type carries
// alpha (6) or not (2).
struct Entry {
    const char *name;
    int width;
    int height;
    bool alpha;
};

// Keep the first fifteen entries first and in order: the face-image test pairs entries[i] with
// faceImages[i] for i from 0 to 14. 1.PNG is the only face 74 wide.
const Entry entries[] = {
    {"1.PNG", 74, 100, false},        {"2.PNG", 75, 100, false},
    {"3.PNG", 75, 100, false},        {"4.PNG", 75, 100, false},
    {"5.PNG", 75, 100, false},        {"6.PNG", 75, 100, false},
    {"7.PNG", 75, 100, false},        {"8.PNG", 75, 100, false},
    {"9.PNG", 75, 100, false},        {"10.PNG", 75, 100, false},
    {"11.PNG", 75, 100, false},       {"12.PNG", 75, 100, false},
    {"13.PNG", 75, 100, false},       {"14.PNG", 75, 100, false},
    {"15.PNG", 75, 100, false},       {"help3.png", 339, 348, false},
    {"ball2.png", 75, 100, false},    {"chet.png", 170, 60, true},
    {"vop1.png", 150, 150, true},     {"vop2.png", 150, 150, true},
    {"help1.png", 100, 50, true},     {"help2.png", 100, 50, true},
    {"screen2232.png", 800, 620, true}, {"sec13.png", 232, 75, true},
    {"sec12.png", 232, 75, true},     {"sec11.png", 232, 75, true},
    {"cnach1.png", 500, 200, true},   {"cnach2.png", 500, 200, true},
    {"posd.png", 500, 150, true},     {"screen6.png", 700, 600, true},
};

QString resourcePath(const char *name)
{
    // Builds ":img/<name>" with no slash after the colon; pathsMatchCaseExactly checks that this
    // form reaches the same entry as ":/img/<name>".
    return QStringLiteral(":img/") + QLatin1String(name);
}

quint32 bigEndian32(const QByteArray &bytes, int at)
{
    const auto *b = reinterpret_cast<const uchar *>(bytes.constData()) + at;
    // Reads four bytes from 'at', most significant first, as PNG stores lengths and sizes; bytes
    // 00 00 00 0D give 13. The caller must make sure at + 4 does not pass the end.
    return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | quint32(b[3]);
}

QByteArray resourceBytes(const QString &path)
{
    const QResource resource(path);
    // For an uncompressed entry this is the stored file itself; a compressed entry would give its
    // compressed bytes, which is why the byte comparison follows the NoCompression check.
    return QByteArray(reinterpret_cast<const char *>(resource.data()), int(resource.size()));
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void bundleHoldsExactlyTheThirtyEntries();
    void entryIsAnUncompressedPngOfItsSize_data();
    void entryIsAnUncompressedPngOfItsSize();
    void pathsResolveUnderAnyLocale();
    void pathsMatchCaseExactly();
    void pictureSetHasEveryPictureButTheStartPicture();
};

void TestPictures::bundleHoldsExactlyTheThirtyEntries()
{
    QStringList expected;
    for (const Entry &entry : entries)
        expected << QLatin1String(entry.name);
    // QDir::Files leaves out subdirectories, so only pictures directly under :/img are compared.
    QStringList actual = QDir(QStringLiteral(":/img")).entryList(QDir::Files);
    expected.sort();
    actual.sort();
    QCOMPARE(actual, expected);
    // Also requires img to be a top-level entry of the resource root.
    QCOMPARE(QDir(QStringLiteral(":/")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).contains("img"), true);
}

void TestPictures::entryIsAnUncompressedPngOfItsSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("alpha");
    for (const Entry &entry : entries)
        QTest::newRow(entry.name) << QString::fromLatin1(entry.name) << entry.width << entry.height << entry.alpha;
}

void TestPictures::entryIsAnUncompressedPngOfItsSize()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, alpha);

    const QResource resource(":img/" + name);
    QVERIFY(resource.isValid());
    QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);

    // The bundle carries the committed file byte for byte.
    QFile committed(QStringLiteral(CORVANEL_IMG_DIR "/") + name);
    QVERIFY(committed.open(QIODevice::ReadOnly));
    const QByteArray bytes = resourceBytes(":img/" + name);
    QCOMPARE(bytes, committed.readAll());

    // Signature, then IHDR as the first chunk.
    QVERIFY(bytes.size() > 33);
    QCOMPARE(bytes.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
    // The IHDR chunk's data length is always 13.
    QCOMPARE(bigEndian32(bytes, 8), 13u);
    QCOMPARE(bytes.mid(12, 4), QByteArray("IHDR"));
    QCOMPARE(int(bigEndian32(bytes, 16)), width);
    QCOMPARE(int(bigEndian32(bytes, 20)), height);
    QCOMPARE(int(uchar(bytes.at(24))), 8);              // bits per sample
    QCOMPARE(int(uchar(bytes.at(25))), alpha ? 6 : 2);  // RGBA or RGB
    QCOMPARE(int(uchar(bytes.at(28))), 0);              // not interlaced
}

void TestPictures::pathsResolveUnderAnyLocale()
{
    // Saves the default locale so it can be put back after the three locales are tried.
    const QLocale previous;
    for (const QLocale &locale : {QLocale(QLocale::German, QLocale::Germany),
                                  QLocale(QLocale::Japanese, QLocale::Japan),
                                  QLocale(QLocale::Arabic, QLocale::Egypt)}) {
        QLocale::setDefault(locale);
        for (const Entry &entry : entries) {
            // Checks both a lookup with the locale given explicitly and a QPixmap load that relies
            // on the default locale.
            QVERIFY2(QResource(resourcePath(entry.name), locale).isValid(), entry.name);
            QVERIFY2(!QPixmap(resourcePath(entry.name)).isNull(), entry.name);
        }
    }
    QLocale::setDefault(previous);
}

void TestPictures::pathsMatchCaseExactly()
{
    // With and without the slash after the colon, one entry.
    QCOMPARE(resourceBytes(":img/1.PNG"), resourceBytes(":/img/1.PNG"));
    QVERIFY(!resourceBytes(":img/ball2.png").isEmpty());

    // Resource paths are case-sensitive, so each of these must find nothing, whether asked of
    // QResource or QPixmap.
    for (const char *wrong : {":img/1.png", ":img/Ball2.png", ":img/BALL2.PNG", ":IMG/1.PNG", ":Img/posd.png"}) {
        QVERIFY2(!QResource(QString::fromLatin1(wrong)).isValid(), wrong);
        QVERIFY2(QPixmap(QString::fromLatin1(wrong)).isNull(), wrong);
    }
}

void TestPictures::pictureSetHasEveryPictureButTheStartPicture()
{
    TestBoard board;
    // The pictures are checked after a new game has been dealt.
    board.newGame();

    struct Field {
        // Holds a reference to the field itself, so get() reads whatever pixmap the board holds
        // when check runs.
        const std::unique_ptr<QPixmap> &picture;
        const char *name;
    };
    const Field singles[] = {
        {board.helpPanelImage, "help3.png"},      {board.cardBackImage, "ball2.png"},
        {board.scorePanelImage, "chet.png"},      {board.helpButtonImage, "vop1.png"},
        {board.helpButtonHoverImage, "vop2.png"}, {board.helpCloseImage, "help1.png"},
        {board.helpCloseHoverImage, "help2.png"}, {board.boardImage, "screen2232.png"},
        {board.minimizeHoverImage, "sec13.png"},  {board.dragHoverImage, "sec12.png"},
        {board.closeHoverImage, "sec11.png"},     {board.newGameImage, "cnach1.png"},
        {board.newGameHoverImage, "cnach2.png"},  {board.bannerImage, "posd.png"},
    };

    // The test macros return from this lambda, not from the test function, so a failed picture
    // ends only its own check.
    auto check = [](const QPixmap *picture, const char *name) {
        QVERIFY2(picture, name);
        QVERIFY2(!picture->isNull(), name);
        const QImage expected(resourcePath(name));
        QCOMPARE(picture->size(), expected.size());
        QCOMPARE(picture->hasAlphaChannel(), expected.hasAlphaChannel());
        // Both sides are converted to ARGB32, so a difference in storage format alone does not
        // fail the comparison.
        QVERIFY2(picture->toImage().convertToFormat(QImage::Format_ARGB32)
                     == expected.convertToFormat(QImage::Format_ARGB32), name);
    };
    for (int picture = 0; picture < 15; ++picture)
        check(board.faceImages[picture].get(), entries[picture].name);
    for (const Field &field : singles)
        check(field.picture.get(), field.name);

    QCOMPARE(board.faceImages[0]->width(), 74);
    for (int picture = 1; picture < 15; ++picture)
        QCOMPARE(board.faceImages[picture]->width(), 75);
    // No single field may hold a 700×600 picture; that is screen6.png, the start picture.
    for (const Field &field : singles)
        QVERIFY(field.picture->size() != QSize(700, 600));
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
