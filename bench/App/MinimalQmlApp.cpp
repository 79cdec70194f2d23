// A second yardstick of the start-up benchmark: the smallest app that starts
// the way Vantle does, through a QML engine loading a window, with one
// rectangle in it; it says on stderr when its first frame is out.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\n"
                    "Window { width: 1440; height: 900; color: \"white\"\n"
                    "    Rectangle { anchors.fill: parent; anchors.margins: 40; color: \"#eef\" } }\n");
    auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window)
        return 1;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [] { std::fprintf(stderr, "First frame\n"); }, Qt::SingleShotConnection);
    window->show();
    return QGuiApplication::exec();
}
