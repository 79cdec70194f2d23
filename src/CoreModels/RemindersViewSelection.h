#pragma once

#include "CoreModels/CalendarSummary.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <variant>

namespace vantle {

// The built-in views of the reminders screen, in the order they are offered.
enum class ReminderSmartView { all, today, thisWeek, overdue, flagged, completed, noDate };

namespace ReminderSmartViews {
inline constexpr std::array allCases { ReminderSmartView::all, ReminderSmartView::today, ReminderSmartView::thisWeek,
    ReminderSmartView::overdue, ReminderSmartView::flagged, ReminderSmartView::completed, ReminderSmartView::noDate };
[[nodiscard]] QString rawValue(ReminderSmartView view);
// Only the seven raw values, compared exactly.
[[nodiscard]] std::optional<ReminderSmartView> fromRawValue(const QString& raw);
[[nodiscard]] QString title(ReminderSmartView view);
[[nodiscard]] QString symbolName(ReminderSmartView view);
// The palette hue's raw value ("indigo", "blue", ...).
[[nodiscard]] QString hueName(ReminderSmartView view);
} // namespace ReminderSmartViews

[[nodiscard]] size_t qHash(ReminderSmartView view, size_t seed = 0);

// What the reminders screen shows: a smart view, one list (by id) or one tag
// (by name as the user sees it). Names and ids compare exactly.
struct RemindersViewSelection {
    struct Smart {
        ReminderSmartView view;
        friend bool operator==(const Smart&, const Smart&) = default;
    };
    struct List {
        QString id;
        friend bool operator==(const List&, const List&) = default;
    };
    struct Tag {
        QString name;
        friend bool operator==(const Tag&, const Tag&) = default;
    };
    std::variant<Smart, List, Tag> value;

    [[nodiscard]] static RemindersViewSelection smart(ReminderSmartView view) { return { Smart { view } }; }
    [[nodiscard]] static RemindersViewSelection list(QString id) { return { List { std::move(id) } }; }
    [[nodiscard]] static RemindersViewSelection tag(QString name) { return { Tag { std::move(name) } }; }

    [[nodiscard]] const ReminderSmartView* smartView() const;
    [[nodiscard]] const QString* listID() const;
    [[nodiscard]] const QString* tagName() const;

    // "smart.<raw>", "list.<id>" or "tag.<name lower-cased>": two tag
    // selections that differ in letter case share one key.
    [[nodiscard]] QString storageKey() const;

    friend bool operator==(const RemindersViewSelection&, const RemindersViewSelection&) = default;
};

[[nodiscard]] size_t qHash(const RemindersViewSelection& value, size_t seed = 0);

// One tag with how often open reminders carry it; named as first met. Its id
// is the lower-cased name.
struct ReminderTagSummary {
    QString name;
    int count = 0;

    [[nodiscard]] QString id() const;
    friend bool operator==(const ReminderTagSummary&, const ReminderTagSummary&) = default;
};

[[nodiscard]] size_t qHash(const ReminderTagSummary& value, size_t seed = 0);

// A one-shot reordering of every account's lists; never stored.
enum class ReminderListSort { nameAscending, nameDescending, mostReminders, fewestReminders };

namespace ReminderListSorts {
inline constexpr std::array allCases { ReminderListSort::nameAscending, ReminderListSort::nameDescending, ReminderListSort::mostReminders,
    ReminderListSort::fewestReminders };
[[nodiscard]] QString rawValue(ReminderListSort sort);
[[nodiscard]] std::optional<ReminderListSort> fromRawValue(const QString& raw);
[[nodiscard]] QString title(ReminderListSort sort);
} // namespace ReminderListSorts

// The lists of one account in display order; its id is the account title.
struct ReminderListGroup {
    QString accountTitle;
    QList<CalendarSummary> lists;

    friend bool operator==(const ReminderListGroup&, const ReminderListGroup&) = default;
};

[[nodiscard]] size_t qHash(const ReminderListGroup& value, size_t seed = 0);

} // namespace vantle
