/*
 * Sorts, filters, counts and nests lists of reminders for display. Sorting reduces each reminder
 * to one key and breaks ties by title through a collator kept per thread. Filtering and badge
 * counts share one snapshot of the clock and calendar, so each reminder in a call is judged
 * against the same moment. Manual order and nesting work on calendar item identifiers, looked up
 * in hash tables rather than by repeated scans. The results are new lists; the caller's lists are
 * not changed.
 */
#include "CoreModels/RemindersOrdering.h"

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/Hashing.h"
#include "CoreModels/LocalDate.h"
#include "CoreModels/TextRules.h"

#include <QHash>
#include <QLocale>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace vantle::RemindersOrdering {
namespace {

// One collator per thread: collators are made once and only read after.
const icu::Collator* titleCollator()
{
    // Built on a thread's first call, from the default locale at that time; a later change of
    // locale does not reach a thread that already has its collator. A failed creation is
    // remembered too, as null, and callers then fall back to plain case-insensitive handling.
    thread_local const std::unique_ptr<icu::Collator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        const QByteArray name = QLocale().name().toLatin1();
        std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(icu::Locale(name.constData()), status));
        if (U_FAILURE(status) || !made)
            return std::unique_ptr<icu::Collator>();
        // Secondary strength ignores case but still tells accents apart, so "milk" and "Milk"
        // compare equal. Numeric collation reads digit runs as numbers and puts "Item 2" before
        // "Item 10".
        made->setStrength(icu::Collator::SECONDARY);
        made->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
        return made;
    }();
    return collator.get();
}

bool isAscii(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// The due's moment in milliseconds; reminders without one sort last.
qint64 dueKey(const Reminder& reminder, const CalendarHelper& calendar)
{
    if (!reminder.due)
        return std::numeric_limits<qint64>::max();
    const std::optional<QDateTime> moment = reminder.due->referenceDate(calendar);
    // A due whose day the calendar cannot form gets the same largest key as no due at all.
    return moment ? moment->toMSecsSinceEpoch() : std::numeric_limits<qint64>::max();
}

} // namespace

QString rawValue(ReminderSortOption option)
{
    switch (option) {
    case ReminderSortOption::dueDate:
        return QStringLiteral("dueDate");
    case ReminderSortOption::priority:
        return QStringLiteral("priority");
    case ReminderSortOption::list:
        return QStringLiteral("list");
    case ReminderSortOption::manual:
        return QStringLiteral("manual");
    }
    // Reached only when the option holds a value outside the four cases.
    return {};
}

// Searches by way of rawValue, so the two directions cannot drift apart. The match is exact and
// case-sensitive, and unknown text gives nothing. A new option must be added to this list to be
// readable.
std::optional<ReminderSortOption> sortOptionFromRawValue(const QString& raw)
{
    for (ReminderSortOption option :
        { ReminderSortOption::dueDate, ReminderSortOption::priority, ReminderSortOption::list, ReminderSortOption::manual }) {
        if (rawValue(option) == raw)
            return option;
    }
    return std::nullopt;
}

// Returns -1, 0 or 1 from the collator. The fallback only promises a negative, zero or positive
// number, so callers should test the sign.
int compareTitles(const QString& a, const QString& b)
{
    const icu::Collator* collator = titleCollator();
    if (!collator)
        return QString::compare(a, b, Qt::CaseInsensitive);
    UErrorCode status = U_ZERO_ERROR;
    // Straight over the strings' own UTF-16: a sort calls this thousands of times.
    const UCollationResult result = collator->compare(
        reinterpret_cast<const UChar*>(a.utf16()), int32_t(a.size()), reinterpret_cast<const UChar*>(b.utf16()), int32_t(b.size()), status);
    if (U_FAILURE(status))
        return QString::compare(a, b, Qt::CaseInsensitive);
    return result == UCOL_LESS ? -1 : (result == UCOL_GREATER ? 1 : 0);
}

