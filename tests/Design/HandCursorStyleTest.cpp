/*
 * Loads a small QML scene under the Vantle.Style controls style and looks inside the created
 * items. Button and ToolButton must each hold a child object named handCursor with the pointing
 * hand shape, a bare template button must hold none, and a CheckBox must still be created.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickStyle>

#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(Vantle_StylePlugin)

namespace {

// A failed load is recorded here but null is still returned, since EXPECT does not stop the test;
// the caller has to assert the result before using it.
std::unique_ptr<QObject> create(QQmlEngine& engine, const QByteArray& source)
{
    QQmlComponent component(&engine);
    component.setData(source, QUrl(QStringLiteral("qrc:/test/Inline.qml")));
    std::unique_ptr<QObject> object(component.create());
    EXPECT_TRUE(object) << component.errorString().toStdString();
    return object;
}

} // namespace

TEST(HandCursorStyle, StandardButtonsShowThePointingHandAndOwnStylesWin)
{
    // The style has to be chosen before any QML importing QtQuick.Controls is loaded; a later call
    // would not affect it.
    QQuickStyle::setStyle(QStringLiteral("Vantle.Style"));
    // Declared before root, so the items are destroyed while their engine still exists.
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    auto root = create(engine, R"(
        import QtQuick
        import QtQuick.Controls
        import QtQuick.Templates as T
        Item {
            property alias button: button
            property alias tool: tool
            property alias own: own
            property alias box: box
            Button { id: button; text: "OK" }
            ToolButton { id: tool; text: "Tool" }
            T.AbstractButton { id: own }
            CheckBox { id: box }
        })");
    ASSERT_TRUE(root);
    for (const char* name : { "button", "tool" }) {
        auto* item = root->property(name).value<QQuickItem*>();
        ASSERT_TRUE(item) << name;
        auto* hand = item->findChild<QObject*>(QStringLiteral("handCursor"));
        ASSERT_TRUE(hand) << name;
        EXPECT_EQ(hand->property("cursorShape").value<Qt::CursorShape>(), Qt::PointingHandCursor);
        // Otherwise the system's look: the fallback style's button.
        EXPECT_TRUE(QByteArray(item->metaObject()->superClass()->className()).contains("Button")) << name;
    }
    // A button that draws its own look is not touched.
    EXPECT_FALSE(root->property("own").value<QQuickItem*>()->findChild<QObject*>(QStringLiteral("handCursor")));
    // Controls the style does not name come from the fallback.
    EXPECT_TRUE(root->property("box").value<QQuickItem*>());
}
