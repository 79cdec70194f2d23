// What a screen reader reads of the shared controls, through Qt's
// in-process accessible tree (the objects the AT-SPI bridge serves): a
// chosen segment carries the checked state, a tick box a check box named by
// its item, a dialog and a heading have names and the dialog its text, and a
// popover and a sheet read as dialogs named by their opener and their title.
#include "support/AccessibleCensus.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The first object under `iface`, depth first, that `matches` accepts.
QAccessibleInterface* findAccessible(QAccessibleInterface* iface, const std::function<bool(QAccessibleInterface*)>& matches)
{
    if (!iface)
        return nullptr;
    if (matches(iface))
        return iface;
    for (int index = 0; index < iface->childCount(); ++index) {
        if (QAccessibleInterface* found = findAccessible(iface->child(index), matches))
            return found;
    }
    return nullptr;
}

QAccessibleInterface* byRoleAndName(QQuickWindow& window, QAccessible::Role role, const QString& name)
{
    return findAccessible(QAccessible::queryAccessibleInterface(&window),
        [&](QAccessibleInterface* iface) { return iface->role() == role && iface->text(QAccessible::Name) == name; });
}

} // namespace

TEST(AccessibleTree, ChoicesBoxesDialogsAndHeadingsReadAsWhatTheyAre)
{
    QAccessible::setActive(true);
    QQuickWindow window;
    window.resize(600, 500);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Vantle.Design
        Item {
            anchors.fill: parent
            property alias dialog: dialog
            Column {
                PageHeader { title: "Reminders"; width: 400 }
                PillSegmentedControl {
                    accessibilityLabel: "Calendar view"
                    options: [{ value: 0, title: "Week" }, { value: 1, title: "Month" }]
                    selection: 1
                }
                ThemedCheckbox { isOn: true; accessibleName: "Buy milk" }
            }
            PlainHandButton {
                id: opener
                x: 300; y: 20; width: 80; height: 20
                Accessible.name: "Custom date"
                StablePopover {
                    id: popover
                    content: Component { PlainHandButton { width: 40; height: 20; text: "Today" } }
                }
            }
            SheetHost { id: host }
            Component {
                id: sheet
                Item {
                    readonly property string sheetTitle: "New Reminder"
                    implicitWidth: 100; implicitHeight: 60
                }
            }
            function openPopups() { popover.open(); host.present(sheet, {}); }
            ConfirmationDialog {
                id: dialog
                title: "Revoke access to calendars?"
                message: "Vantle stops reading your calendars."
                buttons: [{ text: "Revoke", role: "destructive" }, { text: "Cancel", role: "cancel" }]
            }
        })",
        QUrl(QStringLiteral("qrc:/test/Tree.qml")));
    std::unique_ptr<QObject> scene(component.create());
    ASSERT_TRUE(scene) << component.errorString().toStdString();
    auto* root = qobject_cast<QQuickItem*>(scene.get());
    root->setParentItem(window.contentItem());
    QMetaObject::invokeMethod(scene->property("dialog").value<QObject*>(), "open");
    window.show();
    QCoreApplication::processEvents();

    // The chosen segment carries the checked state (a checkable button, which
    // AT-SPI serves as a toggle button); the other one does not.
    QAccessibleInterface* month = byRoleAndName(window, QAccessible::Button, QStringLiteral("Month"));
    ASSERT_TRUE(month);
    EXPECT_TRUE(month->state().checkable) << "the chosen segment's state is not spoken";
    EXPECT_TRUE(month->state().checked);
    QAccessibleInterface* week = byRoleAndName(window, QAccessible::Button, QStringLiteral("Week"));
    ASSERT_TRUE(week);
    EXPECT_TRUE(week->state().checkable);
    EXPECT_FALSE(week->state().checked);

    QAccessibleInterface* box = byRoleAndName(window, QAccessible::CheckBox, QStringLiteral("Buy milk"));
    ASSERT_TRUE(box) << "the tick box is no check box named by its item";
    EXPECT_TRUE(box->state().checked);

    EXPECT_TRUE(byRoleAndName(window, QAccessible::Heading, QStringLiteral("Reminders")));
    QAccessibleInterface* dialog = byRoleAndName(window, QAccessible::Dialog, QStringLiteral("Revoke access to calendars?"));
    ASSERT_TRUE(dialog) << "the dialog has no name";
    EXPECT_EQ(dialog->text(QAccessible::Description), QStringLiteral("Vantle stops reading your calendars."));

    // The dialog opens with the keys on its default button, not its bare body.
    ASSERT_TRUE(window.activeFocusItem());
    EXPECT_EQ(window.activeFocusItem()->objectName(), QStringLiteral("dialogButton0"));

    QMetaObject::invokeMethod(scene.get(), "openPopups");
    QCoreApplication::processEvents();
    EXPECT_TRUE(byRoleAndName(window, QAccessible::Dialog, QStringLiteral("Custom date"))) << "the popover has no name";
    EXPECT_TRUE(byRoleAndName(window, QAccessible::Dialog, QStringLiteral("New Reminder"))) << "the sheet has no name";
    QAccessible::setActive(false);
}

