// The least a Qt program does for what the game shows at two moments, so the
// game's own cost can be told from Qt's:
//   barewindow picture   one frameless window showing the start picture in its shape
//   barewindow loaded    the same, after loading the 29 pictures of one deal as the game must
//   barewindow text      one frameless window that draws the score text on its first key press

#include <QApplication>
#include <QBitmap>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <cstring>
#include <vector>

namespace {

class TextWindow : public QWidget
{
public:
    TextWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {}

protected:
    void keyPressEvent(QKeyEvent *) override
    {
        pressed = true;
        update();
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (!pressed)
            return;
        painter.setFont(QFont(QStringLiteral("Times"), 25, QFont::Black));
        painter.drawText(QPointF(720, 117), QStringLiteral("0"));
    }

private:
    bool pressed = false;
};

} // namespace

int main(int argc, char *argv[])
{
    const char *mode = argc > 1 ? argv[argc - 1] : "picture";
    const bool text = std::strcmp(mode, "text") == 0;
    QApplication app(argc, argv);
    if (text) {
        TextWindow window;
        window.setWindowTitle(QStringLiteral("bare text"));
        window.move(30, 30);
        window.setFixedSize(800, 620);
        window.show();
        return app.exec();
    }
    QLabel window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    const QPixmap picture(QStringLiteral(":img/screen6.png"));
    std::vector<QPixmap> pictureSet;
    if (std::strcmp(mode, "loaded") == 0) {
        for (int face = 1; face <= 15; ++face)
            pictureSet.emplace_back(QStringLiteral(":img/%1.PNG").arg(face));
        for (const char *name : {"help3.png", "ball2.png", "chet.png", "vop1.png", "vop2.png",
                                 "help1.png", "help2.png", "screen2232.png", "sec13.png",
                                 "sec12.png", "sec11.png", "cnach1.png", "cnach2.png", "posd.png"})
            pictureSet.emplace_back(QStringLiteral(":img/") + QLatin1String(name));
    }
    window.setWindowTitle(QStringLiteral("bare picture"));
    window.move(30, 30);
    window.setPixmap(picture);
    window.setMask(picture.mask());
    window.setFixedSize(picture.size());
    window.show();
    return app.exec();
}
