/*
 * Loads five thumbnail tiles in a small QML scene and checks which of three contents each one
 * shows: its image, a lock or a glyph chosen from the title. The image is loaded asynchronously,
 * so the test first sees the fallback and then spins the event loop until the image takes over.
 * The root's aliases let the C++ side reach each tile by name.
 */
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "Theming/Theme.h"
#include "support/TestSupport.h"

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Statically linked QML plugins have to be referenced like this, or the linker may drop them and
// the imports in the scene would fail.
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)

using namespace vantle;

TEST(NoteThumbnailView, ImageBeatsTheLockWhichBeatsTheTitleGlyph)
{
    QTemporaryDir dir;
    const QString imagePath = dir.filePath(QStringLiteral("preview.png"));
    QImage preview(60, 30, QImage::Format_RGB32);
    preview.fill(Qt::darkGreen);
    ASSERT_TRUE(preview.save(imagePath));

    QQmlEngine engine;
    // Lets the engine find modules whose files are compiled into the resources.
    engine.addImportPath(QStringLiteral("qrc:/"));
    SymbolImageProvider::install(engine);
    static_cast<void>(Theme::instance());
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Vantle.Design
        Item {
            property url image
            property url broken
            property alias lockedWithImage: a
            property alias locked: b
            property alias plain: c
            property alias matched: d
            property alias brokenImage: e
            NoteThumbnail { id: a; isLocked: true; title: "Gym"; thumbnailURL: parent.image }
            NoteThumbnail { id: b; isLocked: true; title: "Gym" }
            NoteThumbnail { id: c; title: "Misc" }
            NoteThumbnail { id: d; title: "Gym plan" }
            NoteThumbnail { id: e; title: "Gym"; thumbnailURL: parent.broken }
        })",
        QUrl(QStringLiteral("qrc:/test/Thumbnails.qml")));
    // Both URLs are set during creation, so the tiles' bindings do not start out with empty ones.
    std::unique_ptr<QObject> root(component.createWithInitialProperties({ { QStringLiteral("image"), QUrl::fromLocalFile(imagePath) },
        { QStringLiteral("broken"), QUrl::fromLocalFile(dir.filePath(QStringLiteral("missing.png"))) } }));
    ASSERT_TRUE(root) << component.errorString().toStdString();

    const auto tile = [&](const char* name) { return root->property(name).value<QQuickItem*>(); };
    const auto shows = [&](const char* name) { return tile(name)->property("shows").toString(); };
    // Joins symbol and hue into one string such as "lock.fill/gray", so one comparison covers
    // both.
    const auto glyph = [&](const char* name) {
        const QVariantMap g = tile(name)->property("glyph").toMap();
        return g.value(QStringLiteral("symbol")).toString() + QLatin1Char('/') + g.value(QStringLiteral("hue")).toString();
    };
    // The fallback shows until the image arrives, then the image wins.
    EXPECT_EQ(shows("lockedWithImage"), QStringLiteral("lock"));
    ASSERT_TRUE(test::spinUntil([&] { return shows("lockedWithImage") == QStringLiteral("image"); }));
    // The title "Gym" would match a glyph of its own, yet the lock wins.
    EXPECT_EQ(shows("locked"), QStringLiteral("lock"));
    EXPECT_EQ(glyph("locked"), QStringLiteral("lock.fill/gray"));
    EXPECT_EQ(shows("plain"), QStringLiteral("glyph"));
    EXPECT_EQ(glyph("plain"), QStringLiteral("note.text/yellow"));
    // "Gym plan" picks the dumbbell by a word in the title, while "Misc" above matches nothing and
    // gets the plain note.
    EXPECT_EQ(glyph("matched"), QStringLiteral("dumbbell.fill/yellow"));
    // There is no change to wait for on the broken tile, so the loop runs for a fixed 100 ms to
    // give the missing file time to fail before the check.
    EXPECT_TRUE(test::spinFor(100));
    EXPECT_EQ(shows("brokenImage"), QStringLiteral("glyph"));
    EXPECT_EQ(tile("plain")->width(), 36);
}
