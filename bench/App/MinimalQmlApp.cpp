// A second yardstick of the start-up benchmark: the smallest app that starts
// the way Vantle does, through a QML engine loading a window, with one
// rectangle in it; it says on stderr when its first frame is out.
#include "MinimalQmlWindow.h"

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    return vantle::bench::showQmlWindow(engine,
        "import QtQuick\n"
        "Window { width: 1440; height: 900; color: \"white\"\n"
        "    Rectangle { anchors.fill: parent; anchors.margins: 40; color: \"#eef\" } }\n");
}
