// The floor of the start-up benchmark: the smallest app made of what the
// application's window must be made of, a QML engine, Qt Quick Controls in
// the Fusion style (the one the application's style falls back to) and one
// button; it says on stderr when its first frame is out.
#include "MinimalQmlWindow.h"

#include <QQuickStyle>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Fusion"));
    QQmlApplicationEngine engine;
    return vantle::bench::showQmlWindow(engine,
        "import QtQuick\n"
        "import QtQuick.Controls\n"
        "ApplicationWindow { width: 1440; height: 900\n"
        "    Button { anchors.centerIn: parent; text: \"Calendar\" } }\n");
}
