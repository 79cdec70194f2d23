#pragma once

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/CalendarSummary.h"
#include "FeatureUI/Services/QuickAddKind.h"
#include "FeatureUI/Services/SidebarSection.h"
#include "FeatureUI/Services/SidebarVisibility.h"
#include "Persistence/SearchHit.h"
#include "QuickAdd/ReminderListCompletion.h"
#include "Theming/AccentPaletteID.h"
#include "Theming/AppearanceMode.h"
#include "Theming/PaletteHue.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

namespace vantle {

// The sections of the palette, in declaration order.
enum class CommandGroup { lists, create, goTo, search, actions, appearance };

template<> struct RawEnumTraits<CommandGroup> {
    static constexpr std::array<const char*, 6> raw { "lists", "create", "goTo", "search", "actions", "appearance" };
};

// What running a row does, as data: the palette model is the one dispatcher,
// so no callable crosses into QML and a row can be compared in tests.
namespace PaletteAction {
struct GoTo {
    SidebarSection section;
    bool operator==(const GoTo&) const = default;
};
struct Sheet {
    enum class Kind { newEvent, newReminder } kind;
    bool operator==(const Sheet&) const = default;
};
struct NewNote {
    bool operator==(const NewNote&) const = default;
};
struct GoToToday {
    bool operator==(const GoToToday&) const = default;
};
struct ToggleSidebar {
    bool operator==(const ToggleSidebar&) const = default;
};
struct ToggleDetails {
    bool operator==(const ToggleDetails&) const = default;
};
struct UndoLast {
    bool operator==(const UndoLast&) const = default;
};
struct Settings {
    bool operator==(const Settings&) const = default;
};
struct Appearance {
    AppearanceMode mode;
    bool operator==(const Appearance&) const = default;
};
struct Accent {
    AccentPaletteID accent;
    bool operator==(const Accent&) const = default;
};
// Rewrites the query's trailing "#" token to the list name.
struct CompleteList {
    QString name;
    bool operator==(const CompleteList&) const = default;
};
// Creates the item from the whole trimmed text.
struct QuickCreate {
    QuickAddKind kind;
    QString text;
    bool operator==(const QuickCreate&) const = default;
};
struct RevealNote {
    QString noteID;
    bool operator==(const RevealNote&) const = default;
};
using Value = std::variant<GoTo, Sheet, NewNote, GoToToday, ToggleSidebar, ToggleDetails, UndoLast, Settings, Appearance, Accent,
    CompleteList, QuickCreate, RevealNote>;
} // namespace PaletteAction

// One row of the palette.
struct CommandPaletteItem {
    QString id;
    QString title;
    std::optional<QString> subtitle;
    QString symbol;
    PaletteHue hue = PaletteHue::Blue;
    CommandGroup group = CommandGroup::actions;
    bool keepsPaletteOpen = false;
    PaletteAction::Value action;
};

// What the rows are built from: the palette's state at one keystroke.
struct PaletteInputs {
    QString query;
    SidebarVisibility visibility;
    QList<CalendarSummary> reminderLists;
    QList<SearchHit> noteHits;
    QDateTime now;
    CalendarHelper calendar = CalendarHelper::current();
};

// The palette's rows and the order of their sections, rebuilt from the
// inputs on every keystroke (nothing is kept between calls). Pure.
namespace PaletteItems {

// The built-in rows: one go-to row per shown sidebar section, the eight
// actions, the three appearance modes and the six accents (18 to 26 rows).
[[nodiscard]] QList<CommandPaletteItem> catalogue(const SidebarVisibility& visibility);
[[nodiscard]] std::optional<ReminderListCompletion> listCompletion(const PaletteInputs& inputs);
[[nodiscard]] QList<CommandPaletteItem> listItems(const PaletteInputs& inputs);
[[nodiscard]] QList<CommandPaletteItem> createItems(const PaletteInputs& inputs);
// The list rows, the quick-create rows, the ranked catalogue, the note hits.
[[nodiscard]] QList<CommandPaletteItem> filteredItems(const PaletteInputs& inputs);
[[nodiscard]] QList<CommandGroup> groupOrder(const PaletteInputs& inputs);
// The rows by section in the given order, empty sections left out; rows keep
// their order within a section.
[[nodiscard]] QList<std::pair<CommandGroup, QList<CommandPaletteItem>>> grouped(
    const QList<CommandPaletteItem>& items, const QList<CommandGroup>& order);
// The section header of a group.
[[nodiscard]] QString sectionTitle(CommandGroup group);
// The first non-empty line of a text (any Unicode line break), or the text.
[[nodiscard]] QString firstLine(const QString& text);
// A note hit's excerpt without the title it opens with: a note's text starts
// with its title line, so the excerpt of a match near the top repeats the
// title the row already shows. Empty when nothing but the title is left.
[[nodiscard]] QString excerptAfterTitle(const QString& title, const QString& snippet);

} // namespace PaletteItems

} // namespace vantle
