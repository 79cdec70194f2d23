/*
 * Holds the main window's place and announces each change with a signal of its own. The value
 * setters go through `assign`, which stores first and emits afterwards, so a handler reads the new
 * value. Moves such as `reveal` chain several setters, and a handler called midway sees the later
 * steps not yet done, which makes their order matter. The New Reminder prefill and the note typing
 * request emit nothing; their readers ask for them.
 */
#include "FeatureUI/Services/NavigationModel.h"

#include "FeatureUI/Design/MinuteClock.h"
#include "Platform/Clock.h"

namespace vantle {

NavigationModel::NavigationModel(QObject* parent)
    : NavigationModel([] { return MinuteClock::defaultClock()->now(); }, parent)
{ }

NavigationModel::NavigationModel(const Now& now, QObject* parent)
    : QObject(parent)
    , m_focusedDate(now())
{ }

void NavigationModel::setSection(SidebarSection section)
{
    // Read before it is overwritten. Going from calendar to settings records calendar as the
    // return page; settings to settings records nothing, so the page to return to is not lost.
    const SidebarSection old = m_section;
    assign(m_section, section, &NavigationModel::sectionChanged);
    setFocusModeActive(false);
    if (section == SidebarSection::settings && old != SidebarSection::settings)
        setSectionBeforeSettings(old);
}

void NavigationModel::setSectionBeforeSettings(SidebarSection section)
{
    assign(m_sectionBeforeSettings, section, &NavigationModel::sectionBeforeSettingsChanged);
}

void NavigationModel::setSelection(std::optional<ItemSelection> selection)
{
    // Choosing the very item that was restored clears the restored mark, although no
    // selectionChanged follows because the selection is equal.
    assignSelection(std::move(selection), false);
}

void NavigationModel::restoreSelection(std::optional<ItemSelection> selection)
{
    const bool restored = selection.has_value();
    assignSelection(std::move(selection), restored);
}

// The mark is set before the change is announced, so a page that hears of
// it can tell a restored selection from a chosen one.
void NavigationModel::assignSelection(std::optional<ItemSelection> selection, bool restored)
{
    m_isSelectionRestored = restored;
    // Copied before the move below takes the argument's value. An event, a reminder or a cleared
    // selection leaves the last note as it was.
    if (selection && selection->asNote())
        m_lastNoteSelection = selection;
    assign(m_selection, std::move(selection), &NavigationModel::selectionChanged);
}

void NavigationModel::setSheet(std::optional<SheetRequest> sheet)
{
    assign(m_sheet, std::move(sheet), &NavigationModel::sheetChanged);
}

void NavigationModel::setSidebarCollapsed(bool collapsed)
{
    assign(m_isSidebarCollapsed, collapsed, &NavigationModel::isSidebarCollapsedChanged);
}

void NavigationModel::toggleSidebarCollapsed()
{
    m_isSidebarCollapsed = !m_isSidebarCollapsed;
    emit isSidebarCollapsedChanged();
}

void NavigationModel::setDetailColumnVisible(bool visible)
{
    assign(m_isDetailColumnVisible, visible, &NavigationModel::isDetailColumnVisibleChanged);
}

void NavigationModel::setCommandPaletteVisible(bool visible)
{
    assign(m_isCommandPaletteVisible, visible, &NavigationModel::isCommandPaletteVisibleChanged);
}

void NavigationModel::setFocusModeActive(bool active)
{
    assign(m_isFocusModeActive, active, &NavigationModel::isFocusModeActiveChanged);
}

void NavigationModel::setFocusedDate(QDateTime date)
{
    assign(m_focusedDate, std::move(date), &NavigationModel::focusedDateChanged);
}

void NavigationModel::setPendingSettingsSection(std::optional<QString> section)
{
    assign(m_pendingSettingsSection, std::move(section), &NavigationModel::pendingSettingsSectionChanged);
}

void NavigationModel::setSettingsSection(QString section)
{
    assign(m_settingsSection, std::move(section), &NavigationModel::settingsSectionChanged);
}

void NavigationModel::showEventDetails(const EventID& id)
{
    setSelection(ItemSelection::event(id));
    // A sheet of another kind stays up; only no sheet, or the details of an event, gives way to
    // this event.
    if (!m_sheet || m_sheet->eventDetailsID())
        setSheet(SheetRequest::eventDetails(id));
}

void NavigationModel::reveal(const ItemSelection& item, const std::optional<QDateTime>& date)
{
    // Details of an earlier event would otherwise stay up over a revealed reminder or note. For an
    // event they open again below with the new identity.
    if (m_sheet && m_sheet->eventDetailsID())
        setSheet(std::nullopt);
    // Selection and date are set before the section, so a handler of sectionChanged finds both in
    // place.
    setSelection(item);
    if (date)
        setFocusedDate(*date);
    if (const auto* event = item.asEvent()) {
        setSection(SidebarSection::calendar);
        showEventDetails(*event);
    } else if (item.asReminder()) {
        setSection(SidebarSection::reminders);
    } else {
        setSection(SidebarSection::notes);
    }
    setDetailColumnVisible(true);
}

void NavigationModel::leaveHiddenSections(const SidebarVisibility& visibility)
{
    // The return page is checked on its own: when settings was opened from a page hidden since, it
    // becomes home while settings stays on screen.
    if (!visibility.shows(m_sectionBeforeSettings))
        setSectionBeforeSettings(SidebarSection::home);
    if (!visibility.shows(m_section))
        setSection(SidebarSection::home);
}

void NavigationModel::setNewReminderPrefill(const QObject* owner, ReminderPrefill prefill)
{
    m_prefillOwner = owner;
    m_prefill = std::move(prefill);
}

void NavigationModel::clearNewReminderPrefill(const QObject* owner)
{
    // A page that clears late must not remove the prefill another page has set in the meantime.
    if (m_prefillOwner != owner)
        return;
    m_prefillOwner = nullptr;
    m_prefill = nullptr;
}

std::optional<ReminderDraft> NavigationModel::newReminderPrefill() const
{
    // The guarded pointer turns null when the owner is destroyed, so a hook that may refer to the
    // dead page is not called.
    if (!m_prefillOwner || !m_prefill)
        return std::nullopt;
    return m_prefill();
}

void NavigationModel::requestNoteTyping(const QString& noteID)
{
    m_noteToType = noteID;
}

bool NavigationModel::takeNoteTyping(const QString& noteID)
{
    // An empty stored identifier means no request, so an empty argument must not match it. Asking
    // for a different note leaves the request pending.
    if (noteID.isEmpty() || noteID != m_noteToType)
        return false;
    m_noteToType.clear();
    return true;
}

} // namespace vantle

#include "moc_NavigationModel.cpp"
