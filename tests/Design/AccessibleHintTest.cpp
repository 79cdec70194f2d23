#include "FeatureUI/Design/AccessibleHint.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// The item's Accessible attached object, or null while none was made.
QObject* accessibleOf(QObject* item)
{
    const QMetaObject* accessible = QMetaType::fromName("QQuickAccessibleAttached*").metaObject();
    EXPECT_TRUE(accessible);
    return qmlAttachedPropertiesObject(item, qmlAttachedPropertiesFunction(item, accessible), false);
}

} // namespace

// No Accessible object is made before an assistive tool turns accessibility
// on; then the hint lands as the description and follows later changes.
TEST(AccessibleHint, WaitsForAccessibilityThenGivesTheDescription)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Vantle.Design
        Item {
            property alias hinted: hinted
            Item { id: hinted; AccessibleHint.text: "Opens the command palette" }
        })",
        QUrl(QStringLiteral("qrc:/test/Hint.qml")));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* hinted = root->property("hinted").value<QObject*>();
    EXPECT_EQ(accessibleOf(hinted), nullptr);

    QAccessible::setActive(true);
    QObject* accessible = accessibleOf(hinted);
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->property("description").toString(), QStringLiteral("Opens the command palette"));
    auto* hint = qobject_cast<AccessibleHint*>(qmlAttachedPropertiesObject<AccessibleHint>(hinted, false));
    ASSERT_TRUE(hint);
    hint->setText(QStringLiteral("Opens the palette"));
    EXPECT_EQ(accessible->property("description").toString(), QStringLiteral("Opens the palette"));
    QAccessible::setActive(false);
}