namespace {

// Sorts by a key worked out once per reminder, then by title: the reminders
// are ordered as indexes and moved into place once.
template<class Key, class Less> QList<Reminder> sortedByKey(QList<Reminder> reminders, Key key, Less less)
{
    using Value = decltype(key(reminders.front()));
    // Pairs each key with the reminder's index, so the sort swaps small entries instead of whole
    // reminders.
    std::vector<std::pair<Value, qsizetype>> keyed;
    keyed.reserve(size_t(reminders.size()));
    for (qsizetype i = 0; i < reminders.size(); ++i)
        keyed.emplace_back(key(reminders[i]), i);
    // When neither key is less than the other they count as equal and the titles decide. Reminders
    // equal in both keep their input order, because the sort is stable.
    std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
        if (less(a.first, b.first))
            return true;
        if (less(b.first, a.first))
            return false;
        return compareTitles(reminders[a.second].title, reminders[b.second].title) < 0;
    });
    // Moving out has to wait until the sort is done, since the comparison reads titles from
    // `reminders`. Each index occurs once, so no reminder is moved from twice.
    QList<Reminder> result;
    result.reserve(reminders.size());
    for (const auto& entry : keyed)
        result.append(std::move(reminders[entry.second]));
    return result;
}

} // namespace

// Gives bytes whose plain comparison orders titles as the collator does, so a caller can compute a
// key once and compare it many times.
QByteArray titleSortKey(const QString& title)
{
    const icu::Collator* collator = titleCollator();
    if (!collator)
        return title.toCaseFolded().toUtf8();
    const auto* text = reinterpret_cast<const UChar*>(title.utf16());
    const auto textLength = int32_t(title.size());
    QByteArray key(qsizetype(64), Qt::Uninitialized);
    // The call returns the full length needed even when the buffer is too small. Keys of up to 64
    // bytes are done in one pass; a longer one is grown to that length and written again.
    int32_t length = collator->getSortKey(text, textLength, reinterpret_cast<uint8_t*>(key.data()), int32_t(key.size()));
    if (length > key.size()) {
        key.resize(length);
        length = collator->getSortKey(text, textLength, reinterpret_cast<uint8_t*>(key.data()), int32_t(key.size()));
    }
    // The key ends in a zero byte, left out so plain byte comparison applies.
    key.resize(std::max<int32_t>(0, length - 1));
    return key;
}

QList<Reminder> sorted(QList<Reminder> reminders, ReminderSortOption option, const QStringList& manualOrder, const CalendarHelper& calendar)
{
    // Capturing the calendar by reference is enough, as the key function runs only during this
    // call.
    return sorted(std::move(reminders), option, manualOrder, [&calendar](const Reminder& reminder) { return dueKey(reminder, calendar); });
}

QList<Reminder> sorted(
    QList<Reminder> reminders, ReminderSortOption option, const QStringList& manualOrder, const std::function<qint64(const Reminder&)>& due)
{
    if (reminders.isEmpty())
        return reminders;
    switch (option) {
    case ReminderSortOption::dueDate:
        // Earliest first, with the caller's `due` function called once per reminder. Its largest
        // possible value puts a reminder at the end.
        return sortedByKey(std::move(reminders), due, std::less<qint64>());
    case ReminderSortOption::priority:
        // Uses the raw priority value in descending order, so high (3) comes first and none (0)
        // last.
        return sortedByKey(
            std::move(reminders), [](const Reminder& reminder) { return int(reminder.priority); }, std::greater<int>());
    case ReminderSortOption::list:
        // Groups by list identifier, not by the list's visible name.
        return sortedByKey(
            std::move(reminders), [](const Reminder& reminder) { return reminder.listID; }, codePointLess);
    case ReminderSortOption::manual:
        // Neither `due` nor the titles play a part here.
        return applyManualOrder(reminders, manualOrder);
    }
    return reminders;
}

