// The floor of the start-up benchmark: the smallest app made of what the
// application's window must be made of, a QML engine, Qt Quick Controls in
// the Fusion style (the one the application's style falls back to) and one
// button; it says on stderr when its first frame is out.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\n"
                    "import QtQuick.Controls\n"
                    "ApplicationWindow { width: 1440; height: 900\n"
                    "    Button { anchors.centerIn: parent; text: \"Calendar\" } }\n");
    auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window)
        return 1;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [] { std::fprintf(stderr, "First frame\n"); }, Qt::SingleShotConnection);
    window->show();
    return QGuiApplication::exec();
}
