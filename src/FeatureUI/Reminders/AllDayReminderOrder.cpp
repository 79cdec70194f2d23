/*
 * Keeps a manual order for date-only reminders, per day, and remembers under which timed reminder
 * each was dropped. Both maps are loaded from the settings on construction. Then arranged applies
 * the stored order, while listed uses the anchors to mix date-only reminders in among the others.
 * A drop in the mixed list enters through moveListed, which records the anchor and hands over to
 * move; that stores the order, prunes old days and writes both maps.
 */
#include "FeatureUI/Reminders/AllDayReminderOrder.h"

#include "FeatureUI/Reminders/RemindersLogging.h"
#include "Persistence/SettingsStore.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace vantle {

namespace {

// Null both for a reminder without a due value and for one whose due value is not a plain date;
// the code below treats the two alike, as "timed".
const LocalDate* dateOnlyDay(const Reminder& reminder)
{
    return reminder.due ? reminder.due->asDate() : nullptr;
}

std::optional<nlohmann::json> storedJson(const SettingsStore& settings, const char* key)
{
    // A failed read or malformed JSON gives the same result as an absent entry, so construction
    // goes on with an empty map.
    try {
        const std::optional<QString> text = settings.jsonText(QString::fromLatin1(key));
        if (!text)
            return std::nullopt;
        return nlohmann::json::parse(text->toStdString());
    } catch (...) {
        return std::nullopt;
    }
}

// Expects an object of day keys, each with an array of identifiers. One value of the wrong type
// discards the whole map, not just its day, so a half-read order is never used.
AllDayReminderOrder::OrderMap readOrder(const SettingsStore& settings)
{
    AllDayReminderOrder::OrderMap result;
    const std::optional<nlohmann::json> json = storedJson(settings, AllDayReminderOrder::kOrderKey);
    if (!json || !json->is_object())
        return {};
    for (auto it = json->begin(); it != json->end(); ++it) {
        if (!it.value().is_array())
            return {};
        QStringList ids;
        for (const nlohmann::json& id : it.value()) {
            if (!id.is_string())
                return {};
            ids.append(QString::fromStdString(id.get<std::string>()));
        }
        result.insert(QString::fromStdString(it.key()), ids);
    }
    return result;
}

// Expects day keys, each with an object that maps a date-only reminder's identifier to that of the
// timed one above it. As with the order, one wrong type empties the result.
AllDayReminderOrder::AnchorMap readAnchors(const SettingsStore& settings)
{
    AllDayReminderOrder::AnchorMap result;
    const std::optional<nlohmann::json> json = storedJson(settings, AllDayReminderOrder::kAnchorsKey);
    if (!json || !json->is_object())
        return {};
    for (auto day = json->begin(); day != json->end(); ++day) {
        if (!day.value().is_object())
            return {};
        QMap<QString, QString> anchors;
        for (auto entry = day.value().begin(); entry != day.value().end(); ++entry) {
            if (!entry.value().is_string())
                return {};
            anchors.insert(QString::fromStdString(entry.key()), QString::fromStdString(entry.value().get<std::string>()));
        }
        result.insert(QString::fromStdString(day.key()), anchors);
    }
    return result;
}

} // namespace

AllDayReminderOrder::AllDayReminderOrder(std::shared_ptr<SettingsStore> settings, std::function<QDateTime()> now, QObject* parent)
    : AllDayReminderOrder(std::move(settings), std::move(now), CalendarHelper::current(), parent)
{ }

AllDayReminderOrder::AllDayReminderOrder(
    std::shared_ptr<SettingsStore> settings, std::function<QDateTime()> now, CalendarHelper calendar, QObject* parent)
    : QObject(parent)
    , m_settings(std::move(settings))
    , m_now(std::move(now))
    , m_calendar(std::move(calendar))
{
    // Without a store the maps start empty and write does nothing, so arrangements last as long as
    // this object. Loading assigns the members directly and emits no signal.
    if (m_settings) {
        m_orderByDay = readOrder(*m_settings);
        m_anchorsByDay = readAnchors(*m_settings);
    }
}

// Zero padding makes text order match date order for four-digit years, which pruneOldDays relies
// on: month 9 becomes "09" and sorts before "10".
QString AllDayReminderOrder::dayKey(const LocalDate& day)
{
    return QString::asprintf(
        "%04lld-%02lld-%02lld", static_cast<long long>(day.year), static_cast<long long>(day.month), static_cast<long long>(day.day));
}

// Changes memory and notifies, but does not store; move calls write once its changes are done. An
// equal map emits nothing.
void AllDayReminderOrder::setOrderByDay(OrderMap order)
{
    if (order == m_orderByDay)
        return;
    m_orderByDay = std::move(order);
    emit orderByDayChanged();
}

void AllDayReminderOrder::setAnchorsByDay(AnchorMap anchors)
{
    if (anchors == m_anchorsByDay)
        return;
    m_anchorsByDay = std::move(anchors);
    emit anchorsByDayChanged();
}