// Exposes the key that the calendar overload of `sorted` uses, so keys computed in advance and
// handed back through `due` give the same order.
qint64 dueSortKey(const Reminder& reminder, const CalendarHelper& calendar)
{
    return dueKey(reminder, calendar);
}

// Places the reminders named in `order` first, then the rest in input order. Reminders A B C with
// the order C X A C give C A B: the unknown X is skipped.
QList<Reminder> applyManualOrder(const QList<Reminder>& reminders, const QStringList& order)
{
    // The first reminder of each id; the first place of each id in the order.
    QHash<QString, qsizetype> waiting;
    for (qsizetype i = 0; i < reminders.size(); ++i) {
        if (!waiting.contains(reminders[i].id.calendarItemIdentifier))
            waiting.insert(reminders[i].id.calendarItemIdentifier, i);
    }
    QList<Reminder> result;
    result.reserve(reminders.size());
    QList<bool> placed(reminders.size(), false);
    for (const QString& id : order) {
        const auto found = waiting.find(id);
        if (found == waiting.end())
            continue;
        placed[found.value()] = true;
        result.append(reminders[found.value()]);
        // Erasing the id makes a second mention in `order` find nothing, so a reminder is placed
        // once. A later reminder with a repeated id was never entered in `waiting` and follows
        // with the rest.
        waiting.erase(found);
    }
    for (qsizetype i = 0; i < reminders.size(); ++i) {
        if (!placed[i])
            result.append(reminders[i]);
    }
    return result;
}

// Two passes keep the input order within the open and the completed reminders, so this can follow
// any sort without undoing it.
QList<Reminder> completedLast(const QList<Reminder>& reminders)
{
    QList<Reminder> result;
    result.reserve(reminders.size());
    for (const Reminder& reminder : reminders) {
        if (!reminder.isCompleted)
            result.append(reminder);
    }
    for (const Reminder& reminder : reminders) {
        if (reminder.isCompleted)
            result.append(reminder);
    }
    return result;
}

size_t qHash(const Entry& value, size_t seed)
{
    return hashFields(seed, value.reminder, value.depth);
}

// Puts children directly under their top-level parent at depth 1. A parent listed after its child
// in the input still gets that child below it.
QList<Entry> nested(const QList<Reminder>& reminders, const QSet<QString>& collapsedParentKeys)
{
    QSet<QString> present;
    present.reserve(reminders.size());
    for (const Reminder& reminder : reminders)
        present.insert(reminder.id.calendarItemIdentifier);
    // A reminder counts as a child only when its parent is in this list. One whose parent was
    // filtered out, or that names itself as parent, is shown at the top level instead of
    // vanishing.
    const auto isChild = [&](const Reminder& reminder) {
        return reminder.parentID && reminder.parentID->calendarItemIdentifier != reminder.id.calendarItemIdentifier
            && present.contains(reminder.parentID->calendarItemIdentifier);
    };
    // Every child under its parent's id, in input order: one pass, not one per parent.
    QHash<QString, QList<qsizetype>> children;
    for (qsizetype i = 0; i < reminders.size(); ++i) {
        if (isChild(reminders[i]))
            children[reminders[i].parentID->calendarItemIdentifier].append(i);
    }
    QList<Entry> rows;
    rows.reserve(reminders.size());
    for (const Reminder& parent : reminders) {
        if (isChild(parent))
            continue;
        rows.append({ parent, 0 });
        const QString& key = parent.id.calendarItemIdentifier;
        // A collapsed parent keeps its own row; only its children are left out.
        if (collapsedParentKeys.contains(key))
            continue;
        const auto found = children.constFind(key);
        if (found == children.constEnd())
            continue;
        for (qsizetype index : found.value())
            rows.append({ reminders[index], 1 });
    }
    return rows;
}