// The census counts a window's Tab stops and those read without a useful
// name, role or state.
TEST(AccessibleTree, TheCensusCountsStopsThatReadWithoutANameRoleOrState)
{
    QQuickWindow window;
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        Column {
            Item { objectName: "named"; width: 10; height: 10; activeFocusOnTab: true; Accessible.role: Accessible.Button; Accessible.name: "Add" }
            Item { objectName: "unnamed"; width: 10; height: 10; activeFocusOnTab: true; Accessible.role: Accessible.Button }
            Item { objectName: "bare"; width: 10; height: 10; activeFocusOnTab: true; Accessible.name: "Days" }
            component Choice: Item {
                width: 10; height: 10; activeFocusOnTab: true
                property bool isSelected: false
                Accessible.role: Accessible.Button
            }
            Choice { objectName: "choice"; isSelected: true; Accessible.name: "Today" }
            Choice { objectName: "stated"; Accessible.name: "Tomorrow"; Accessible.checkable: true }
            Item { objectName: "notAStop"; width: 10; height: 10 }
            // A lone flag (a pill lit while it holds a value) is no choice.
            Item {
                width: 10; height: 10
                Choice { objectName: "lone"; isSelected: true; Accessible.name: "Never" }
            }
        })",
        QUrl());
    std::unique_ptr<QObject> scene(component.create());
    ASSERT_TRUE(scene) << component.errorString().toStdString();
    qobject_cast<QQuickItem*>(scene.get())->setParentItem(window.contentItem());
    const vantle::test::AccessibleCensus census = vantle::test::takeAccessibleCensus(window);
    EXPECT_EQ(census.stops, 6);
    EXPECT_EQ(census.lacking, 3);
    EXPECT_EQ(census.lackingItems,
        QStringList({ QStringLiteral("unnamed: name"), QStringLiteral("bare: role"), QStringLiteral("choice: state") }));
    QAccessible::setActive(false);
}

// A styled field is read with what is typed in it, beside its name: its
// value and its text are the field's text, one line or many.
TEST(AccessibleTree, StyledFieldsReadTheirText)
{
    QAccessible::setActive(true);
    QQuickWindow window;
    window.resize(400, 300);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Vantle.Style as Styled
        Column {
            Styled.TextField { objectName: "line"; width: 200; text: "Call Sam"; Accessible.name: "Reminder title" }
            Styled.TextArea { objectName: "lines"; width: 200; text: "Buy milk\nand eggs"; placeholderText: "Note text" }
        })",
        QUrl(QStringLiteral("qrc:/test/Fields.qml")));
    std::unique_ptr<QObject> scene(component.create());
    ASSERT_TRUE(scene) << component.errorString().toStdString();
    qobject_cast<QQuickItem*>(scene.get())->setParentItem(window.contentItem());
    window.show();
    QCoreApplication::processEvents();

    const std::pair<QString, QString> fields[] = {
        { QStringLiteral("Reminder title"), QStringLiteral("Call Sam") },
        { QStringLiteral("Note text"), QStringLiteral("Buy milk\nand eggs") },
    };
    for (const auto& [name, text] : fields) {
        SCOPED_TRACE(name.toStdString());
        QAccessibleInterface* field = byRoleAndName(window, QAccessible::EditableText, name);
        ASSERT_TRUE(field) << "the field is no editable text by its name";
        EXPECT_EQ(field->text(QAccessible::Value), text);
        QAccessibleTextInterface* content = field->textInterface();
        ASSERT_TRUE(content) << "the field serves no text";
        EXPECT_EQ(content->characterCount(), text.size());
        // A document's lines come back with the paragraph separator between them.
        EXPECT_EQ(content->text(0, content->characterCount()).replace(QChar::ParagraphSeparator, u'\n'), text);
    }
    QAccessible::setActive(false);
}
