// Undo in the running window: the main window scene with its menu bar over a
// real event store in a temporary folder and the live executor, driven by
// real clicks and keys. A series renamed with "This and Future Events" is
// renamed back on every week by Ctrl+Z.
#include "FeatureUI/Services/SheetRequest.h"
#include "support/LiveCalendarWindowX11.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>

// QML plugins linked statically have to be imported by name, or the linker drops them and the QML
// modules can't be loaded when the window opens.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_AppPlugin)

using namespace vantle;
using namespace vantle::test;

namespace {

// Gives a full hour of 2026 on the Berlin clock as UTC. In December Berlin is one hour ahead, so
// undoBerlin(12, 16, 9) is 08:00 UTC.
QDateTime undoBerlin(int month, int day, int hour)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, 0), QTimeZone("Europe/Berlin")).toUTC();
}

class UndoSeriesX11 : public LiveCalendarWindowX11
{
protected:
    void SetUp() override
    {
        grantBoth();
        home = calendarTitled(QStringLiteral("Calendar"), CalendarEntity::event);
        // Wednesdays at 10:00 from the 16th, "today", on for four weeks.
        calendars.writeIcs(home.id, false, QStringLiteral("sync.ics"),
            QStringLiteral("BEGIN:VEVENT\nUID:sync\nDTSTAMP:20240101T000000Z\nDTSTART:20261216T090000Z\nDTEND:20261216T100000Z\n"
                           "SUMMARY:Sync\nRRULE:FREQ=WEEKLY;COUNT=4\nEND:VEVENT\n"));
        calendars.notice();

        // The series is written and announced before the window opens, so the first view can
        // already show it. The macro stops SetUp if opening fails fatally, which a plain call
        // would not do.
        ASSERT_NO_FATAL_FAILURE(openOnCalendar(undoBerlin(12, 16, 9)));
    }

    // Skips items that are hidden or still have no width, so a caller doesn't get something that
    // can't be clicked yet. The tests call it in a waiting loop until it returns an item.
    QQuickItem* shown(const std::function<bool(QQuickItem*)>& matches) const
    {
        return findItem(window->contentItem(), [&](QQuickItem* item) { return item->isVisible() && item->width() > 0 && matches(item); });
    }
    QQuickItem* named(const QString& name) const
    {
        return shown([&](QQuickItem* item) { return item->objectName() == name; });
    }
    QQuickItem* dialogButton(const char* text) const
    {
        return shown([&](QQuickItem* item) {
            return item->objectName().startsWith(QLatin1String("dialogButton")) && item->property("text").toString() == QLatin1String(text);
        });
    }
    // Finds a block of the week view by the title it draws, so it tells what the user sees, while
    // weeks() tells what the store holds.
    QQuickItem* block(const QString& title) const
    {
        return shown([&](QQuickItem* item) {
            return item->objectName() == QLatin1String("weekBlock")
                && item->property("look").toMap().value(QStringLiteral("title")).toString() == title;
        });
    }
    bool key(const char* sequence) { return keys(QString::fromLatin1(sequence)); }
    QString folderText() const
    {
        QString text;
        const QDir folder(calendars.folderOf(home.id, false));
        // Sorted by name, so the text comes in a stable order. The test searches it for traces of
        // a split and prints it when a check fails.
        for (const QString& name : folder.entryList({ QStringLiteral("*.ics") }, QDir::Files, QDir::Name)) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                text += QString::fromUtf8(file.readAll());
        }
        return text;
    }
    // The titles of the series' four weeks as the store yields them.
    QStringList weeks()
    {
        QStringList titles;
        // The 31 days from 14 December reach to 14 January and so cover all four weeks: 16, 23 and
        // 30 December and 6 January.
        for (const CalendarEvent& e : awaitTask(actor->events(undoBerlin(12, 14, 0), undoBerlin(12, 14, 0).addDays(31), std::nullopt)))
            titles << e.title;
        return titles;
    }

    CalendarSummary home;
};

} // namespace

TEST_F(UndoSeriesX11, CtrlZTakesBackARenameOfThisAndFutureEventsOnEveryWeek)
{
    QQuickItem* sync = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (sync = block(QStringLiteral("Sync"))) != nullptr; }, 10000));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(click(sync));
    ASSERT_TRUE(spinUntil([&] { return navigation.sheet() && navigation.sheet()->eventDetailsID(); }, 10000));
    ASSERT_TRUE(settled());
    // Copied out, because the details sheet is replaced by the editor in the next step and the ID
    // is needed to recognise it.
    const EventID shownEvent = *navigation.sheet()->eventDetailsID();
    ASSERT_TRUE(key("ctrl+e"));
    ASSERT_TRUE(spinUntil([&] { return navigation.sheet() == SheetRequest::editEvent(shownEvent); }));
    QQuickItem* sheet = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (sheet = named(QStringLiteral("eventEditorSheet"))) != nullptr; }, 10000));
    QObject* editor = sheet->property("editor").value<QObject*>();
    ASSERT_TRUE(editor);
    // The editor appears before it is known to hold the event, so typing waits until the original
    // has been loaded.
    ASSERT_TRUE(spinUntil([&] { return editor->property("hasOriginalEvent").toBool(); }, 10000));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(click(named(QStringLiteral("titleInput"))));
    // Selects the old title, so that "Retro" replaces it and isn't added to it.
    ASSERT_TRUE(key("ctrl+a"));
    ASSERT_TRUE(type("Retro"));
    ASSERT_TRUE(key("ctrl+Return"));
    QQuickItem* future = nullptr;
    ASSERT_TRUE(spinUntil([&] { return (future = dialogButton("This and Future Events")) != nullptr; }));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(click(future));
    // Saving runs in the background, so the store is asked until it answers. Comparing with a list
    // of exactly four titles also catches a week that is lost or doubled.
    ASSERT_TRUE(spinUntil([&] { return weeks() == QStringList(4, QStringLiteral("Retro")); }, 10000))
        << weeks().join(QLatin1Char(',')).toStdString() << "\n"
        << folderText().toStdString();
    ASSERT_TRUE(spinUntil([&] { return !navigation.sheet().has_value(); }, 10000));
    // The burst of file activity the folder watcher would report.
    calendars.notice();
    ASSERT_TRUE(spinUntil([&] { return block(QStringLiteral("Retro")) != nullptr; }, 10000));
    // The dialog and the sheet had the focus before, so the window is made active again for the
    // shortcut to reach it.
    window->requestActivate();
    ASSERT_TRUE(settled());

    ASSERT_TRUE(key("ctrl+z"));
    EXPECT_TRUE(spinUntil([&] { return weeks() == QStringList(4, QStringLiteral("Sync")); }, 10000))
        << weeks().join(QLatin1Char(',')).toStdString() << "\n"
        << folderText().toStdString();
    // One series again, with no occurrence of its own.
    EXPECT_FALSE(folderText().contains(QLatin1String("RECURRENCE-ID"))) << folderText().toStdString();
    // A series split in two, or a week with its own entry, would leave a second event in the
    // folder even if all the titles were right.
    EXPECT_EQ(folderText().count(QLatin1String("BEGIN:VEVENT")), 1) << folderText().toStdString();
    calendars.notice();
    // Both conditions have to hold at once: the old title is drawn again and no block with the new
    // one remains.
    EXPECT_TRUE(spinUntil([&] { return block(QStringLiteral("Sync")) != nullptr && block(QStringLiteral("Retro")) == nullptr; }, 10000));
}
