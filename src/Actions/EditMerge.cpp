#include "Actions/EditMerge.h"

#include <tuple>
#include <utility>

namespace vantle {

namespace {

// Lays one field (or a group that only makes sense together) over the
// stored value. `get` yields a tuple of references to the group's members.
template<class Draft> class Merger
{
public:
    Merger(const Draft& base, const Draft& mine, const Draft& theirs)
        : m_base(base)
        , m_mine(mine)
        , m_result { theirs, {} }
    { }

    template<class Get> void field(const char* name, Get get)
    {
        const auto base = get(m_base);
        const auto mine = get(m_mine);
        const auto theirs = get(std::as_const(m_result.merged));
        if (mine == base || mine == theirs)
            return;
        if (theirs == base) {
            get(m_result.merged) = mine;
            return;
        }
        m_result.conflicts << QString::fromLatin1(name);
    }

    [[nodiscard]] EditMerge<Draft> result() && { return std::move(m_result); }

private:
    const Draft& m_base;
    const Draft& m_mine;
    EditMerge<Draft> m_result;
};

QString listed(const QStringList& words)
{
    if (words.size() < 2)
        return words.value(0);
    return QStringList(words.begin(), words.end() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + words.last();
}

} // namespace

EditMerge<EventDraft> mergeEdit(const EventDraft& base, const EventDraft& mine, const EventDraft& theirs)
{
    Merger<EventDraft> m(base, mine, theirs);
    m.field("title", [](auto& d) { return std::tie(d.title); });
    m.field("calendar", [](auto& d) { return std::tie(d.calendarID); });
    // The times move together: a start from one side and an end from the
    // other could make an event that neither side meant.
    m.field("time", [](auto& d) { return std::tie(d.start, d.end, d.isAllDay, d.timeZoneIdentifier); });
    m.field("location", [](auto& d) { return std::tie(d.location); });
    m.field("link", [](auto& d) { return std::tie(d.url); });
    m.field("notes", [](auto& d) { return std::tie(d.notes); });
    m.field("alerts", [](auto& d) { return std::tie(d.alarms); });
    m.field("repeat", [](auto& d) { return std::tie(d.recurrence); });
    m.field("availability", [](auto& d) { return std::tie(d.availability); });
    return std::move(m).result();
}

EditMerge<ReminderDraft> mergeEdit(const ReminderDraft& base, const ReminderDraft& mine, const ReminderDraft& theirs)
{
    Merger<ReminderDraft> m(base, mine, theirs);
    m.field("title", [](auto& d) { return std::tie(d.title); });
    m.field("list", [](auto& d) { return std::tie(d.listID); });
    m.field("notes", [](auto& d) { return std::tie(d.notes); });
    m.field("link", [](auto& d) { return std::tie(d.url); });
    // A start only means something beside its due.
    m.field("date", [](auto& d) { return std::tie(d.due, d.start); });
    m.field("priority", [](auto& d) { return std::tie(d.priority); });
    m.field("repeat", [](auto& d) { return std::tie(d.recurrence); });
    m.field("alerts", [](auto& d) { return std::tie(d.alarms); });
    m.field("flag", [](auto& d) { return std::tie(d.isFlagged); });
    m.field("tags", [](auto& d) { return std::tie(d.tags); });
    m.field("parent reminder", [](auto& d) { return std::tie(d.parentID); });
    return std::move(m).result();
}

EditConflictError::EditConflictError(QString itemWord, QStringList fields)
    : m_itemWord(std::move(itemWord))
    , m_fields(std::move(fields))
{ }

QString EditConflictError::errorDescription() const
{
    return QStringLiteral("Another app changed the %1 of this %2 while you were editing it. "
                          "What it saved is shown now: check it and save again.")
        .arg(listed(m_fields), m_itemWord);
}

} // namespace vantle
