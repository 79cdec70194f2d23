// The floor of a first start on a software GL driver: a window that draws
// with each of Qt Quick's own GL programs the application's first frame
// needs and with nothing else (flat, rounded and gradient rectangles, text,
// an opaque and a translucent image), so a fresh profile compiles what any
// such window compiles; it says on stderr when its first frame is out.
#include "MinimalQmlWindow.h"

#include <QBuffer>
#include <QImage>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(QColor(90, 120, 200));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const QByteArray url = "data:image/png;base64," + png.toBase64();
    QQmlApplicationEngine engine;
    return vantle::bench::showQmlWindow(engine,
        "import QtQuick\n"
        "Window { width: 1280; height: 800; color: \"#202028\"\n"
        "    Rectangle { x: 20; y: 20; width: 200; height: 100; color: \"#405060\" }\n"
        "    Rectangle { x: 240; y: 20; width: 200; height: 100; radius: 16; antialiasing: true; color: \"#506070\" }\n"
        "    Rectangle { x: 460; y: 20; width: 200; height: 100; radius: 16;\n"
        "        gradient: Gradient { GradientStop { position: 0; color: \"#304050\" } GradientStop { position: 1; color: \"#607080\" } } "
        "}\n"
        "    Text { x: 20; y: 140; text: \"Calendar\"; font.pixelSize: 24; color: \"white\" }\n"
        "    Image { x: 20; y: 200; width: 64; height: 64; source: \""
            + url
            + "\" }\n"
              "    Image { x: 100; y: 200; width: 64; height: 64; opacity: 0.5; source: \""
            + url + "\" } }\n");
}
