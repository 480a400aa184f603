// The yardstick for start-up: a minimal Qt Widgets program that maps one window and ends on
// the window manager's close request.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("『minimal』"));
    w.resize(800, 600);
    w.show();
    return app.exec();
}
