#pragma once

#include "Platform/Calendars/CalendarCollection.h"
#include "Platform/Calendars/CalendarSource.h"
#include "Platform/Calendars/StoreEvent.h"
#include "Platform/Calendars/StoreEventDraft.h"
#include "Platform/Calendars/StoreReminder.h"
#include "Platform/Calendars/StoreReminderDraft.h"
#include "Platform/Calendars/StoreReminderExtras.h"
#include "Platform/Calendars/StoreReminderQuery.h"
#include "Platform/DefaultsKey.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QTimeZone>

#include <functional>
#include <memory>
#include <optional>

namespace vantle {

class AccessConsent;

// The vdir roots the user added beside the local one.
inline const DefaultsKey<nlohmann::json> kCalendarRootsKey { QStringLiteral("calendars.roots"), nlohmann::json::array() };
class Clock;
class UserDefaults;

namespace ical {
class ICalItem;
}

// The synchronous core of the calendar store. It is not thread-safe: the
// store runs every call on its serial queue, which is also the only thread
// that ever touches libical.
class CalendarStoreEngine
{
public:
    CalendarStoreEngine(UserDefaults& defaults, AccessConsent& consent, QTimeZone local, std::shared_ptr<Clock> clock);
    ~CalendarStoreEngine();

    // Creates the default root with a "Calendar" and a "Reminders" collection
    // when it holds none.
    void prepareDefaultRoot();

    [[nodiscard]] QList<CalendarSource> sources() const;
    [[nodiscard]] QList<CalendarCollection> collections(StoreEntity entity);
    [[nodiscard]] std::optional<CalendarCollection> collection(const QString& id, std::optional<StoreEntity> entity);
    [[nodiscard]] std::optional<QString> defaultCollectionId(StoreEntity entity);
    CalendarCollection createCollection(
        const QString& title, StoreEntity entity, const std::optional<QString>& colorHex, const std::optional<QString>& sourceId);
    CalendarCollection renameCollection(const QString& id, const QString& title);
    CalendarCollection recolorCollection(const QString& id, const std::optional<QString>& colorHex);
    void deleteCollection(const QString& id);

    [[nodiscard]] QList<StoreEvent> events(const QDateTime& from, const QDateTime& to, const std::optional<QSet<QString>>& calendarIds);
    [[nodiscard]] std::optional<StoreEvent> event(const StoreEventRef& ref);
    StoreEvent createEvent(const StoreEventDraft& draft);
    StoreEvent updateEvent(const StoreEventRef& ref, const StoreEventDraft& draft, StoreSpan span);
    void deleteEvent(const StoreEventRef& ref, StoreSpan span);

    [[nodiscard]] QList<StoreReminder> reminders(const StoreReminderQuery& query);
    [[nodiscard]] std::optional<StoreReminder> reminder(const QString& identifier);
    StoreReminder createReminder(const StoreReminderDraft& draft);
    StoreReminder updateReminder(const QString& identifier, const StoreReminderDraft& draft);
    StoreReminder setCompleted(const QString& identifier, bool completed);
    void deleteReminder(const QString& identifier);

    [[nodiscard]] QHash<QString, StoreReminderExtras> extras(const QStringList& identifiers);
    [[nodiscard]] QStringList subtaskIdentifiers(const QString& identifier);
    void setTags(const QString& identifier, const QStringList& tags);
    void setParent(const QString& identifier, const std::optional<QString>& parentIdentifier);
    void setFlagged(const QString& identifier, bool flagged);
    void moveReminder(const QString& identifier, const QString& listId);

    // Identifiers are UIDs with "%" and "|" escaped, so they never hold "|".
    [[nodiscard]] static QString identifierForUid(const QString& uid);
    [[nodiscard]] static QString uidForIdentifier(const QString& identifier);

private:
    struct Cached {
        qint64 size = -1;
        qint64 modified = 0;
        std::shared_ptr<ical::ICalItem> item; // null: the file could not be read
    };
    struct Located {
        QString path;
        CalendarCollection collection;
        std::shared_ptr<ical::ICalItem> item;
    };

    [[nodiscard]] bool granted(StoreEntity entity) const;
    void requireAccess(StoreEntity entity) const;
    [[nodiscard]] QList<CalendarCollection> scanCollections();
    // Once per root and run: finishes or removes collections a kill left
    // half-made and removes saves it cut short (only our own temporary names).
    void sweepLeftovers(const QString& rootPath);
    QString makeCollection(const CalendarSource& source, const QString& title, StoreEntity entity, const std::optional<QString>& colorHex);
    [[nodiscard]] std::shared_ptr<ical::ICalItem> load(const QString& path);
    [[nodiscard]] QList<Located> itemsIn(const CalendarCollection& collection);
    [[nodiscard]] std::optional<Located> locate(const QString& identifier, StoreEntity entity);
    [[nodiscard]] CalendarCollection writableCollection(const QString& id, StoreEntity entity);
    // A collection a caller named: unknown ones are refused, and so are read-only ones.
    [[nodiscard]] CalendarCollection requestedCollection(const QString& id, StoreEntity entity);
    // Where an edited item goes: the requested collection, or the one it is in.
    [[nodiscard]] CalendarCollection targetCollection(
        const CalendarCollection& current, const std::optional<QString>& requested, StoreEntity entity);
    [[nodiscard]] CalendarCollection collectionForNewItem(const std::optional<QString>& id, StoreEntity entity);
    QString write(const ical::ICalItem& item, const CalendarCollection& collection, const QString& currentPath);
    void removeFile(const QString& path);
    [[nodiscard]] StoreEvent eventFor(const Located& located, const std::optional<QDateTime>& occurrence);
    [[nodiscard]] std::optional<StoreEvent> findOccurrence(const Located& located, const std::optional<QDateTime>& occurrence);
    [[nodiscard]] StoreReminder reminderFor(const Located& located);
    [[nodiscard]] Located writableReminder(const QString& identifier);
    void editReminder(const Located& located, const std::function<void(ical::ICalItem&)>& edit);
    [[nodiscard]] QDateTime now() const;

    UserDefaults& m_defaults;
    AccessConsent& m_consent;
    QTimeZone m_local;
    std::shared_ptr<Clock> m_clock;
    QHash<QString, Cached> m_cache;
    QSet<QString> m_reported; // files whose problem was logged, with their stamp
    QSet<QString> m_swept; // roots already cleared of our leftovers
};

} // namespace vantle