// Reorders just within runs of neighbouring date-only reminders that share a day and a completed
// state; everything else keeps its place. With A, B, a timed T, then C, and a stored order of C,
// B, A, the result is B, A, T, C, because T separates C from the other two.
QList<Reminder> AllDayReminderOrder::arranged(const QList<Reminder>& reminders) const
{
    if (m_orderByDay.isEmpty())
        return reminders;
    QList<Reminder> result;
    result.reserve(reminders.size());
    qsizetype i = 0;
    while (i < reminders.size()) {
        const LocalDate* day = dateOnlyDay(reminders[i]);
        if (!day) {
            result.append(reminders[i++]);
            continue;
        }
        // Starting one past i makes each run at least one long, so the outer loop always advances.
        qsizetype end = i + 1;
        while (end < reminders.size()) {
            const LocalDate* next = dateOnlyDay(reminders[end]);
            if (!next || !(*next == *day) || reminders[end].isCompleted != reminders[i].isCompleted)
                break;
            ++end;
        }
        const QList<Reminder> run = reminders.mid(i, end - i);
        if (run.size() >= 2) {
            const auto stored = m_orderByDay.constFind(dayKey(*day));
            result.append(stored == m_orderByDay.constEnd() ? run : ordered(run, *stored));
        } else {
            result.append(run);
        }
        i = end;
    }
    return result;
}

QList<Reminder> AllDayReminderOrder::ordered(const QList<Reminder>& run, const QStringList& order)
{
    QHash<QString, int> position;
    for (int index = 0; index < order.size(); ++index) {
        // If an identifier is stored twice, its first position counts.
        if (!position.contains(order[index]))
            position.insert(order[index], index);
    }
    QList<Reminder> result = run;
    // Reminders absent from the stored order share the highest rank and go last, and the stable
    // sort keeps them in their incoming order: A, B, C with a stored order of C, A becomes C, A,
    // B.
    const auto rank
        = [&](const Reminder& reminder) { return position.value(reminder.id.calendarItemIdentifier, std::numeric_limits<int>::max()); };
    std::stable_sort(result.begin(), result.end(), [&](const Reminder& a, const Reminder& b) { return rank(a) < rank(b); });
    return result;
}

// Puts open reminders before completed ones and places anchors within each group separately. The
// stored order is not applied here; date-only reminders keep the relative order in which they were
// passed in.
QList<Reminder> AllDayReminderOrder::listed(const QList<Reminder>& reminders, const LocalDate& day) const
{
    const QMap<QString, QString> anchors = m_anchorsByDay.value(dayKey(day));
    QList<Reminder> open;
    QList<Reminder> completed;
    for (const Reminder& reminder : reminders)
        (reminder.isCompleted ? completed : open).append(reminder);
    return interleaved(open, anchors) + interleaved(completed, anchors);
}

QList<Reminder> AllDayReminderOrder::interleaved(const QList<Reminder>& group, const QMap<QString, QString>& anchors)
{
    // The timed identifiers are collected in a first pass, because a date-only reminder may come
    // before its anchor in the group.
    QList<Reminder> timed;
    QSet<QString> timedIDs;
    for (const Reminder& reminder : group) {
        if (!dateOnlyDay(reminder)) {
            timed.append(reminder);
            timedIDs.insert(reminder.id.calendarItemIdentifier);
        }
    }
    QList<Reminder> leading;
    QHash<QString, QList<Reminder>> below;
    for (const Reminder& reminder : group) {
        if (!dateOnlyDay(reminder))
            continue;
        const auto anchor = anchors.constFind(reminder.id.calendarItemIdentifier);
        // An anchor counts just while its timed reminder is in the same group. If that one was
        // completed or is absent, the date-only reminder moves to the top instead of vanishing.
        if (anchor != anchors.constEnd() && timedIDs.contains(*anchor))
            below[*anchor].append(reminder);
        else
            leading.append(reminder);
    }
    // For X, Y, T1, T2 with Y anchored to T2, this gives X, T1, T2, Y.
    QList<Reminder> result = leading;
    for (const Reminder& reminder : timed) {
        result.append(reminder);
        result.append(below.value(reminder.id.calendarItemIdentifier));
    }
    return result;
}

// The index is the position after the moved reminder has been taken out: moving A to 2 in A, B, C
// gives B, C, A. An identifier not among the siblings changes nothing.
void AllDayReminderOrder::move(const ReminderID& id, int index, const QList<ReminderID>& siblings, const LocalDate& day)
{
    const qsizetype from = siblings.indexOf(id);
    if (from < 0)
        return;
    QList<ReminderID> reordered = siblings;
    const ReminderID moved = reordered.takeAt(from);
    // An index outside the list is pulled to the nearest end; the list is one shorter by now, so
    // its size means "last".
    const qsizetype target = std::clamp<qsizetype>(index, 0, reordered.size());
    reordered.insert(target, moved);

    QStringList order;
    for (const ReminderID& each : reordered)
        order.append(each.calendarItemIdentifier);
    const QString key = dayKey(day);
    // Stored identifiers that are not among the siblings are appended, so they keep their order
    // relative to each other instead of being forgotten.
    for (const QString& previous : m_orderByDay.value(key)) {
        if (!order.contains(previous))
            order.append(previous);
    }
    OrderMap next = m_orderByDay;
    next.insert(key, order);
    setOrderByDay(std::move(next));
    // Runs before write, so that expired days leave the settings as well as memory.
    pruneOldDays();
    write();
}

