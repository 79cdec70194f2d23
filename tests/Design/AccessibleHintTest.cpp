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

// Name, role and selection land only as they are set: a control keeps the
// role it gives itself (Button) and gains a name and the selection; a plain
// group gets its role and name. What an assistive tool
// reads of each (its accessible interface) is checked, and a later change
// of the selection reaches it.
TEST(AccessibleHint, GivesOnlyWhatIsSetAndKeepsTheControlsOwn)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import QtQuick.Templates as T
        import Vantle.Design
        Item {
            property alias group: group
            property alias row: row
            property bool current: true
            width: 200; height: 100
            Item {
                id: group
                width: 200; height: 100
                AccessibleHint.role: Accessible.Grouping
                AccessibleHint.name: "Sidebar"
                T.AbstractButton {
                    id: row
                    width: 100; height: 20
                    AccessibleHint.name: "Calendar"
                    AccessibleHint.selected: current
                }
            }
        })",
        QUrl(QStringLiteral("qrc:/test/Roles.qml")));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* group = root->property("group").value<QObject*>();
    auto* row = root->property("row").value<QObject*>();
    EXPECT_EQ(accessibleOf(group), nullptr);
    EXPECT_EQ(accessibleOf(row), nullptr);

    QAccessible::setActive(true);
    QAccessibleInterface* groupRead = QAccessible::queryAccessibleInterface(group);
    QAccessibleInterface* rowRead = QAccessible::queryAccessibleInterface(row);
    ASSERT_TRUE(groupRead);
    ASSERT_TRUE(rowRead);
    EXPECT_EQ(groupRead->role(), QAccessible::Grouping);
    EXPECT_EQ(groupRead->text(QAccessible::Name), QStringLiteral("Sidebar"));
    EXPECT_FALSE(groupRead->state().selected);
    EXPECT_EQ(rowRead->role(), QAccessible::Button);
    EXPECT_EQ(rowRead->text(QAccessible::Name), QStringLiteral("Calendar"));
    EXPECT_TRUE(rowRead->state().selected);
    EXPECT_EQ(groupRead->childCount(), 1);
    EXPECT_EQ(groupRead->child(0), rowRead);

    root->setProperty("current", false);
    EXPECT_FALSE(rowRead->state().selected);
    EXPECT_EQ(rowRead->text(QAccessible::Name), QStringLiteral("Calendar"));
    QAccessible::setActive(false);
}

// A list's one hint marks its selected row: each row reads as selected only
// while it is the one named (and keeps the role it gives itself), and a
// change made while accessibility is off is right once it is on again.
TEST(AccessibleHint, MarksTheSelectedItemOfAGroup)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import QtQuick.Templates as T
        import Vantle.Design
        Column {
            property alias first: first
            property alias second: second
            // 1 the first row, 2 the second, 0 none.
            property int current: 1
            AccessibleHint.role: Accessible.Grouping
            AccessibleHint.selectedItem: current === 1 ? first : current === 2 ? second : null
            T.AbstractButton { id: first; width: 100; height: 20 }
            T.AbstractButton { id: second; width: 100; height: 20 }
        })",
        QUrl(QStringLiteral("qrc:/test/Selection.qml")));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* first = root->property("first").value<QObject*>();
    auto* second = root->property("second").value<QObject*>();
    EXPECT_EQ(accessibleOf(first), nullptr);
    EXPECT_EQ(accessibleOf(second), nullptr);

    QAccessible::setActive(true);
    QAccessibleInterface* firstRead = QAccessible::queryAccessibleInterface(first);
    QAccessibleInterface* secondRead = QAccessible::queryAccessibleInterface(second);
    ASSERT_TRUE(firstRead);
    ASSERT_TRUE(secondRead);
    EXPECT_EQ(firstRead->role(), QAccessible::Button);
    EXPECT_TRUE(firstRead->state().selected);
    EXPECT_FALSE(secondRead->state().selected);

    struct Step {
        int current;
        bool firstSelected;
        bool secondSelected;
    };
    // Each step is applied with accessibility on, then again from off (the
    // hint catches up when it is turned on).
    for (const bool whileOff : { false, true }) {
        for (const Step& step : { Step { 2, false, true }, Step { 0, false, false }, Step { 1, true, false } }) {
            if (whileOff)
                QAccessible::setActive(false);
            root->setProperty("current", step.current);
            if (whileOff)
                QAccessible::setActive(true);
            EXPECT_EQ(firstRead->state().selected, step.firstSelected) << step.current << " off: " << whileOff;
            EXPECT_EQ(secondRead->state().selected, step.secondSelected) << step.current << " off: " << whileOff;
        }
    }
    EXPECT_EQ(secondRead->role(), QAccessible::Button);
    QAccessible::setActive(false);
}

// The light tick box reads as a checkbox with its state once a tool is on,
// and the tool's toggle reaches its click.
TEST(AccessibleHint, ALightCheckboxReadsAndTogglesThroughItsHint)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Vantle.Design
        Item {
            property alias box: box
            property int clicks: 0
            width: 100; height: 100
            LightCheckbox { id: box; isOn: true; onClicked: parent.clicks += 1 }
        })",
        QUrl(QStringLiteral("qrc:/test/Checkbox.qml")));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* box = root->property("box").value<QObject*>();
    EXPECT_EQ(accessibleOf(box), nullptr);

    QAccessible::setActive(true);
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(box);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->role(), QAccessible::CheckBox);
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("Completed"));
    EXPECT_TRUE(read->state().checkable);
    EXPECT_TRUE(read->state().checked);
    EXPECT_TRUE(read->state().focusable);
    ASSERT_TRUE(read->actionInterface());
    read->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(root->property("clicks").toInt(), 1);
    box->setProperty("isOn", false);
    EXPECT_FALSE(read->state().checked);
    EXPECT_EQ(read->text(QAccessible::Name), QStringLiteral("Not completed"));
    QAccessible::setActive(false);
}
