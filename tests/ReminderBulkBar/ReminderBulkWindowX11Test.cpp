// The bulk bar in the assembled main window (the scene under the app's menu
// bar) under an X server, driven by real pointer and key input (xdotool),
// over a real reminders store in a temporary folder and the live executor:
// Reminders in the sidebar, the list, rows chosen with Ctrl and Shift, then
// each bar choice rewrites the chosen reminders' .ics files in one group.
#include "FeatureUI/RemindersPage/RemindersFrameModel.h"
#include "FeatureUI/RemindersPage/RemindersModel.h"
#include "FeatureUI/RemindersPage/RemindersPageModel.h"
#include "FeatureUI/Services/ToastCenter.h"
#include "Platform/Clock.h"
#include "Platform/Scripting/ScriptHost.h"
#include "RemindersStore/RemindersScriptBackend.h"
#include "support/LiveRemindersWindowX11.h"
#include "support/ServicesHarness.h"

#include <QDir>
#include <QFile>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QRegularExpression>

#include <gtest/gtest.h>

// The bar's own modules are imported by the other window test of this program.
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_MainWindowPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_PermissionsPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_RemindersPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_RemindersPagePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_FocusPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_AppPlugin)

namespace vantle::test {
namespace {

class ReminderBulkWindowX11 : public LiveRemindersWindowX11
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(prepareStore());
        for (const char* uid : { "alpha", "bravo", "charlie", "groceries" })
            calendars.writeIcs(list.id, true, QString::fromLatin1(uid) + QStringLiteral(".ics"),
                QStringLiteral("BEGIN:VTODO\nUID:%1\nDTSTAMP:20240101T000000Z\nSUMMARY:%2\nEND:VTODO\n")
                    .arg(QString::fromLatin1(uid),
                        uid == std::string_view("groceries") ? QStringLiteral("Weekly groceries") : QString::fromLatin1(uid).toUpper()));
        calendars.notice();
        // The flag's writer speaks to the reminders application, whose stand-in edits the store.
        RemindersScriptBackend::registerWith(ScriptHost::shared(), calendars.store());
        ASSERT_NO_FATAL_FAILURE(installLive());
        // The way a user gets there: Reminders in the sidebar, then the list.
        ASSERT_NO_FATAL_FAILURE(openOnReminders());
        ASSERT_TRUE(click(waitFor("listRow_" + list.id)));
        ASSERT_TRUE(spinUntil([&] { return page() && page()->filteredEntries().size() == 4; }, 5000));
        for (const ReminderEntry& entry : page()->filteredEntries())
            shown.append(entry.reminder.id.calendarItemIdentifier);
        // The titles sort the chosen three together, before the parent-to-be.
        ASSERT_EQ(shown.takeLast(), "groceries");
        for (const QString& id : shown)
            ASSERT_TRUE(waitFor("reminderRow_" + id));
        // Every toast shown, as a toast may be gone before a check reads it.
        QObject::connect(&live->services->toasts(), &ToastCenter::currentChanged, &live->services->toasts(), [this] {
            if (const auto& current = live->services->toasts().current())
                toasts.append(current->message);
        });
        ASSERT_TRUE(settled());
    }
    void TearDown() override
    {
        LiveRemindersWindowX11::TearDown();
        ScriptHost::shared().unregisterBackend(QStringLiteral("Reminders"));
    }

