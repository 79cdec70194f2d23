#include "SceneFixture.h"
#include "SceneHooks.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QUrl>

namespace vantle {

namespace {

// Preview images for the thumbnail scene, written to a folder of the
// scene's own: a landscape and a portrait picture whose outer thirds the
// tile must crop away, and a square one.
class SceneThumbnails : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl landscape READ landscape CONSTANT FINAL)
    Q_PROPERTY(QUrl portrait READ portrait CONSTANT FINAL)
    Q_PROPERTY(QUrl square READ square CONSTANT FINAL)

public:
    SceneThumbnails()
    {
        m_landscape = write(QStringLiteral("landscape.png"), QSize(300, 100));
        m_portrait = write(QStringLiteral("portrait.png"), QSize(100, 300));
        m_square = write(QStringLiteral("square.png"), QSize(200, 200));
    }

    [[nodiscard]] QUrl landscape() const { return m_landscape; }
    [[nodiscard]] QUrl portrait() const { return m_portrait; }
    [[nodiscard]] QUrl square() const { return m_square; }

private:
    // Grey outer thirds around a warm centre with a sun, so a wrong crop
    // shows at a glance.
    QUrl write(const QString& name, QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.fillRect(image.rect(), QColor(0x8e, 0x8e, 0x93));
        const bool wide = size.width() > size.height();
        const int side = std::min(size.width(), size.height());
        const QRect centre = wide ? QRect((size.width() - side) / 2, 0, side, side) : QRect(0, (size.height() - side) / 2, side, side);
        QLinearGradient sky(centre.topLeft(), centre.bottomLeft());
        sky.setColorAt(0, QColor(0xff, 0x9f, 0x0a));
        sky.setColorAt(1, QColor(0xff, 0x37, 0x5f));
        painter.fillRect(centre, sky);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xff, 0xf4, 0xd6));
        painter.drawEllipse(QPointF(centre.center()), side * 0.22, side * 0.22);
        painter.end();
        const QString path = m_folder.filePath(name);
        image.save(path);
        return QUrl::fromLocalFile(path);
    }

    QTemporaryDir m_folder;
    QUrl m_landscape;
    QUrl m_portrait;
    QUrl m_square;
};

const SceneHookRegistration designScenes([](SceneFixture& fixture, const QString& scene) {
    if (scene != QLatin1String("design-thumbnails"))
        return;
    auto thumbnails = std::make_shared<SceneThumbnails>();
    qmlRegisterSingletonInstance("Vantle.Scenes", 1, 0, "SceneThumbnails", thumbnails.get());
    fixture.keep(thumbnails);
});

} // namespace

} // namespace vantle

#include "DesignScenes.moc"
