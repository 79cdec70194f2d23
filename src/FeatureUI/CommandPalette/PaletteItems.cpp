/*
 * Decides which rows the palette offers for a query and in what order, from a PaletteInputs
 * snapshot and without keeping state between calls. filteredItems() gathers the candidates from
 * the reminder lists, the create rows, the fixed catalogue and the note hits. groupOrder() picks
 * the order of the groups from the same snapshot, and grouped() cuts the candidates into sections
 * by it. A row's place in the gathered list therefore counts only within its own group, and a good
 * match score can't lift a row above an earlier group.
 */
#include "FeatureUI/CommandPalette/PaletteItems.h"

#include "CoreModels/TextRules.h"
#include "FeatureUI/CommandPalette/FuzzyMatcher.h"
#include "FeatureUI/Design/CategoryGlyph.h"
#include "FeatureUI/Services/QuickAddComposer.h"

namespace vantle::PaletteItems {

namespace {

QStringList titlesOf(const QList<CalendarSummary>& lists)
{
    QStringList titles;
    titles.reserve(lists.size());
    for (const CalendarSummary& list : lists)
        titles.append(list.title);
    return titles;
}

// The subtitle is always set here, even if the text were null. Rows that may have none are built
// directly in catalogue().
CommandPaletteItem action(
    const char* id, const char* title, const char* subtitle, const char* symbol, PaletteHue hue, PaletteAction::Value run)
{
    return { QString::fromLatin1(id), QString::fromUtf8(title), QString::fromUtf8(subtitle), QString::fromLatin1(symbol), hue,
        CommandGroup::actions, false, std::move(run) };
}

QString searchableText(const CommandPaletteItem& item)
{
    // Words of the subtitle find the row too. The space between makes the subtitle's first letter
    // the start of a word, which the matcher rewards.
    return item.title + u' ' + item.subtitle.value_or(QString());
}

} // namespace

// The order here is what an empty query shows within each group, and it settles equal scores
// otherwise. The ids join a prefix to a raw value, so a section, a mode and an accent can't
// collide.
QList<CommandPaletteItem> catalogue(const SidebarVisibility& visibility)
{
    QList<CommandPaletteItem> items;
    // Only the sections named by the visibility setting get a row.
    QList<SidebarSection> sections = visibility.primary();
    sections.append(visibility.smartViews());
    for (const SidebarSection section : sections) {
        const QString title = sidebarsection::title(section);
        items.append({ QStringLiteral("goto.") + rawValue(section), title, QStringLiteral("Go to ") + title,
            sidebarsection::symbol(section), PaletteHue::Blue, CommandGroup::goTo, false, PaletteAction::GoTo { section } });
    }
    using PaletteAction::Sheet;
    items.append(action("action.newEvent", "New Event", "Create a calendar event", "calendar.badge.plus", PaletteHue::Blue,
        Sheet { Sheet::Kind::newEvent }));
    items.append(action(
        "action.newReminder", "New Reminder", "Create a reminder", "plus.circle", PaletteHue::Green, Sheet { Sheet::Kind::newReminder }));
    items.append(action("action.newNote", "New Note", "Create a note", "square.and.pencil", PaletteHue::Yellow, PaletteAction::NewNote {}));
    items.append(action("action.goToToday", "Go to Today", "Jump the calendar to today", "calendar.circle", PaletteHue::Orange,
        PaletteAction::GoToToday {}));
    items.append(action("action.toggleSidebar", "Collapse/Expand Sidebar", "Switch the sidebar to icons-only mode", "sidebar.left",
        PaletteHue::Gray, PaletteAction::ToggleSidebar {}));
    items.append(action("action.toggleDetails", "Toggle Details", "Show or hide the details column", "sidebar.trailing", PaletteHue::Gray,
        PaletteAction::ToggleDetails {}));
    items.append(action("action.undo", "Undo Last Action", "Undo the most recent change", "arrow.uturn.backward", PaletteHue::Red,
        PaletteAction::UndoLast {}));
    items.append(action("action.settings", "Settings", "Open Vantle settings", "gearshape", PaletteHue::Gray, PaletteAction::Settings {}));

    struct Mode {
        AppearanceMode mode;
        const char* subtitle;
        const char* symbol;
    };
    // A null subtitle marks a mode without one. It is turned into an empty optional below, not an
    // empty string, so that hasSubtitle is false for the row.
    const Mode modes[] = {
        { AppearanceMode::System, "Match the desktop's appearance", "circle.lefthalf.filled" },
        { AppearanceMode::Light, nullptr, "sun.max" },
        { AppearanceMode::Dark, nullptr, "moon" },
    };
    for (const Mode& mode : modes) {
        items.append({ QStringLiteral("appearance.") + rawValue(mode.mode), QStringLiteral("Appearance: ") + displayName(mode.mode),
            mode.subtitle ? std::optional(QString::fromUtf8(mode.subtitle)) : std::nullopt, QString::fromLatin1(mode.symbol),
            PaletteHue::Indigo, CommandGroup::appearance, false, PaletteAction::Appearance { mode.mode } });
    }
    // Goes through the enum itself, so a new accent gets its row without a change here.
    for (const AccentPaletteID accent : allCases<AccentPaletteID>()) {
        items.append({ QStringLiteral("accent.") + rawValue(accent), QStringLiteral("Accent: ") + displayName(accent), std::nullopt,
            QStringLiteral("paintpalette"), PaletteHue::Purple, CommandGroup::appearance, false, PaletteAction::Accent { accent } });
    }
    return items;
}

// Shared by listItems(), groupOrder() and the model's dispatcher, so that showing list rows,
// putting them first and completing one rest on the same rule.
std::optional<ReminderListCompletion> listCompletion(const PaletteInputs& inputs)
{
    return ReminderListCompletion::make(inputs.query, titlesOf(inputs.reminderLists));
}

QList<CommandPaletteItem> listItems(const PaletteInputs& inputs)
{
    QList<CommandPaletteItem> items;
    const std::optional<ReminderListCompletion> completion = listCompletion(inputs);
    if (!completion)
        return items;
    for (const QString& name : completion->matches) {
        // The completion gives only names, while the row needs the list's id and colour. Both
        // sides are normalised because the same title can be stored in two ways: é as one code
        // point, or as e with a combining accent.
        const auto list = std::find_if(inputs.reminderLists.cbegin(), inputs.reminderLists.cend(),
            [&](const CalendarSummary& summary) { return TextRules::nfc(summary.title) == TextRules::nfc(name); });
        if (list == inputs.reminderLists.cend())
            continue;
        // The true is keepsPaletteOpen, set for list rows alone: completing a name only edits the
        // query, and the user goes on typing.
        items.append({ QStringLiteral("list.") + list->id, QStringLiteral("#") + name, QStringLiteral("Add the reminder to ") + name,
            QStringLiteral("list.bullet"), CategoryGlyph::nearestHue(list->colorHex), CommandGroup::lists, true,
            PaletteAction::CompleteList { name } });
    }
    return items;
}

// Offers the same text as an event, a reminder and a note. A blank query offers nothing to create.
QList<CommandPaletteItem> createItems(const PaletteInputs& inputs)
{
    QList<CommandPaletteItem> items;
    const QString text = TextRules::trimmed(inputs.query);
    if (text.isEmpty())
        return items;
    const QStringList names = titlesOf(inputs.reminderLists);
    const QuickAddKind likely = QuickAddComposer::likelyKind(text, names, inputs.now, inputs.calendar);
    // Only a likely event changes the order. For any other guess, a note included, the reminder
    // leads, and the note stays last.
    const QList<QuickAddKind> kinds = likely == QuickAddKind::event
        ? QList { QuickAddKind::event, QuickAddKind::reminder, QuickAddKind::note }
        : QList { QuickAddKind::reminder, QuickAddKind::event, QuickAddKind::note };
    for (const QuickAddKind kind : kinds) {
        // The preview only fills the labels. The action carries the typed text, so creating the
        // item starts from the text, not from what is shown.
        const QuickAddPreview preview = QuickAddComposer::preview(kind, text, inputs.now, std::nullopt, names, inputs.calendar);
        // The title, symbol and hue stay empty until the switch below sets them for the kind.
        CommandPaletteItem item { QStringLiteral("create.") + rawValue(kind), {}, preview.detail, {}, {}, CommandGroup::create, false,
            PaletteAction::QuickCreate { kind, text } };
        switch (kind) {
        case QuickAddKind::event:
            item.title = QStringLiteral("New Event: ") + preview.title;
            item.symbol = QStringLiteral("calendar.badge.plus");
            item.hue = PaletteHue::Blue;
            break;
        case QuickAddKind::reminder:
            item.title = QStringLiteral("New Reminder: ") + preview.title;
            item.symbol = QStringLiteral("checkmark.circle.badge.plus");
            item.hue = PaletteHue::Green;
            break;
        case QuickAddKind::note:
            // The note is labelled with its first line that isn't empty, not with the preview's
            // title: "Milk" for a text of "Milk" and "Eggs" on two lines.
            item.title = QStringLiteral("New Note: ") + firstLine(text);
            item.symbol = QStringLiteral("note.text.badge.plus");
            item.hue = PaletteHue::Yellow;
            break;
        }
        items.append(std::move(item));
    }
    return items;
}

QList<CommandPaletteItem> filteredItems(const PaletteInputs& inputs)
{
    QList<CommandPaletteItem> items = listItems(inputs);
    items.append(createItems(inputs));
    // Only the catalogue is matched fuzzily. The other rows were already chosen for this query,
    // and a note found by its body could fail a match on its title. For example, "set" against
    // "Settings Open Vantle settings" earns 4 + 5 + 5 = 14 points, so 1400, less 26 for the
    // characters left over: 1374. An empty query keeps the whole catalogue.
    items.append(FuzzyMatcher::rank(inputs.query, catalogue(inputs.visibility), searchableText));
    for (const SearchHit& hit : inputs.noteHits) {
        items.append({ QStringLiteral("search.note.") + hit.item.id, hit.title, excerptAfterTitle(hit.title, hit.snippet),
            QStringLiteral("note.text"), PaletteHue::Yellow, CommandGroup::search, false, PaletteAction::RevealNote { hit.item.id } });
    }
    return items;
}

// Chooses between creating first and finding first. Text that appears in no catalogue title is
// taken as something to create. Once a title contains it, the create rows move to the end.
QList<CommandGroup> groupOrder(const PaletteInputs& inputs)
{
    using G = CommandGroup;
    // Each order in this function names all the groups, and a new group has to be added to each,
    // since grouped() drops what the order leaves out.
    const QList<CommandGroup> createFirst { G::lists, G::create, G::goTo, G::search, G::actions, G::appearance };
    // Comes before the title check, so a list being completed stays on top even if the text also
    // occurs in a title.
    if (listCompletion(inputs))
        return createFirst;
    const QString text = TextRules::trimmed(inputs.query);
    if (text.isEmpty())
        return createFirst;
    const QList<CommandPaletteItem> all = catalogue(inputs.visibility);
    // A plain substring of the title, stricter than the fuzzy match: scattered letters or a word
    // from a subtitle don't count as naming a row.
    const bool named = std::any_of(
        all.cbegin(), all.cend(), [&](const CommandPaletteItem& item) { return TextRules::containsIgnoringCase(item.title, text); });
    if (!named)
        return createFirst;
    // Typing an action's name asks for the action: it comes before the notes
    // found that are titled the same ("New Note" over the notes of that name).
    const QString typed = TextRules::nfc(TextRules::lowercased(text));
    // Only the beginning of an action's title counts. "toggle" begins "Toggle Details" and puts
    // the actions before the notes; "details" is merely contained in it, so the notes stay ahead.
    const bool namesAnAction = std::any_of(all.cbegin(), all.cend(), [&](const CommandPaletteItem& item) {
        return item.group == G::actions && TextRules::nfc(TextRules::lowercased(item.title)).startsWith(typed);
    });
    if (namesAnAction)
        return { G::lists, G::goTo, G::actions, G::search, G::appearance, G::create };
    return { G::lists, G::goTo, G::search, G::actions, G::appearance, G::create };
}

// Goes through all items once for each group, which keeps their ranking within the group. Empty
// groups are left out, so no heading stands without rows. A group listed twice in the order would
// show its rows twice.
QList<std::pair<CommandGroup, QList<CommandPaletteItem>>> grouped(const QList<CommandPaletteItem>& items, const QList<CommandGroup>& order)
{
    QList<std::pair<CommandGroup, QList<CommandPaletteItem>>> sections;
    for (const CommandGroup group : order) {
        QList<CommandPaletteItem> rows;
        for (const CommandPaletteItem& item : items) {
            if (item.group == group)
                rows.append(item);
        }
        if (!rows.isEmpty())
            sections.append({ group, std::move(rows) });
    }
    return sections;
}

QString sectionTitle(CommandGroup group)
{
    switch (group) {
    case CommandGroup::lists:
        return QStringLiteral("Reminder Lists");
    case CommandGroup::create:
        return QStringLiteral("Create");
    case CommandGroup::goTo:
        return QStringLiteral("Go to");
    case CommandGroup::search:
        return QStringLiteral("Notes");
    case CommandGroup::actions:
        return QStringLiteral("Actions");
    case CommandGroup::appearance:
        return QStringLiteral("Appearance");
    }
    // Reached only by a value outside the enumerators; the switch has no default, so that a
    // compiler can warn about a group without a title.
    return {};
}

QString firstLine(const QString& text)
{
    // Text made up of blank lines alone comes back unchanged.
    return TextRules::firstNonEmptyLine(text).value_or(text);
}

// Keeps the excerpt from repeating the title above it. For the title "Recipes", the snippet
// "Recipes Soup and bread" becomes "Soup and bread", and "Recipes" alone becomes empty.
QString excerptAfterTitle(const QString& title, const QString& snippet)
{
    static const QChar ellipsis(0x2026);
    const QString heading = title.trimmed();
    const QStringView text = QStringView(snippet).trimmed();
    // Any text starts with an empty string, so a blank title has to be ruled out separately. The
    // comparison is case-sensitive.
    if (heading.isEmpty() || !text.startsWith(heading))
        return text.toString();
    const QStringView rest = text.mid(heading.size());
    // Only the whole title goes: "Recipes" leaves "Recipes for winter" alone.
    if (!rest.isEmpty() && !rest.front().isSpace() && rest.front() != ellipsis)
        return text.toString();
    // A lone ellipsis says nothing and is dropped too; one followed by text is kept along with it.
    const QStringView after = rest.trimmed();
    return after == QStringView(&ellipsis, 1) ? QString() : after.toString();
}

} // namespace vantle::PaletteItems