// Compares whole code points, not UTF-16 units. The two differ beyond U+FFFF: U+1F600 is stored
// with a first unit of D83D, which would sort before U+FF5E, while by code point it comes after.
bool codePointLess(const QString& a, const QString& b)
{
    const QList<uint> left = a.toUcs4();
    const QList<uint> right = b.toUcs4();
    return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end());
}

namespace {

// What every rule of one evaluation reads of the clock and the calendar, worked out once.
struct ViewClock {
    QDateTime now;
    LocalDate today;
    QDateTime dayStart;
    QDateTime dayEnd;
    std::optional<CalendarHelper::Span> week;
    std::optional<QDateTime> cutoff;

    // Members are initialised in declaration order, and the day bounds are then set in the body.
    // The week and the cutoff 90 days back stay absent when the calendar cannot give them, and
    // `belongs` handles each of those cases.
    ViewClock(const QDateTime& at, const CalendarHelper& calendar)
        : now(at)
        , today(LocalDate::from(at, calendar))
        , week(calendar.weekInterval(at))
        , cutoff(calendar.addingDays(-90, at))
    {
        const QDateTime start = calendar.startOfDay(at);
        // The end is the next calendar day's start rather than 24 hours on, as a day with a clock
        // change is shorter or longer.
        const std::optional<QDateTime> end = start.isValid() ? calendar.addingDays(1, start) : std::nullopt;
        // Without a day interval both ends are now: the interval is empty.
        dayStart = end && *end > start ? start : at;
        dayEnd = end && *end > start ? *end : at;
    }

    [[nodiscard]] bool overdue(const Reminder& reminder) const
    {
        if (reminder.isCompleted || !reminder.due)
            return false;
        // A timed due is overdue as soon as its instant has passed, whereas a day-only due must
        // wait for its whole day to end. Due on 5 March without a time, a reminder is not overdue
        // at 23:59 that day but is on 6 March.
        if (const QDateTime* instant = reminder.due->asDateTime())
            return *instant < now;
        return *reminder.due->asDate() < today;
    }

    // `reference` is the due's reference moment, when it has one.
    [[nodiscard]] bool belongs(const Reminder& reminder, ReminderSmartView view, const std::optional<QDateTime>& reference,
        bool showOlderCompleted, bool showCompleted) const
    {
        // Applied by each view except overdue and completed, which decide on completion themselves
        // and ignore `showCompleted`.
        const bool passes = showCompleted || !reminder.isCompleted;
        switch (view) {
        case ReminderSmartView::all:
            return passes;
        case ReminderSmartView::today:
            // The day includes its start and excludes its end, so midnight belongs to one day
            // only. At 15:00 an open reminder due today at 09:00 is left to the overdue view, a
            // completed one may stay, and an open day-only due for today stays because it is not
            // overdue yet.
            return passes && reference && !(*reference < dayStart) && *reference < dayEnd && (reminder.isCompleted || !overdue(reminder));
        case ReminderSmartView::thisWeek:
            // Half-open like the day. Overdue reminders are kept here, so one reminder can be in
            // both this view and the overdue view.
            return passes && week && reference && !(*reference < week->start) && *reference < week->end;
        case ReminderSmartView::overdue:
            return overdue(reminder);
        case ReminderSmartView::flagged:
            return passes && reminder.isFlagged;
        case ReminderSmartView::completed:
            // A completed reminder is hidden only when its completion date is known and lies
            // before the cutoff; one exactly on the cutoff is kept, as is one without a date.
            return reminder.isCompleted
                && (showOlderCompleted || !reminder.completionDate || !cutoff || !(*reminder.completionDate < *cutoff));
        case ReminderSmartView::noDate:
            return passes && !reminder.due;
        }
        return false;
    }
};

std::optional<QDateTime> referenceOf(const Reminder& reminder, const CalendarHelper& calendar)
{
    return reminder.due ? reminder.due->referenceDate(calendar) : std::nullopt;
}

} // namespace

