/*
 * Builds the data behind the item-links scenes from nothing but the scene's name, and hands it to
 * QML as a singleton. The hook at the end filters the names and constructs the scene object, whose
 * constructor writes links into the services' link store and then prepares the page model, the
 * picker model or neither. Links have to be in the store before the page model reloads, which is
 * why the models come last. The fixture keeps the object alive, since QML is given only a borrowed
 * pointer.
 */
#include "SceneFixture.h"
#include "SceneHooks.h"

#include "CoreModels/CalendarEvent.h"
#include "CoreModels/NoteSummary.h"
#include "CoreModels/Reminder.h"
#include "CoreModels/ReminderDraft.h"
#include "CoreModels/ReminderQuery.h"
#include "FeatureUI/ItemLinks/LinkPickerModel.h"
#include "FeatureUI/ItemLinks/LinkedItemsPageModel.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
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

// A fixed time zone, locale and first weekday, so that what the page and picker models derive from
// the calendar does not change with the machine's settings.
CalendarHelper itemLinksSceneCalendar()
{
    return CalendarHelper(QTimeZone("Europe/Berlin"), QLocale(QStringLiteral("en_US")), Weekday::monday);
}

// The id is read as Latin-1 but the title and container as UTF-8, so only those two may hold
// non-ASCII text. With a null container the field keeps its default.
SearchHit itemLinksSceneHit(ItemKind kind, const char* id, const char* title, const char* container = nullptr)
{
    SearchHit hit;
    hit.item = { kind, QString::fromLatin1(id) };
    hit.title = QString::fromUtf8(title);
    if (container)
        hit.container = QString::fromUtf8(container);
    return hit;
}

// What an item-links scene shows: the inspected item of a card (with links
// to the mocks' first event, reminder and note and to a deleted reminder),
// the Linked Items page over those links and more, or the picker with its
// hits.
class ItemLinksScene : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantMap item READ item CONSTANT FINAL)
    Q_PROPERTY(vantle::LinkedItemsPageModel* page READ page CONSTANT FINAL)
    Q_PROPERTY(vantle::LinkPickerModel* picker READ picker CONSTANT FINAL)

public:
    // The name decides how far this runs. Picker scenes leave through preparePicker, empty scenes
    // leave before a link is written, card scenes stop once the links exist, and page scenes go on
    // to one more reminder and the page model.
    ItemLinksScene(SceneFixture& fixture, AppServices& services, const QString& scene)
    {
        const QDateTime now = fixture.clock()->now();
        // The inspected item: the mocks' second event.
        const QList<CalendarEvent> events = test::await(fixture.sharedCalendars()->events(now.addDays(-1), now.addDays(3), std::nullopt));
        // With fewer than two events between a day ago and three days ahead, a made-up id stands
        // in, so there is still an item to inspect and to link from.
        const ItemRef self { ItemKind::event, events.size() > 1 ? events[1].id.storageKey() : QStringLiteral("scene-inspected-event") };
        m_item = { { QStringLiteral("kind"), QStringLiteral("event") }, { QStringLiteral("id"), self.id } };
        NavigationModel& navigation = *NavigationSingleton::instance()->model();
        if (scene.startsWith(QLatin1String("link-picker"))) {
            preparePicker(fixture, services, navigation, self, scene);
            return;
        }
        // The main-window scene shows the same page without sharing its prefix, so it is named
        // separately.
        const bool pageScene = scene.startsWith(QLatin1String("linked-items-page")) || scene == QLatin1String("main-window-linked-items");
        // Leaves before any link is written. The page scene still needs its model to show the
        // empty state, while the card needs no more than the item set above.
        if (scene == QLatin1String("linked-items-card-empty") || scene == QLatin1String("linked-items-page-empty")) {
            if (pageScene)
                preparePage(fixture, services, navigation, scene);
            return;
        }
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
        // Link times rise by a minute per end. With all four ends, i = 0 lands 600 seconds before
        // now and i = 3 lands 420 seconds before, so the deleted reminder is the oldest of them
        // and no two links tie.
        for (qsizetype i = 0; i < ends.size(); ++i)
            test::await(services.links()->link(self, ends[i], now.addSecs(-600 + 60 * i)));
        if (!pageScene)
            return;
        // A reminder with a long title, linked to a note that is gone.
        const QList<CalendarSummary> lists = test::await(fixture.sharedReminders()->lists());
        ReminderDraft draft;
        draft.title = QStringLiteral("Collect every receipt from the conference trip and file the expense report before Friday");
        draft.listID = lists.isEmpty() ? QString() : lists.first().id;
        const Reminder longTitled = test::await(fixture.sharedReminders()->createReminder(draft));
        // Neither end is the inspected item, so this row comes from the store as a whole and not
        // from that item's links. At an hour old it precedes the links above. The reminder has to
        // be created first, because the link needs the id it is given.
        test::await(services.links()->link({ ItemKind::reminder, longTitled.id.calendarItemIdentifier },
            { ItemKind::note, QStringLiteral("scene-note-gone") }, now.addSecs(-3600)));
        preparePage(fixture, services, navigation, scene);
    }

    [[nodiscard]] QVariantMap item() const { return m_item; }
    // This and the picker getter lend a pointer that the scene object goes on owning. Each is null
    // in scenes that did not prepare its model, and neither changes after construction, which is
    // what CONSTANT promises QML.
    [[nodiscard]] LinkedItemsPageModel* page() const { return m_page.get(); }
    [[nodiscard]] LinkPickerModel* picker() const { return m_picker.get(); }

