/*
 * Builds the event rows, marked dates and day phrase for one selected calendar day. The tab model
 * supplies the events and the calendar; the agenda supplies access, colours and the scroll target.
 * A changed input or a signal from either source runs rebuild(), which computes everything anew
 * and then emits contentChanged(). The getters for the state, the empty message and the scroll
 * index rely on what the last rebuild left behind.
 */
#include "FeatureUI/Notch/Tabs/NotchCalendarDay.h"

#include "CoreModels/DateText.h"
#include "CoreModels/EnumTraits.h"
#include "FeatureUI/Agenda/AgendaModel.h"
#include "FeatureUI/Agenda/EventTiming.h"
#include "FeatureUI/Day/DailyQuote.h"
#include "FeatureUI/Day/NotchWeek.h"
#include "FeatureUI/Design/CategoryGlyph.h"
#include "FeatureUI/Design/KeyedListModel.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Notch/Tabs/NotchCalendarTabModel.h"
#include "FeatureUI/Notch/Tabs/NotchStripDays.h"
#include "FeatureUI/Notch/Tabs/NotchTabRules.h"
#include "FeatureUI/Services/ItemSelection.h"
#include "Platform/Clock.h"

namespace vantle {

namespace {

// rebuild() inserts its values under these same names, so the two lists have to change together.
const QStringList kEventRowRoles { QStringLiteral("title"), QStringLiteral("timeText"), QStringLiteral("subtitle"),
    QStringLiteral("glyphSymbol"), QStringLiteral("glyphHue"), QStringLiteral("hasAttendees"), QStringLiteral("attendeeNames"),
    QStringLiteral("countdown"), QStringLiteral("inProgress"), QStringLiteral("isOver"), QStringLiteral("showsCountdown") };

} // namespace

NotchCalendarDay::NotchCalendarDay(QObject* parent)
    : QObject(parent)
    , m_now(MinuteClock::defaultClock()->now())
    , m_rows(new KeyedListModel(kEventRowRoles, this))
{ }

NotchCalendarDay::~NotchCalendarDay() = default;

// Takes either kind of source. The cast yields null for the other kind and for a null source, so
// nothing is connected then.
void NotchCalendarDay::follow(QObject* source)
{
    if (auto* tab = qobject_cast<NotchCalendarTabModel*>(source))
        connect(tab, &NotchCalendarTabModel::eventsChanged, this, &NotchCalendarDay::rebuild);
    if (auto* agenda = qobject_cast<AgendaModel*>(source)) {
        connect(agenda, &AgendaModel::calendarAccessChanged, this, &NotchCalendarDay::rebuild);
        connect(agenda, &AgendaModel::calendarColorHexChanged, this, &NotchCalendarDay::rebuild);
        // The rows do not use the agenda's events, but scrollTargetIndex() does, so a change there
        // has to announce new content too.
        connect(agenda, &AgendaModel::eventsChanged, this, &NotchCalendarDay::rebuild);
    }
}

void NotchCalendarDay::setTabModel(NotchCalendarTabModel* model)
{
    if (m_tabModel == model)
        return;
    // Without this the replaced model would go on triggering rebuilds.
    if (m_tabModel)
        disconnect(m_tabModel, nullptr, this, nullptr);
    m_tabModel = model;
    follow(model);
    emit inputsChanged();
    rebuild();
}

void NotchCalendarDay::setAgenda(AgendaModel* agenda)
{
    if (m_agenda == agenda)
        return;
    if (m_agenda)
        disconnect(m_agenda, nullptr, this, nullptr);
    m_agenda = agenda;
    follow(agenda);
    emit inputsChanged();
    rebuild();
}

void NotchCalendarDay::setSelectedDay(const QDate& day)
{
    if (m_day == day)
        return;
    m_day = day;
    // Listeners hear this while the rows still belong to the previous day; contentChanged() from
    // rebuild() marks the point where they match.
    emit inputsChanged();
    rebuild();
}

void NotchCalendarDay::setSelectedDayValue(const QVariant& day)
{
    setSelectedDay(NotchStripDays::dateOf(day));
}

// Each new time rebuilds the rows, which keeps countdowns and the in-progress and over flags up to
// date and moves the day on after midnight.
void NotchCalendarDay::setNow(const QDateTime& now)
{
    if (m_now == now)
        return;
    m_now = now;
    emit inputsChanged();
    rebuild();
}

QString NotchCalendarDay::state() const
{
    // Access is judged before the rows, so a missing agenda or anything less than full access
    // hides even events that are already loaded.
    if (!m_agenda || m_agenda->calendarAccess() != ProviderAuthorization::fullAccess)
        return QStringLiteral("access");
    return m_rows->count() == 0 ? QStringLiteral("empty") : QStringLiteral("list");
}

QString NotchCalendarDay::access() const
{
    return m_agenda ? rawValue(m_agenda->calendarAccess()) : QStringLiteral("notDetermined");
}

QString NotchCalendarDay::emptyMessage() const
{
    // The phrase is the one the last rebuild stored; a phrase of "today" gives "Nothing on your
    // calendar today."
    return QStringLiteral("Nothing on your calendar ") + m_phrase + QLatin1Char('.');
}

void NotchCalendarDay::rebuild()
{
    if (!m_tabModel) {
        m_rows->setRows({});
        emit contentChanged();
        return;
    }
    const CalendarHelper& calendar = m_tabModel->calendar();
    // An invalid selected day means today, so without a selection the list follows the clock.
    const QDate day = m_day.isValid() ? m_day : calendar.localDay(m_now);
    m_isToday = day == calendar.localDay(m_now);
    m_phrase = NotchTabRules::dayPhrase(day, m_now, calendar);

    // The marked dates cover the strip around now, not around the selected day, so choosing
    // another day leaves them as they are.
    const NotchWeek::Interval span = NotchWeek::stripRange(m_now, calendar);
    QStringList marked;
    for (const QDate& date : NotchTabRules::markedDates(NotchWeek::markedDays(m_tabModel->events(), span, calendar), calendar))
        marked.append(date.toString(Qt::ISODate));
    // ISO dates sort as text in calendar order: 2025-03-09 comes before 2025-03-10.
    marked.sort();
    m_marked = marked;

    const QHash<QString, QString> colours = m_agenda ? m_agenda->calendarColorHex() : QHash<QString, QString>();
    QList<KeyedListModel::Row> rows;
    // If the calendar gives no start for the day, the current moment stands in for it.
    for (const CalendarEvent& event : NotchWeek::events(calendar.startOfDay(day).value_or(m_now), m_tabModel->events(), calendar)) {
        QVariantMap values;
        values.insert(QStringLiteral("title"), event.title);
        values.insert(QStringLiteral("timeText"), event.isAllDay ? QStringLiteral("All day") : DateText::shortTime(event.start, calendar));
        values.insert(QStringLiteral("subtitle"), NotchTabRules::subtitle(event).value_or(QString()));
        const auto colour = colours.constFind(event.calendarID);
        // A calendar without a known colour, or a missing agenda, passes on no colour at all
        // rather than an empty string.
        const std::optional<QString> hex = colour == colours.constEnd() ? std::nullopt : std::optional<QString>(*colour);
        const CategoryGlyph::Glyph glyph
            = CategoryGlyph::glyph(event.title, CategoryGlyph::Glyph { QStringLiteral("calendar"), CategoryGlyph::nearestHue(hex) });
        values.insert(QStringLiteral("glyphSymbol"), glyph.symbol);
        values.insert(QStringLiteral("glyphHue"), rawValue(glyph.hue));
        QStringList names;
        for (const Participant& attendee : event.attendees) {
            // Attendees without a name are skipped, so hasAttendees can be true while the list of
            // names is empty.
            if (attendee.name)
                names.append(*attendee.name);
        }
        values.insert(QStringLiteral("hasAttendees"), !event.attendees.isEmpty());
        values.insert(QStringLiteral("attendeeNames"), names);
        // A countdown makes sense only for a timed event on the current day; other rows carry an
        // empty text.
        const bool showsCountdown = m_isToday && !event.isAllDay;
        values.insert(QStringLiteral("showsCountdown"), showsCountdown);
        values.insert(QStringLiteral("countdown"), showsCountdown ? EventTiming::countdown(event, m_now) : QString());
        // The start counts as inside and the end as outside: an event from 10:00 to 11:00 is in
        // progress at 10:00 and over at 11:00. All-day events can be in progress but are never
        // flagged as over.
        values.insert(QStringLiteral("inProgress"), event.start <= m_now && event.end > m_now);
        values.insert(QStringLiteral("isOver"), !event.isAllDay && event.end <= m_now);
        rows.append({ event.id.storageKey(), values });
    }
    m_rows->setRows(std::move(rows));
    emit contentChanged();
}

QString NotchCalendarDay::quote() const
{
    return DailyQuote::quote(m_now, m_tabModel ? m_tabModel->calendar() : CalendarHelper::current());
}

// Gives -1 when there is nothing to scroll to: another day is shown, the agenda is missing or no
// event qualifies.
int NotchCalendarDay::scrollTargetIndex() const
{
    if (!m_isToday || !m_agenda)
        return -1;
    const std::optional<EventID> target = NotchTabRules::scrollTarget(m_agenda->events(), m_now);
    if (!target)
        return -1;
    // The target comes from the agenda while the rows come from the tab model; the shared storage
    // key links the two.
    return m_rows->indexOf(target->storageKey());
}

QString NotchCalendarDay::selection(const QString& key) const
{
    if (m_tabModel) {
        // Searches all events of the tab model, not just the rows on display; an unknown key gives
        // an empty text.
        for (const CalendarEvent& event : m_tabModel->events()) {
            if (event.id.storageKey() == key)
                return storedText(ItemSelection::event(event.id));
        }
    }
    return {};
}

void NotchCalendarDay::requestAccess()
{
    // A resulting change of access comes back through calendarAccessChanged, which follow() ties
    // to rebuild().
    if (m_agenda)
        m_agenda->requestCalendarAccess();
}

} // namespace vantle

#include "moc_NotchCalendarDay.cpp"