// Applies the same rule as ViewClock::overdue to a single reminder, without working out the day,
// week and cutoff. A change to one must be made in the other, or this answer and the overdue view
// will disagree.
bool isOverdue(const Reminder& reminder, const QDateTime& now, const CalendarHelper& calendar)
{
    if (reminder.isCompleted || !reminder.due)
        return false;
    if (const QDateTime* instant = reminder.due->asDateTime())
        return *instant < now;
    return *reminder.due->asDate() < LocalDate::from(now, calendar);
}

QList<Reminder> filter(const QList<Reminder>& reminders, ReminderSmartView view, const QDateTime& now, const CalendarHelper& calendar,
    bool showOlderCompleted, bool showCompleted)
{
    const ViewClock clock(now, calendar);
    // Only these two views look at the reference moment, so the others are spared a calendar
    // lookup per reminder.
    const bool needsReference = view == ReminderSmartView::today || view == ReminderSmartView::thisWeek;
    QList<Reminder> result;
    for (const Reminder& reminder : reminders) {
        const std::optional<QDateTime> reference = needsReference ? referenceOf(reminder, calendar) : std::nullopt;
        if (clock.belongs(reminder, view, reference, showOlderCompleted, showCompleted))
            result.append(reminder);
    }
    return result;
}

// Counts each reminder in every view it belongs to, so the counts may add up to more than the
// number of reminders.
std::array<int, 7> badgeCounts(const QList<Reminder>& reminders, const QDateTime& now, const CalendarHelper& calendar)
{
    const ViewClock clock(now, calendar);
    std::array<int, 7> counts {};
    for (const Reminder& reminder : reminders) {
        // Worked out once per reminder and shared by all the views tested below.
        const std::optional<QDateTime> reference = referenceOf(reminder, calendar);
        for (ReminderSmartView view : ReminderSmartViews::allCases) {
            // With these flags the completed badge counts completions of any age, and the other
            // badges count open reminders only. The view's enum value is its slot, so the values
            // must stay within 0 to 6.
            if (clock.belongs(reminder, view, reference, true, false))
                ++counts[static_cast<size_t>(view)];
        }
    }
    return counts;
}

QList<Reminder> filter(const QList<Reminder>& reminders, const RemindersViewSelection& selection, const QDateTime& now,
    const CalendarHelper& calendar, bool showOlderCompleted, bool showCompleted)
{
    // A smart view goes to the overload above. A list or tag selection needs no clock or calendar,
    // and `showOlderCompleted` has no effect on it.
    if (const ReminderSmartView* view = selection.smartView())
        return filter(reminders, *view, now, calendar, showOlderCompleted, showCompleted);
    QList<Reminder> result;
    if (const QString* id = selection.listID()) {
        for (const Reminder& reminder : reminders) {
            if ((showCompleted || !reminder.isCompleted) && reminder.listID == *id)
                result.append(reminder);
        }
        return result;
    }
    // Reached when the selection is neither a view nor a list, so it must hold a tag name for this
    // dereference to be valid. The name is lower-cased once here, not once per tag.
    const QString wanted = TextRules::lowercased(*selection.tagName());
    const bool wantedIsAscii = isAscii(wanted);
    const auto matches = [&](const QString& tag) {
        // ASCII against ASCII needs no case mapping (most tags): only the letters A-Z fold.
        if (wantedIsAscii && isAscii(tag))
            return QString::compare(tag, wanted, Qt::CaseInsensitive) == 0;
        return TextRules::lowercased(tag) == wanted;
    };
    for (const Reminder& reminder : reminders) {
        if (!showCompleted && reminder.isCompleted)
            continue;
        // Stops at the first matching tag, so a reminder carrying both "Work" and "work" is added
        // once.
        if (std::any_of(reminder.tags.begin(), reminder.tags.end(), matches))
            result.append(reminder);
    }
    return result;
}

} // namespace vantle::RemindersOrdering
