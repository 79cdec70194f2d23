#include "SceneFixture.h"
#include "SceneHooks.h"

#include "CoreModels/CalendarEvent.h"
#include "CoreModels/NoteSummary.h"
#include "CoreModels/Reminder.h"
#include "CoreModels/ReminderQuery.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Persistence/LinkStore.h"
#include "ProviderMocks/MockCalendarProvider.h"
#include "ProviderMocks/MockNotesProvider.h"
#include "ProviderMocks/MockRemindersProvider.h"
#include "support/TestSupport.h"

#include <QQmlEngine>
#include <QVariantMap>

namespace vantle {

namespace {

// The item an item-links scene shows, with links to the mocks' first event,
// reminder and note and to a deleted reminder.
class ItemLinksScene : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap item READ item CONSTANT FINAL)

public:
    ItemLinksScene(SceneFixture& fixture, AppServices& services, bool withLinks)
    {
        const QDateTime now = fixture.clock()->now();
        const ItemRef self { ItemKind::event, QStringLiteral("scene-inspected-event") };
        m_item = { { QStringLiteral("kind"), QStringLiteral("event") }, { QStringLiteral("id"), self.id } };
        if (!withLinks)
            return;
        const QList<CalendarEvent> events = test::await(fixture.sharedCalendars()->events(now.addDays(-1), now.addDays(3), std::nullopt));
        const QList<Reminder> reminders = test::await(fixture.sharedReminders()->reminders(ReminderQuery::all(std::nullopt)));
        const QList<NoteSummary> notes = test::await(fixture.sharedNotes()->notes(std::nullopt));
        QList<ItemRef> ends;
        ends.append({ ItemKind::reminder, QStringLiteral("deleted-reminder") });
        if (!notes.isEmpty())
            ends.append({ ItemKind::note, notes.first().id.appleScriptID });
        if (!reminders.isEmpty())
            ends.append({ ItemKind::reminder, reminders.first().id.calendarItemIdentifier });
        if (!events.isEmpty())
            ends.append({ ItemKind::event, events.first().id.storageKey() });
        for (qsizetype i = 0; i < ends.size(); ++i)
            test::await(services.links()->link(self, ends[i], now.addSecs(-600 + 60 * i)));
    }

    [[nodiscard]] QVariantMap item() const { return m_item; }

private:
    QVariantMap m_item;
};

const SceneHookRegistration itemLinksScenes([](SceneFixture& fixture, const QString& scene) {
    if (!scene.startsWith(QLatin1String("linked-items-card")))
        return;
    AppServices* services = ServicesSingleton::instance()->services();
    if (!services)
        return;
    auto holder = std::make_shared<ItemLinksScene>(fixture, *services, scene == QLatin1String("linked-items-card"));
    qmlRegisterSingletonInstance("Vantle.Scenes.ItemLinks", 1, 0, "ItemLinksScene", holder.get());
    fixture.keep(holder);
});

} // namespace

} // namespace vantle

#include "ItemLinksScenes.moc"
