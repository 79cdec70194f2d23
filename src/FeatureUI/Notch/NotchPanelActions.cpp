/*
 * Turns requests from the panel's views into calls of the functions the application supplied. The
 * text overload of openMainWindow, viewAll and openSearchHit first translate their strings into
 * typed sections and selections, then go through the same guarded methods. Reminder hits are the
 * exception: they change the panel model instead.
 */
#include "FeatureUI/Notch/NotchPanelActions.h"

#include "CoreModels/EventID.h"
#include "FeatureUI/Day/NotchWeek.h"
#include "FeatureUI/Notch/NotchPanelModel.h"
#include "Platform/Clock.h"

namespace vantle {

NotchPanelActions::NotchPanelActions(QObject* parent)
    : QObject(parent)
{ }

NotchPanelActions::NotchPanelActions(Functions functions, QObject* parent)
    : QObject(parent)
    , m_functions(std::move(functions))
{ }

void NotchPanelActions::setFunctions(Functions functions)
{
    // Replaces the whole set, so a function left empty in the new one is switched off rather than
    // kept from before.
    m_functions = std::move(functions);
}

void NotchPanelActions::openMainWindow(std::optional<SidebarSection> section, std::optional<ItemSelection> selection)
{
    // Calling an empty std::function throws, hence this test here and in the methods below.
    if (m_functions.openMainWindow)
        m_functions.openMainWindow(section, std::move(selection));
}

void NotchPanelActions::openMainWindow(const QString& section, const QString& selection)
{
    std::optional<SidebarSection> s;
    if (!section.isEmpty())
        s = sidebarsection::restoring(section);
    openMainWindow(s, selectionFromStoredText(selection));
}

void NotchPanelActions::openFocusMode()
{
    if (m_functions.openFocusMode)
        m_functions.openFocusMode();
}

void NotchPanelActions::openSettings()
{
    if (m_functions.openSettings)
        m_functions.openSettings();
}

void NotchPanelActions::openPermissionSettings()
{
    if (m_functions.openPermissionSettings)
        m_functions.openPermissionSettings();
}

void NotchPanelActions::quit()
{
    if (m_functions.quit)
        m_functions.quit();
}

void NotchPanelActions::viewAll(const QString& tab)
{
    // Text that names no tab is ignored.
    const std::optional<NotchTab> t = fromRawValue<NotchTab>(tab);
    if (!t)
        return;
    switch (*t) {
    case NotchTab::Calendar:
        openMainWindow(SidebarSection::calendar, std::nullopt);
        break;
    case NotchTab::Reminders:
        openMainWindow(SidebarSection::reminders, std::nullopt);
        break;
    case NotchTab::Notes:
        openMainWindow(SidebarSection::notes, std::nullopt);
        break;
    case NotchTab::Clipboard:
        openMainWindow(SidebarSection::clipboard, std::nullopt);
        break;
    case NotchTab::Focus:
        openFocusMode();
        break;
    }
}

void NotchPanelActions::openSearchHit(const QString& kind, const QString& id, NotchPanelModel* model)
{
    if (kind == QLatin1String("event")) {
        std::optional<ItemSelection> selection;
        // An ID that cannot be parsed still opens the calendar, just with nothing selected.
        if (std::optional<EventID> event = EventID::fromStorageKey(id))
            selection = ItemSelection::event(std::move(*event));
        openMainWindow(SidebarSection::calendar, std::move(selection));
    } else if (kind == QLatin1String("reminder") || kind == QLatin1String("reminderList")) {
        // Until the reminders section has its page, the panel's own tab shows them.
        if (!model)
            return;
        model->selectTab(NotchTab::Reminders);
        // The lookup uses the reminder kind for lists as well, but its result counts only for a
        // reminder.
        const std::optional<SearchHit> hit = model->searchHit(ItemRef { ItemKind::reminder, id });
        if (kind == QLatin1String("reminder") && hit && hit->dateStart) {
            const NotchWeek::Interval strip = NotchWeek::stripRange(model->clock()->now(), model->calendar());
            // The range is half-open: a reminder due exactly at strip.start selects its day, one
            // at strip.end does not. Outside the strip, or without a date, the tab still opens and
            // the selected day is not set here.
            if (*hit->dateStart >= strip.start && *hit->dateStart < strip.end)
                model->selectDay(*hit->dateStart);
        }
    } else if (kind == QLatin1String("note")) {
        // The ID is taken over as it stands, without parsing, so a note hit always carries a
        // selection.
        NotesObjectID note;
        note.appleScriptID = id;
        openMainWindow(SidebarSection::notes, ItemSelection::note(std::move(note)));
    }
}

} // namespace vantle

#include "moc_NotchPanelActions.cpp"