// Here the index counts places in the mixed list, again after removal. Moving X to 1 in X, T1, T2
// gives T1, X, T2 and anchors X to T1.
void AllDayReminderOrder::moveListed(const ReminderID& id, int index, const QList<Reminder>& listed, const LocalDate& day)
{
    const auto found = std::find_if(listed.begin(), listed.end(), [&](const Reminder& each) { return each.id == id; });
    if (found == listed.end())
        return;
    QList<Reminder> reordered = listed;
    const Reminder moved = reordered.takeAt(found - listed.begin());
    const qsizetype target = std::clamp<qsizetype>(index, 0, reordered.size());
    reordered.insert(target, moved);

    std::optional<QString> anchor;
    // The nearest timed reminder above the drop becomes the anchor; date-only ones in between are
    // passed over. With none above, the old anchor is removed below and the reminder goes to the
    // top of its group.
    for (qsizetype above = target - 1; above >= 0; --above) {
        if (!dateOnlyDay(reordered[above])) {
            anchor = reordered[above].id.calendarItemIdentifier;
            break;
        }
    }
    const QString key = dayKey(day);
    AnchorMap anchors = m_anchorsByDay;
    QMap<QString, QString>& dayAnchors = anchors[key];
    if (anchor)
        dayAnchors.insert(moved.id.calendarItemIdentifier, *anchor);
    else
        dayAnchors.remove(moved.id.calendarItemIdentifier);
    // Must come before move, which prunes and writes both maps; set afterwards, the new anchor
    // would stay out of the settings until a later move.
    setAnchorsByDay(std::move(anchors));

    QList<ReminderID> dateOnly;
    int movedIndex = 0;
    for (const Reminder& each : reordered) {
        if (!dateOnlyDay(each))
            continue;
        // The number of date-only reminders ahead of the moved one is its index in the list
        // without timed reminders, which is what move expects.
        if (each.id == moved.id)
            movedIndex = static_cast<int>(dateOnly.size());
        dateOnly.append(each.id);
    }
    move(moved.id, movedIndex, dateOnly, day);
}

// Drops days more than 60 days before now and keeps the cutoff day itself. If the cutoff cannot be
// computed, nothing is removed.
void AllDayReminderOrder::pruneOldDays()
{
    const std::optional<QDateTime> cutoffDate = m_calendar.addingDays(-60, m_now());
    if (!cutoffDate)
        return;
    const QString cutoff = dayKey(LocalDate::from(*cutoffDate, m_calendar));
    OrderMap order;
    for (auto it = m_orderByDay.constBegin(); it != m_orderByDay.constEnd(); ++it) {
        if (it.key() >= cutoff)
            order.insert(it.key(), it.value());
    }
    AnchorMap anchors;
    for (auto it = m_anchorsByDay.constBegin(); it != m_anchorsByDay.constEnd(); ++it) {
        // Empty entries go too; moveListed leaves one behind when it removes a day's last anchor.
        if (it.key() >= cutoff && !it.value().isEmpty())
            anchors.insert(it.key(), it.value());
    }
    setOrderByDay(std::move(order));
    setAnchorsByDay(std::move(anchors));
}

void AllDayReminderOrder::write()
{
    if (!m_settings)
        return;
    nlohmann::json order = nlohmann::json::object();
    for (auto it = m_orderByDay.constBegin(); it != m_orderByDay.constEnd(); ++it) {
        nlohmann::json ids = nlohmann::json::array();
        for (const QString& id : it.value())
            ids.push_back(id.toStdString());
        order[it.key().toStdString()] = std::move(ids);
    }
    nlohmann::json anchors = nlohmann::json::object();
    for (auto day = m_anchorsByDay.constBegin(); day != m_anchorsByDay.constEnd(); ++day) {
        nlohmann::json entries = nlohmann::json::object();
        for (auto entry = day.value().constBegin(); entry != day.value().constEnd(); ++entry)
            entries[entry.key().toStdString()] = entry.value().toStdString();
        anchors[day.key().toStdString()] = std::move(entries);
    }
    // A failed write leaves memory ahead of the store until the next move writes.
    try {
        // The two maps are stored in separate attempts, so a failure with the order does not keep
        // the anchors from being written.
        m_settings->setJsonText(QString::fromStdString(order.dump()), QString::fromLatin1(kOrderKey));
    } catch (const std::exception& error) {
        qCWarning(lcReminderOrder) << "Storing the all-day reminder order failed:" << error.what();
    }
    try {
        m_settings->setJsonText(QString::fromStdString(anchors.dump()), QString::fromLatin1(kAnchorsKey));
    } catch (const std::exception& error) {
        qCWarning(lcReminderOrder) << "Storing the all-day reminder anchors failed:" << error.what();
    }
}

} // namespace vantle

#include "moc_AllDayReminderOrder.cpp"