    // The control's button in the bar's row that shows.
    QQuickItem* button(const char* control) const
    {
        QQuickItem* titled = named(QStringLiteral("bulkControl_") + QLatin1String(control));
        QQuickItem* item = titled ? titled : named(QStringLiteral("bulkControl_%1_symbol").arg(QLatin1String(control)));
        return item ? findItemNamed(item, QStringLiteral("bulkButton_") + QLatin1String(control)) : nullptr;
    }
    QQuickItem* menuRow(const QString& title)
    {
        QQuickItem* found = nullptr;
        spinUntil(
            [&] {
                return (found = shownWhere([&](QQuickItem* item) {
                    return item->objectName() == QLatin1String("bulkMenuRow") && item->property("text").toString() == title;
                })) != nullptr;
            },
            3000);
        return found;
    }
    bool clickWith(const char* modifier, const QString& rowID) { return click(waitFor("reminderRow_" + rowID), "1", modifier); }
    // The reminder's file as the store holds it now.
    QString ics(const QString& uid) const
    {
        QFile file(QDir(calendars.folderOf(list.id, true)).filePath(uid + QStringLiteral(".ics")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // Folded lines (RFC 5545) read as one.
        return QString::fromUtf8(file.readAll()).replace(QStringLiteral("\r\n "), QString());
    }
    bool allThree(const std::function<bool(const QString&)>& holds) const
    {
        return std::all_of(shown.cbegin(), shown.cend(), [&](const QString& id) { return holds(ics(id)); });
    }
    QString toastMessage() const { return toasts.isEmpty() ? QString() : toasts.last(); }

    // The three rows chosen, in the page's order (the groceries row left out).
    QStringList shown;
    QStringList toasts;
};

TEST_F(ReminderBulkWindowX11, ThreeChosenRowsAreFlaggedDatedAndMovedIntoAReminderFromTheBar)
{
    // Ctrl-click two rows, the second becoming the anchor; Shift-click the third takes the range.
    ASSERT_TRUE(clickWith("ctrl", shown[1]));
    ASSERT_TRUE(clickWith("ctrl", shown[0]));
    ASSERT_TRUE(clickWith("shift", shown[2]));
    ASSERT_EQ(page()->multiSelectionCount(), 3);
    QQuickItem* count = waitFor("bulkCount");
    ASSERT_TRUE(count);
    EXPECT_EQ(count->property("text").toString(), "3 selected");

    // Flag: one toast, three files flagged; its Undo puts all three back.
    ASSERT_TRUE(click(button("flag")));
    ASSERT_TRUE(click(menuRow(QStringLiteral("Flag"))));
    ASSERT_TRUE(spinUntil([&] { return allThree([](const QString& text) { return text.contains("X-VANTLE-FLAGGED:TRUE"); }); }, 8000))
        << toasts.join(" | ").toStdString();
    // The group's one toast follows its last write.
    ASSERT_TRUE(spinUntil([&] { return !toasts.isEmpty(); }, 5000));
    EXPECT_EQ(toasts, QStringList { "Flagged 3 reminders" });
    EXPECT_FALSE(ics("groceries").contains("X-VANTLE-FLAGGED"));
    // The toast has slid in before its Undo takes a click.
    ASSERT_TRUE(click(waitFor("toastUndo")));
    ASSERT_TRUE(spinUntil([&] { return allThree([](const QString& text) { return !text.contains("X-VANTLE-FLAGGED"); }); }, 8000))
        << toasts.join(" | ").toStdString() << ics(shown[1]).toStdString();
    ASSERT_EQ(page()->multiSelectionCount(), 3);

    // Choose Date…, then a day of the month shown: a day-only due in each file.
    ASSERT_TRUE(click(button("due")));
    ASSERT_TRUE(click(menuRow(QStringLiteral("Choose Date\u2026"))));
    ASSERT_TRUE(waitFor("bulkDatePicker"));
    ASSERT_TRUE(settled());
    QQuickItem* day = shownWhere([](QQuickItem* item) {
        const QVariantMap cell = item->property("modelData").toMap();
        return cell.value("number").toString() == QLatin1String("20") && cell.value("isInDisplayedMonth").toBool();
    });
    ASSERT_TRUE(day);
    const QDate picked = day->property("modelData").toMap().value("date").toDateTime().toLocalTime().date();
    ASSERT_TRUE(click(day));
    const QString due = QStringLiteral("DUE;VALUE=DATE:") + picked.toString(QStringLiteral("yyyyMMdd"));
    ASSERT_TRUE(spinUntil([&] { return allThree([&](const QString& text) { return text.contains(due); }); }, 8000))
        << ics(shown[0]).toStdString();
    EXPECT_FALSE(named("bulkDatePicker"));

    // Move Into: the search has the keys at once, Return takes the first match.
    ASSERT_TRUE(click(button("parent")));
    ASSERT_TRUE(spinUntil([&] {
        QQuickItem* field = named("parentSearchField");
        return field && field->hasActiveFocus();
    }));
    ASSERT_TRUE(xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("groc") }));
    ASSERT_TRUE(spinUntil([&] { return named("parentSearchField")->property("text").toString() == QLatin1String("groc"); }));
    ASSERT_TRUE(keys("Return"));
    ASSERT_TRUE(
        spinUntil([&] { return allThree([](const QString& text) { return text.contains("RELATED-TO;RELTYPE=PARENT:groceries"); }); }, 8000))
        << ics(shown[0]).toStdString();
    EXPECT_TRUE(spinUntil([&] { return toastMessage() == "Moved 3 reminders into 'Weekly groceries'"; }, 5000))
        << toastMessage().toStdString();

