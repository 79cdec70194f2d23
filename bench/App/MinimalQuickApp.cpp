// The yardstick of the start-up benchmark: one Qt Quick window with one
// rectangle, which says on stderr when its first frame is out.
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QQuickWindow window;
    window.resize(1440, 900);
    window.setColor(Qt::white);
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [] { std::fprintf(stderr, "First frame\n"); }, Qt::SingleShotConnection);
    window.show();
    return QGuiApplication::exec();
}
