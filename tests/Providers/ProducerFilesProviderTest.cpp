/*
 * Writes producer files into both collections and then edits their titles through the live
 * providers. The body has no expectation of its own, so what is compared is left to the shared
 * edit helpers.
 */
#include "EventStoreFixture.h"
#include "ProducerEdits.h"

#include "CoreModels/CalendarEntity.h"
#include "Providers/FeatureSwitches.h"
#include "RemindersStore/ReminderExtrasReader.h"

using namespace vantle;
using namespace vantle::test;

namespace {

class ProducerFilesThroughProviders : public EventStoreFixture
{
protected:
    void SetUp() override { grantBoth(); }

    // Must stay above the reminders provider, whose initializer takes it, because members are
    // built in this order.
    FeatureSwitches switches { {} };
    LiveCalendarProvider events { *actor };
    LiveRemindersProvider reminders { *actor, ReminderExtrasReader(xdg.path(QStringLiteral("no-stores"))), switches };
};

} // namespace

TEST_F(ProducerFilesThroughProviders, ATitleEditChangesOnlyTheTitleAndTheStamps)
{
    // The flag picks the event side (false) or the reminder side (true).
    const QString calendarFolder = calendars.folderOf(calendarTitled(QStringLiteral("Calendar"), CalendarEntity::event).id, false);
    const QString remindersFolder = calendars.folderOf(calendarTitled(QStringLiteral("Reminders"), CalendarEntity::reminder).id, true);
    writeProducerFiles(calendarFolder, remindersFolder);
    editProducerTitles(events, reminders, calendarFolder, remindersFolder);
}
