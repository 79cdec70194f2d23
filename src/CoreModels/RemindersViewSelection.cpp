/*
 * Maps the smart views and list sorts to raw values, titles, symbols and hues through two constant
 * tables, and turns a screen selection into a storage key or a hash. Going from enum to text
 * indexes a table by the enum's value; going from raw text to enum searches the rows. A selection
 * is a variant whose accessors return null for the alternatives it does not hold, and storageKey
 * and qHash choose their branch by that.
 */
#include "CoreModels/RemindersViewSelection.h"

#include "CoreModels/Hashing.h"
#include "CoreModels/TextRules.h"

#include <QHash>

namespace vantle {
namespace {

struct SmartViewRow {
    ReminderSmartView view;
    const char* raw;
    const char* title;
    const char* symbol;
    const char* hue;
};

// The rows stand in the enum's declaration order, because smartViewRow uses the enum's value as
// the index: overdue is 3 and has to be the fourth row. A case added or moved in ReminderSmartView
// needs the same change here.
constexpr std::array kSmartViews {
    SmartViewRow { ReminderSmartView::all, "all", "All", "tray.full", "indigo" },
    SmartViewRow { ReminderSmartView::today, "today", "Today", "calendar", "blue" },
    SmartViewRow { ReminderSmartView::thisWeek, "thisWeek", "This Week", "calendar.badge.clock", "indigo" },
    SmartViewRow { ReminderSmartView::overdue, "overdue", "Overdue", "exclamationmark.circle", "pink" },
    SmartViewRow { ReminderSmartView::flagged, "flagged", "Flagged", "flag.fill", "orange" },
    SmartViewRow { ReminderSmartView::completed, "completed", "Completed", "checkmark.circle", "green" },
    SmartViewRow { ReminderSmartView::noDate, "noDate", "No Date", "tray", "gray" },
};

const SmartViewRow& smartViewRow(ReminderSmartView view)
{
    return kSmartViews[static_cast<size_t>(view)];
}

struct ListSortRow {
    ReminderListSort sort;
    const char* raw;
    const char* title;
};

// Indexed by the enum's value like kSmartViews. Two titles hold an en dash, which takes several
// bytes in UTF-8, so title() decodes with fromUtf8 while the ASCII raw values go through
// fromLatin1.
constexpr std::array kListSorts {
    ListSortRow { ReminderListSort::nameAscending, "nameAscending", "Name (A\u2013Z)" },
    ListSortRow { ReminderListSort::nameDescending, "nameDescending", "Name (Z\u2013A)" },
    ListSortRow { ReminderListSort::mostReminders, "mostReminders", "Most Reminders" },
    ListSortRow { ReminderListSort::fewestReminders, "fewestReminders", "Fewest Reminders" },
};

} // namespace

namespace ReminderSmartViews {

QString rawValue(ReminderSmartView view)
{
    return QString::fromLatin1(smartViewRow(view).raw);
}

std::optional<ReminderSmartView> fromRawValue(const QString& raw)
{
    for (const SmartViewRow& candidate : kSmartViews) {
        if (raw == QLatin1String(candidate.raw))
            return candidate.view;
    }
    return std::nullopt;
}

QString title(ReminderSmartView view)
{
    return QString::fromUtf8(smartViewRow(view).title);
}

QString symbolName(ReminderSmartView view)
{
    return QString::fromLatin1(smartViewRow(view).symbol);
}

QString hueName(ReminderSmartView view)
{
    return QString::fromLatin1(smartViewRow(view).hue);
}

} // namespace ReminderSmartViews

size_t qHash(ReminderSmartView view, size_t seed)
{
    return ::qHash(ReminderSmartViews::rawValue(view), seed);
}

// The pointer reaches into this selection, so it is valid only while the selection lives and keeps
// the same alternative.
const ReminderSmartView* RemindersViewSelection::smartView() const
{
    const Smart* smart = std::get_if<Smart>(&value);
    return smart ? &smart->view : nullptr;
}

const QString* RemindersViewSelection::listID() const
{
    const List* list = std::get_if<List>(&value);
    return list ? &list->id : nullptr;
}

const QString* RemindersViewSelection::tagName() const
{
    const Tag* tag = std::get_if<Tag>(&value);
    return tag ? &tag->name : nullptr;
}

QString RemindersViewSelection::storageKey() const
{
    if (const ReminderSmartView* view = smartView())
        return QStringLiteral("smart.") + ReminderSmartViews::rawValue(*view);
    if (const QString* id = listID())
        return QStringLiteral("list.") + *id;
    // With the smart view and the list ruled out, the tag is the alternative left, so tagName() is
    // not null here.
    return QStringLiteral("tag.") + TextRules::lowercased(*tagName());
}

size_t qHash(const RemindersViewSelection& value, size_t seed)
{
    HashBuilder hash(seed);
    // The alternative's index goes in first, so a list and a tag with the same text feed different
    // data into the hash. The tag name is hashed as written, in step with ==: "Work" and "work"
    // are unequal although both have the storage key "tag.work".
    hash.add(value.value.index());
    if (const ReminderSmartView* view = value.smartView())
        hash.add(ReminderSmartViews::rawValue(*view));
    else if (const QString* id = value.listID())
        hash.add(*id);
    else
        hash.add(*value.tagName());
    return hash.value();
}

QString ReminderTagSummary::id() const
{
    return TextRules::lowercased(name);
}

size_t qHash(const ReminderTagSummary& value, size_t seed)
{
    return hashFields(seed, value.name, value.count);
}

namespace ReminderListSorts {

QString rawValue(ReminderListSort sort)
{
    return QString::fromLatin1(kListSorts[static_cast<size_t>(sort)].raw);
}

std::optional<ReminderListSort> fromRawValue(const QString& raw)
{
    for (const ListSortRow& candidate : kListSorts) {
        if (raw == QLatin1String(candidate.raw))
            return candidate.sort;
    }
    return std::nullopt;
}

QString title(ReminderListSort sort)
{
    return QString::fromUtf8(kListSorts[static_cast<size_t>(sort)].title);
}

} // namespace ReminderListSorts

size_t qHash(const ReminderListGroup& value, size_t seed)
{
    return hashFields(seed, value.accountTitle, value.lists);
}

} // namespace vantle
