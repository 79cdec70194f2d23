// The floor of an idle window with a countdown: the minimal QML window with
// one line of text that changes every second, as a focus timer's does. Each
// change draws a whole frame, which is what one second of the app's idle
// focus timer can cost at least on the same renderer.
#include "MinimalQmlWindow.h"

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    return vantle::bench::showQmlWindow(engine,
        "import QtQuick\n"
        "Window { id: window; width: 1440; height: 900; color: \"white\"\n"
        "    property int secondsLeft: 3600\n"
        "    Rectangle { anchors.fill: parent; anchors.margins: 40; color: \"#eef\" }\n"
        "    Text { x: 1200; y: 12; font.pixelSize: 15\n"
        "        text: Math.floor(window.secondsLeft / 60) + \":\" + String(window.secondsLeft % 60).padStart(2, \"0\") }\n"
        "    Timer { interval: 1000; repeat: true; running: true; onTriggered: window.secondsLeft -= 1 } }\n");
}
