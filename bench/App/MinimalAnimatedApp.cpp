// The floor of a window whose content moves without pause: one rectangle
// over the whole window (width and height given as the two arguments)
// fading between two colours for ever, so every frame repaints all of it, as
// a backdrop that drifts at the display's rate would. With "--still" the
// rectangle stands: the floor of a window that draws nothing once shown.
#include "MinimalQmlWindow.h"

#include <QStringList>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    const bool still = arguments.contains(QStringLiteral("--still"));
    QStringList numbers;
    for (const QString& argument : arguments.mid(1)) {
        if (!argument.startsWith(QLatin1Char('-')))
            numbers.append(argument);
    }
    const int width = numbers.value(0, QStringLiteral("1440")).toInt();
    const int height = numbers.value(1, QStringLiteral("900")).toInt();
    QQmlApplicationEngine engine;
    return vantle::bench::showQmlWindow(engine,
        QStringLiteral("import QtQuick\n"
                       "Window { width: %1; height: %2; color: \"white\"\n"
                       "    Rectangle { anchors.fill: parent; color: \"#eef\"\n"
                       "        SequentialAnimation on color { running: %3; loops: Animation.Infinite\n"
                       "            ColorAnimation { to: \"#fee\"; duration: 4000 }\n"
                       "            ColorAnimation { to: \"#eef\"; duration: 4000 } } } }\n")
            .arg(width)
            .arg(height)
            .arg(still ? QStringLiteral("false") : QStringLiteral("true"))
            .toUtf8());
}
