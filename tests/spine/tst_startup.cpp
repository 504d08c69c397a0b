/*
 * Tests startup. setUpWindow with the start picture must give a frameless, fixed 800×620 window at
 * (30, 30), titled Corvanel, whose mask equals the picture's opaque pixels, with the first game
 * already dealt. preferX11WhenAvailable must set QT_QPA_PLATFORM to xcb only when no platform was
 * chosen, by environment or by argument, and DISPLAY is set and not empty. EnvironmentGuard puts
 * back the two variables each data row changes.
 */
#include <QtTest>

#include <QBitmap>

#include "opaqueregion.h"
#include "startup.h"
#include "testboard.h"

namespace {

// Restores one environment variable when it goes out of scope.
class EnvironmentGuard
{
public:
    // Records whether the variable was set, and its value, before any call to set().
    explicit EnvironmentGuard(const char *name)
        : name(name), wasSet(qEnvironmentVariableIsSet(name)), value(qgetenv(name)) {}
    ~EnvironmentGuard()
    {
        // Restoring tells an unset variable apart from one set to an empty value.
        if (wasSet)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    void set(const QByteArray &newValue)
    {
        // A null QByteArray unsets the variable; an empty but non-null one such as QByteArray("")
        // sets it to empty, which the "empty platform" and "empty X display" rows depend on.
        if (newValue.isNull())
            qunsetenv(name);
        else
            qputenv(name, newValue);
    }

private:
    const char *name;
    bool wasSet;
    QByteArray value;
};

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void windowIsShapedLikeTheStartPicture();
    void windowCannotBeResized();
    void x11IsPreferredOnlyWhenNothingWasChosen_data();
    void x11IsPreferredOnlyWhenNothingWasChosen();
};

void TestStartup::windowIsShapedLikeTheStartPicture()
{
    TestBoard board;
    const QPixmap startImage(QStringLiteral(":img/screen6.png"));
    setUpWindow(board, startImage);
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));

    // setUpWindow on its own leaves started false.
    QCOMPARE(started, false);
    QCOMPARE(board.windowTitle(), QStringLiteral("Corvanel"));
    QCOMPARE(board.pos(), QPoint(30, 30));
    QCOMPARE(board.size(), QSize(800, 620));
    QVERIFY(board.isWindow());
    QVERIFY(board.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(!board.testAttribute(Qt::WA_MouseTracking));

    // The expected shape is worked out straight from the picture's alpha, independently of how the
    // window builds its mask.
    const QRegion expected = opaqueRegion(QImage(QStringLiteral(":img/screen6.png")));
    QVERIFY(!expected.isEmpty());
    QCOMPARE(board.mask(), expected);
    // The picture is 700×600 inside an 800×620 window, so the right band (750, 300) and the bottom
    // band (350, 610) lie outside the mask.
    QVERIFY(QRect(0, 0, 700, 600).contains(board.mask().boundingRect()));
    QVERIFY(!board.mask().contains(QPoint(750, 300)));
    QVERIFY(!board.mask().contains(QPoint(350, 610)));

    // The label holds the start picture, and the first game is already dealt.
    QCOMPARE(board.pixmap().toImage(), startImage.toImage());
    // The first game is dealt face down; card [5][4] sits at (530, 490).
    QCOMPARE(board.cardState[0][0], FaceDown);
    QCOMPARE(board.cardPos[5][4], QPoint(530, 490));
    QVERIFY(board.boardImage && !board.boardImage->isNull());
}

void TestStartup::windowCannotBeResized()
{
    TestBoard board;
    setUpWindow(board, QPixmap(QStringLiteral(":img/screen6.png")));
    QCOMPARE(board.minimumSize(), QSize(800, 620));
    QCOMPARE(board.maximumSize(), QSize(800, 620));
    // The minimum and maximum sizes are both 800×620, so larger and smaller resize requests leave
    // the size unchanged.
    board.resize(1000, 700);
    QCOMPARE(board.size(), QSize(800, 620));
    board.resize(100, 100);
    QCOMPARE(board.size(), QSize(800, 620));
}

void TestStartup::x11IsPreferredOnlyWhenNothingWasChosen_data()
{
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("expected");
    // Null: as a platform or display it leaves the variable unset; as the expected value it means
    // QT_QPA_PLATFORM must stay as it was.
    const QByteArray unset;
    QTest::newRow("X display, nothing chosen") << unset << QByteArray(":0") << QStringList() << QByteArray("xcb");
    QTest::newRow("empty platform counts as none") << QByteArray("") << QByteArray(":1") << QStringList() << QByteArray("xcb");
    QTest::newRow("platform chosen") << QByteArray("wayland") << QByteArray(":0") << QStringList() << QByteArray("wayland");
    QTest::newRow("no X display") << unset << unset << QStringList() << unset;
    QTest::newRow("empty X display") << unset << QByteArray("") << QStringList() << unset;
    QTest::newRow("-platform argument") << unset << QByteArray(":0") << QStringList{"-platform", "wayland"} << unset;
    QTest::newRow("--platform argument") << unset << QByteArray(":0") << QStringList{"--platform", "offscreen"} << unset;
    QTest::newRow("other arguments") << unset << QByteArray(":0") << QStringList{"-style", "fusion"} << QByteArray("xcb");
}

void TestStartup::x11IsPreferredOnlyWhenNothingWasChosen()
{
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, display);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, expected);

    EnvironmentGuard platformGuard("QT_QPA_PLATFORM");
    EnvironmentGuard displayGuard("DISPLAY");
    platformGuard.set(platform);
    displayGuard.set(display);

    // storage owns the argument bytes so the char pointers in argv stay valid during the call.
    // argv ends with nullptr as a C argv does, and the count passed excludes it.
    QList<QByteArray> storage{"corvanel"};
    for (const QString &argument : arguments)
        storage << argument.toLocal8Bit();
    QList<char *> argv;
    for (QByteArray &argument : storage)
        argv << argument.data();
    argv << nullptr;

    preferX11WhenAvailable(int(storage.size()), argv.data());
    // With no expected value, the variable must still equal the row's platform; with one, it must
    // equal that value.
    if (expected.isNull())
        QVERIFY2(qgetenv("QT_QPA_PLATFORM") == platform, qgetenv("QT_QPA_PLATFORM").constData());
    else
        QCOMPARE(qgetenv("QT_QPA_PLATFORM"), expected);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
