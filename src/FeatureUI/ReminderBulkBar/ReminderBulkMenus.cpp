/*
 * Builds the rows of the bulk bar's menus as plain data and turns a chosen row, date or parent
 * into one callback to the host. Control names tie the pieces together: QML takes a name from the
 * control table, asks for that menu's rows, then sends back the name and a row index. The rows
 * handed out last are kept per menu, so an index is resolved against what was shown and not
 * against a fresh build. The due menu also keeps the moment and calendar it read, which the date
 * picker uses afterwards. Callbacks that the host has not set are skipped.
 */
#include "FeatureUI/ReminderBulkBar/ReminderBulkMenus.h"

#include "CoreModels/LocalDate.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Reminders/AlarmFormatting.h"
#include "FeatureUI/Reminders/ReminderLabels.h"
#include "FeatureUI/Services/RemindersCalendar.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"

#include <array>

namespace vantle {

namespace {

using Row = ReminderBulkMenus::Row;
using Kind = Row::Kind;

Row item(QString title, ReminderBulkEdit edit)
{
    return { Kind::item, std::move(title), std::move(edit), std::nullopt };
}

Row separator()
{
    // With neither an edit nor minutes, this row makes run() do nothing if its index is chosen.
    return { Kind::separator, {}, std::nullopt, std::nullopt };
}

QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::item:
        return QStringLiteral("item");
    case Kind::header:
        return QStringLiteral("header");
    case Kind::separator:
        return QStringLiteral("separator");
    case Kind::chooseDate:
        return QStringLiteral("chooseDate");
    }
    return QStringLiteral("item");
}

// Spaces and tabs only: a query's line break is part of what is searched.
bool isTrimmed(QChar character)
{
    // A tab is a control character in Unicode, not a space separator, so it needs its own test; a
    // line feed is a control character too and therefore stays.
    return character == u'\t' || character.category() == QChar::Separator_Space;
}

} // namespace

// The calendar is held as a function, not a value, so each due menu reads the preference again
// when it is built.
ReminderBulkMenus::ReminderBulkMenus(QObject* parent)
    : QObject(parent)
    , m_clock(MinuteClock::defaultClock())
    , m_calendar([] { return preferredRemindersCalendar(UserDefaults::standard()); })
{ }

ReminderBulkMenus::~ReminderBulkMenus() = default;

void ReminderBulkMenus::setClock(std::shared_ptr<Clock> clock)
{
    // A null clock leaves the current one in place, because dueRows() dereferences m_clock without
    // a check.
    if (clock)
        m_clock = std::move(clock);
}

void ReminderBulkMenus::setCalendar(Calendar calendar)
{
    // An empty function is refused because calling one throws std::bad_function_call, and
    // dueRows() calls m_calendar unchecked.
    if (calendar)
        m_calendar = std::move(calendar);
}

void ReminderBulkMenus::setCount(int count)
{
    if (m_count == count)
        return;
    m_count = count;
    emit countChanged();
}

void ReminderBulkMenus::setParentCandidates(QList<Reminder> candidates)
{
    // Must be read before the move below replaces the list it looks at.
    const bool had = hasParentCandidates();
    m_candidates = std::move(candidates);
    // Going from empty to empty is the one silent case. A non-empty list signals even when it
    // equals the old one, since its titles or order may differ while hasParentCandidates stays
    // true.
    if (had != hasParentCandidates() || !m_candidates.isEmpty())
        emit parentCandidatesChanged();
}

// The names here are the keys menuNamed() looks up, so a renamed control must change in both
// places. "parent" has no entry there: its rows come from parentRows().
QVariantList ReminderBulkMenus::controls()
{
    struct Control {
        const char* name;
        const char* title;
        const char* symbol;
    };
    static const std::array<Control, 8> table { {
        { "due", "Due Date", "calendar" },
        { "list", "List", "list.bullet" },
        { "parent", "Move Into", "arrow.turn.down.right" },
        { "flag", "Flag", "flag" },
        { "status", "Status", "checkmark.circle" },
        { "priority", "Priority", "exclamationmark.circle" },
        { "duration", "Est. Duration", "hourglass" },
        { "alerts", "Alerts", "bell" },
    } };
    QVariantList result;
    for (const Control& control : table) {
        const QString title = QString::fromLatin1(control.title);
        const bool parent = qstrcmp(control.name, "parent") == 0;
        result.append(QVariantMap {
            { QStringLiteral("name"), QString::fromLatin1(control.name) },
            { QStringLiteral("title"), title },
            { QStringLiteral("symbol"), QString::fromLatin1(control.symbol) },
            { QStringLiteral("help"), parent ? QStringLiteral("Make them subtasks of another reminder") : title },
            { QStringLiteral("accessibleName"), parent ? QStringLiteral("Move into another reminder") : title },
        });
    }
    return result;
}