    // A narrow window shows the symbols; Escape clears the selection and the bar goes.
    window->resize(900, 860);
    ASSERT_TRUE(spinUntil([&] { return named("bulkSymbolControls") != nullptr; }, 3000));
    EXPECT_FALSE(named("bulkTitledControls"));
    ASSERT_TRUE(keys("Escape"));
    EXPECT_TRUE(spinUntil([&] { return !named("reminderBulkBar"); }, 3000));
    EXPECT_EQ(page()->multiSelectionCount(), 0);
}

// The selection as most people start it: a plain click opens one reminder,
// then Ctrl and Shift add the others. The bar's edits reach all three files,
// the selection stays whole, and the rows stay where the pointer found them
// as the click closes the details.
TEST_F(ReminderBulkWindowX11, ASelectionBegunWithAPlainClickTakesBulkEditsAndKeepsTheRowsStill)
{
    const auto rowTop = [&](const QString& id) {
        QQuickItem* row = named("reminderRow_" + id);
        return row ? row->mapToScene(QPointF(0, 0)).y() : -1.0;
    };
    ASSERT_TRUE(click(waitFor("reminderRow_" + shown[0])));
    ASSERT_TRUE(spinUntil([&] { return named("detailPane") != nullptr; }, 5000));
    ASSERT_TRUE(settled());
    const double firstTop = rowTop(shown[1]);
    const double lastTop = rowTop(shown[2]);

    ASSERT_TRUE(clickWith("ctrl", shown[1]));
    ASSERT_TRUE(spinUntil([&] { return page()->multiSelectionCount() == 2; }));
    ASSERT_TRUE(settled());
    EXPECT_EQ(rowTop(shown[1]), firstTop) << "the rows moved under the pointer";
    EXPECT_EQ(rowTop(shown[2]), lastTop);
    ASSERT_TRUE(clickWith("ctrl", shown[2]));
    ASSERT_TRUE(spinUntil([&] { return page()->multiSelectionCount() == 3; }));
    ASSERT_TRUE(settled());
    EXPECT_EQ(page()->multiSelectionCount(), 3) << "the selection collapsed";

    ASSERT_TRUE(click(button("priority")));
    ASSERT_TRUE(click(menuRow(QStringLiteral("High"))));
    // High is any of the file format's levels 1 to 4.
    const QRegularExpression high(QStringLiteral("\\nPRIORITY:[1-4]\\r?\\n"));
    ASSERT_TRUE(spinUntil([&] { return allThree([&](const QString& text) { return text.contains(high); }); }, 8000))
        << toasts.join(" | ").toStdString();
    EXPECT_FALSE(toasts.contains(QStringLiteral("Nothing to change")));
    EXPECT_EQ(page()->multiSelectionCount(), 3);

    ASSERT_TRUE(click(button("due")));
    ASSERT_TRUE(click(menuRow(QStringLiteral("Tomorrow"))));
    ASSERT_TRUE(spinUntil([&] { return allThree([](const QString& text) { return text.contains("DUE"); }); }, 8000))
        << toasts.join(" | ").toStdString();
    EXPECT_FALSE(ics("groceries").contains(high));
}

TEST_F(ReminderBulkWindowX11, AShiftClickAfterAPlainClickTakesTheRangeForTheBar)
{
    ASSERT_TRUE(click(waitFor("reminderRow_" + shown[0])));
    ASSERT_TRUE(spinUntil([&] { return named("detailPane") != nullptr; }, 5000));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(clickWith("shift", shown[2]));
    ASSERT_TRUE(spinUntil([&] { return page()->multiSelectionCount() == 3; }));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(click(button("flag")));
    ASSERT_TRUE(click(menuRow(QStringLiteral("Flag"))));
    ASSERT_TRUE(spinUntil([&] { return allThree([](const QString& text) { return text.contains("X-VANTLE-FLAGGED:TRUE"); }); }, 8000))
        << toasts.join(" | ").toStdString();
    EXPECT_EQ(page()->multiSelectionCount(), 3);
}

} // namespace
} // namespace vantle::test
