#include "CoreModels/RemindersOrdering.h"

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/Hashing.h"

#include <QHash>
#include <QLocale>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace vantle::RemindersOrdering {
namespace {

// One collator per thread: collators are made once and only read after.
const icu::Collator* titleCollator()
{
    thread_local const std::unique_ptr<icu::Collator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        const QByteArray name = QLocale().name().toLatin1();
        std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(icu::Locale(name.constData()), status));
        if (U_FAILURE(status) || !made)
            return std::unique_ptr<icu::Collator>();
        made->setStrength(icu::Collator::SECONDARY);
        made->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
        return made;
    }();
    return collator.get();
}

icu::UnicodeString unicode(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
}

// The due's moment in milliseconds; reminders without one sort last.
qint64 dueKey(const Reminder& reminder, const CalendarHelper& calendar)
{
    if (!reminder.due)
        return std::numeric_limits<qint64>::max();
    const std::optional<QDateTime> moment = reminder.due->referenceDate(calendar);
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
    return {};
}

std::optional<ReminderSortOption> sortOptionFromRawValue(const QString& raw)
{
    for (ReminderSortOption option :
        { ReminderSortOption::dueDate, ReminderSortOption::priority, ReminderSortOption::list, ReminderSortOption::manual }) {
        if (rawValue(option) == raw)
            return option;
    }
    return std::nullopt;
}

int compareTitles(const QString& a, const QString& b)
{
    const icu::Collator* collator = titleCollator();
    if (!collator)
        return QString::compare(a, b, Qt::CaseInsensitive);
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult result = collator->compare(unicode(a), unicode(b), status);
    if (U_FAILURE(status))
        return QString::compare(a, b, Qt::CaseInsensitive);
    return result == UCOL_LESS ? -1 : (result == UCOL_GREATER ? 1 : 0);
}

QList<Reminder> sorted(QList<Reminder> reminders, ReminderSortOption option, const QStringList& manualOrder, const CalendarHelper& calendar)
{
    switch (option) {
    case ReminderSortOption::dueDate: {
        QHash<QString, qint64> keys;
        for (const Reminder& reminder : std::as_const(reminders))
            keys.insert(reminder.id.calendarItemIdentifier, dueKey(reminder, calendar));
        std::stable_sort(reminders.begin(), reminders.end(), [&](const Reminder& a, const Reminder& b) {
            const qint64 left = keys.value(a.id.calendarItemIdentifier);
            const qint64 right = keys.value(b.id.calendarItemIdentifier);
            if (left != right)
                return left < right;
            return compareTitles(a.title, b.title) < 0;
        });
        return reminders;
    }
    case ReminderSortOption::priority:
        std::stable_sort(reminders.begin(), reminders.end(), [](const Reminder& a, const Reminder& b) {
            if (a.priority != b.priority)
                return int(a.priority) > int(b.priority);
            return compareTitles(a.title, b.title) < 0;
        });
        return reminders;
    case ReminderSortOption::list:
        std::stable_sort(reminders.begin(), reminders.end(), [](const Reminder& a, const Reminder& b) {
            if (a.listID != b.listID)
                return a.listID < b.listID;
            return compareTitles(a.title, b.title) < 0;
        });
        return reminders;
    case ReminderSortOption::manual:
        return applyManualOrder(reminders, manualOrder);
    }
    return reminders;
}

QList<Reminder> applyManualOrder(const QList<Reminder>& reminders, const QStringList& order)
{
    QHash<QString, qsizetype> rank;
    for (qsizetype i = 0; i < order.size(); ++i)
        rank.insert(order[i], i);
    QList<Reminder> placed;
    QList<Reminder> rest;
    for (const Reminder& reminder : reminders)
        (rank.contains(reminder.id.calendarItemIdentifier) ? placed : rest).append(reminder);
    std::stable_sort(placed.begin(), placed.end(), [&](const Reminder& a, const Reminder& b) {
        return rank.value(a.id.calendarItemIdentifier) < rank.value(b.id.calendarItemIdentifier);
    });
    placed.append(rest);
    return placed;
}

size_t qHash(const Entry& value, size_t seed)
{
    return hashFields(seed, value.reminder, value.depth);
}

QList<Entry> nested(const QList<Reminder>& reminders, const QSet<QString>& collapsedParentKeys)
{
    QSet<QString> present;
    for (const Reminder& reminder : reminders)
        present.insert(reminder.id.calendarItemIdentifier);
    const auto isChild = [&](const Reminder& reminder) {
        return reminder.parentID && reminder.parentID->calendarItemIdentifier != reminder.id.calendarItemIdentifier
            && present.contains(reminder.parentID->calendarItemIdentifier);
    };
    QList<Entry> rows;
    for (const Reminder& parent : reminders) {
        if (isChild(parent))
            continue;
        rows.append({ parent, 0 });
        if (collapsedParentKeys.contains(parent.id.calendarItemIdentifier))
            continue;
        for (const Reminder& child : reminders) {
            if (isChild(child) && child.parentID->calendarItemIdentifier == parent.id.calendarItemIdentifier)
                rows.append({ child, 1 });
        }
    }
    return rows;
}

} // namespace vantle::RemindersOrdering