QList<Row> ReminderBulkMenus::dueRows()
{
    // One reading of the clock serves the whole menu, so Today and Tomorrow cannot straddle
    // midnight and disagree.
    const QDateTime now = m_clock->now();
    const CalendarHelper calendar = m_calendar();
    // Kept for dueNow() and pickDay(), so a date picked later is counted in the same calendar as
    // these rows.
    m_dueNow = now;
    m_dueCalendar = calendar;
    QList<Row> rows;
    rows.append(item(QStringLiteral("Today"), ReminderBulkEdit::due(LocalDate::from(now, calendar))));
    if (const std::optional<QDateTime> tomorrow = calendar.addingDays(1, now))
        rows.append(item(QStringLiteral("Tomorrow"), ReminderBulkEdit::due(LocalDate::from(*tomorrow, calendar))));
    // The end of this week is the first moment of the next one.
    if (const std::optional<CalendarHelper::Span> week = calendar.weekInterval(now))
        rows.append(item(QStringLiteral("Next Week"), ReminderBulkEdit::due(LocalDate::from(week->end, calendar))));
    // Carries no edit, so choosing it applies nothing; the day arrives through pickDay().
    rows.append({ Kind::chooseDate, QStringLiteral("Choose Date\u2026"), std::nullopt, std::nullopt });
    rows.append(separator());
    rows.append(item(QStringLiteral("Remove Due Date"), ReminderBulkEdit::due(std::nullopt)));
    return rows;
}

QList<Row> ReminderBulkMenus::listRows() const
{
    QList<Row> rows;
    for (const ReminderListGroup& group : m_groups) {
        // Each group adds at least its header, so the list is empty only before the first group
        // and no separator leads the menu.
        if (!rows.isEmpty())
            rows.append(separator());
        rows.append({ Kind::header, group.accountTitle, std::nullopt, std::nullopt });
        for (const CalendarSummary& list : group.lists)
            rows.append(item(list.title, ReminderBulkEdit::list(list.id)));
    }
    return rows;
}

// Building a menu also records it for choose(), so a caller that only wants to look still replaces
// the rows later indexes refer to.
QList<Row> ReminderBulkMenus::rows(Menu menu)
{
    QList<Row> rows;
    switch (menu) {
    case Menu::due:
        rows = dueRows();
        break;
    case Menu::list:
        rows = listRows();
        break;
    case Menu::flag:
        rows = { item(QStringLiteral("Flag"), ReminderBulkEdit::flagged(true)),
            item(QStringLiteral("Unflag"), ReminderBulkEdit::flagged(false)) };
        break;
    case Menu::status:
        rows = { item(QStringLiteral("Mark as Completed"), ReminderBulkEdit::completed(true)),
            item(QStringLiteral("Mark as Not Completed"), ReminderBulkEdit::completed(false)) };
        break;
    case Menu::priority:
        rows = { item(QStringLiteral("High"), ReminderBulkEdit::priority(ReminderPriority::high)),
            item(QStringLiteral("Medium"), ReminderBulkEdit::priority(ReminderPriority::medium)),
            item(QStringLiteral("Low"), ReminderBulkEdit::priority(ReminderPriority::low)),
            item(QStringLiteral("None"), ReminderBulkEdit::priority(ReminderPriority::none)) };
        break;
    case Menu::duration:
        for (const int minutes : ReminderLabels::durationChoices())
            rows.append({ Kind::item, ReminderLabels::durationTitle(minutes), std::nullopt, minutes });
        break;
    case Menu::alerts:
        // Headers and separators take up an index as well: the first preset is row 1, not row 0.
        rows.append({ Kind::header, QStringLiteral("Add to reminders with a due date"), std::nullopt, std::nullopt });
        for (const AlarmFormatting::Preset& preset : AlarmFormatting::presets())
            rows.append(item(preset.title, ReminderBulkEdit::addAlert(Alarm::relative(preset.seconds))));
        rows.append(separator());
        rows.append(item(QStringLiteral("Remove All Alerts"), ReminderBulkEdit::removeAlerts()));
        break;
    }
    // Replaces the rows kept from the previous opening of the same menu; other menus keep theirs.
    m_shown.insert(int(menu), rows);
    return rows;
}