private:
    void preparePage(SceneFixture& fixture, AppServices& services, NavigationModel& navigation, const QString& scene)
    {
        m_page = std::make_unique<LinkedItemsPageModel>(services, navigation, fixture.clock(), itemLinksSceneCalendar());
        // Exact comparison on purpose: the other page scenes begin with the same words and must
        // stay unfiltered. Filter and query are both set ahead of the awaited reload, so the page
        // is complete when the constructor returns.
        if (scene == QLatin1String("linked-items-page"))
            m_page->setTypeFilter(ItemKind::note);
        if (scene == QLatin1String("linked-items-page-nomatch"))
            m_page->setQuery(QStringLiteral("quarterly budget"));
        test::await(m_page->reload());
    }

    void preparePicker(SceneFixture& fixture, AppServices& services, NavigationModel& navigation, const ItemRef& self, const QString& scene)
    {
        const QList<SearchHit> hits {
            itemLinksSceneHit(ItemKind::note, "scene-hit-1", "Trip packing list", "Notes"),
            itemLinksSceneHit(ItemKind::reminder, "scene-hit-2", "Book the trip train tickets", "Errands"),
            itemLinksSceneHit(ItemKind::event, "scene-hit-3", "Trip planning with Sam and the whole family over coffee"),
            itemLinksSceneHit(ItemKind::note, "scene-hit-4", "Trip budget"),
        };
        // Links the second hit to the inspected item before the model exists, so the picker has
        // one row that is already linked.
        test::await(services.links()->link(self, hits[1].item, fixture.clock()->now()));
        navigation.setSheet(SheetRequest::linkTo(self));
        m_picker = std::make_unique<LinkPickerModel>(services, navigation, fixture.clock(), itemLinksSceneCalendar());
        const bool none = scene == QLatin1String("link-picker-nomatch");
        // The hits are captured by value, because the search can still be called when this
        // function and its local list are gone. The typed text is ignored: each query gets the
        // same answer, all four hits or none.
        m_picker->setSearch([hits, none](QString) -> QCoro::Task<QList<SearchHit>> {
            QList<SearchHit> answer = none ? QList<SearchHit> {} : hits;
            co_return answer;
        });
        m_picker->appear();
        // No query is set here, so the picker stays at its prompt.
        if (scene == QLatin1String("link-picker-prompt"))
            return;
        m_picker->setQuery(none ? QStringLiteral("quarterly budget") : QStringLiteral("trip"));
        // The search finishes asynchronously. The event loop has to turn until it is done, or the
        // selection would be moved before the hits have arrived.
        test::spinUntil([this] { return !m_picker->isSearchPending(); });
        test::spinFor(20);
        m_picker->move(1); // the selection on the linked row
    }

    QVariantMap m_item;
    std::unique_ptr<LinkedItemsPageModel> m_page;
    std::unique_ptr<LinkPickerModel> m_picker;
};

// An object at namespace scope, so it is constructed during static initialisation and nothing has
// to call this file.
const SceneHookRegistration itemLinksScenes([](SceneFixture& fixture, const QString& scene) {
    const bool inWindow = scene == QLatin1String("main-window-linked-items");
    if (!scene.startsWith(QLatin1String("linked-items-")) && !scene.startsWith(QLatin1String("link-picker")) && !inWindow)
        return;
    // Without services there is no link store to fill, so the singleton is not registered at all.
    AppServices* services = ServicesSingleton::instance()->services();
    if (!services)
        return;
    auto holder = std::make_shared<ItemLinksScene>(fixture, *services, scene);
    qmlRegisterSingletonInstance("Vantle.Scenes.ItemLinks", 1, 0, "ItemLinksScene", holder.get());
    fixture.keep(holder);
    // Switched last, when the links and the page model are already in place.
    if (inWindow)
        NavigationSingleton::instance()->model()->setSection(SidebarSection::linkedItems);
});

} // namespace

} // namespace vantle

#include "ItemLinksScenes.moc"