std::optional<ReminderBulkMenus::Menu> ReminderBulkMenus::menuNamed(const QString& name)
{
    static const QHash<QString, Menu> names {
        { QStringLiteral("due"), Menu::due },
        { QStringLiteral("list"), Menu::list },
        { QStringLiteral("flag"), Menu::flag },
        { QStringLiteral("status"), Menu::status },
        { QStringLiteral("priority"), Menu::priority },
        { QStringLiteral("duration"), Menu::duration },
        { QStringLiteral("alerts"), Menu::alerts },
    };
    const auto found = names.constFind(name);
    return found == names.constEnd() ? std::nullopt : std::optional(found.value());
}

QVariantList ReminderBulkMenus::menuRows(const QString& menu)
{
    QVariantList result;
    const std::optional<Menu> named = menuNamed(menu);
    if (!named)
        return result;
    for (const Row& row : rows(*named))
        result.append(QVariantMap { { QStringLiteral("kind"), kindName(row.kind) }, { QStringLiteral("title"), row.title } });
    return result;
}

// A row acts through its edit or its minutes, and one with neither is inert.
void ReminderBulkMenus::run(const Row& row)
{
    if (row.edit && m_apply)
        m_apply(*row.edit);
    else if (row.minutes && m_setEstimate)
        m_setEstimate(*row.minutes);
}

void ReminderBulkMenus::choose(const QString& menu, int index)
{
    const std::optional<Menu> named = menuNamed(menu);
    if (!named)
        return;
    // Rows are not rebuilt here: a "Today" shown before midnight and chosen after it still applies
    // the day it was built for. A menu never built yields an empty list, so every index is
    // rejected. The local copy also keeps the row alive if the callback causes the menu to be
    // rebuilt.
    const QList<Row> shown = m_shown.value(int(*named));
    if (index >= 0 && index < shown.size())
        run(shown.at(index));
}

void ReminderBulkMenus::pickDay(const QDateTime& date)
{
    if (!date.isValid() || !m_apply)
        return;
    // Falls back to a fresh calendar when no due menu has been built yet.
    const CalendarHelper calendar = m_dueCalendar ? *m_dueCalendar : m_calendar();
    m_apply(ReminderBulkEdit::due(LocalDate::from(date, calendar)));
}

QList<Reminder> ReminderBulkMenus::matches(const QList<Reminder>& candidates, const QString& query, const QLocale& locale)
{
    // The range [first, last) shrinks from both ends: for a query of two spaces, "ab" and one
    // space, it goes from 0..5 to 2..4, and mid(2, 2) gives "ab".
    qsizetype first = 0;
    qsizetype last = query.size();
    while (first < last && isTrimmed(query.at(first)))
        ++first;
    while (last > first && isTrimmed(query.at(last - 1)))
        --last;
    // A query of nothing but spaces and tabs ends up here too, and filters nothing.
    if (first == last)
        return candidates;
    const QString wanted = locale.toLower(query.mid(first, last - first));
    QList<Reminder> found;
    for (const Reminder& candidate : candidates) {
        if (locale.toLower(candidate.title).contains(wanted))
            found.append(candidate);
    }
    return found;
}

QVariantList ReminderBulkMenus::parentRows(const QString& query) const
{
    QVariantList result;
    for (const Reminder& reminder : matches(m_candidates, query, QLocale())) {
        const std::optional<QString> list = m_listTitle ? m_listTitle(reminder.listID) : std::nullopt;
        result.append(QVariantMap {
            { QStringLiteral("id"), reminder.id.calendarItemIdentifier },
            { QStringLiteral("title"), reminder.title },
            { QStringLiteral("listTitle"), list.value_or(QString()) },
        });
    }
    return result;
}

void ReminderBulkMenus::pickParent(const QString& id)
{
    // Looks the identifier up again to pass on the candidate's whole ReminderID. An identifier no
    // longer among the candidates, say after the list was replaced, does nothing.
    for (const Reminder& candidate : std::as_const(m_candidates)) {
        if (candidate.id.calendarItemIdentifier == id) {
            if (m_apply)
                m_apply(ReminderBulkEdit::parent(candidate.id));
            return;
        }
    }
}

void ReminderBulkMenus::clearSelection()
{
    if (m_clear)
        m_clear();
}

} // namespace vantle

#include "moc_ReminderBulkMenus.cpp"
