/*
 * Splits the navigation model's single sheet into two cached values, the editor request and the
 * event-details ID, and publishes them as strings with change signals. Navigation and preference
 * signals drive sheetChanged and preferenceChanged, which compare fresh values with the cached
 * ones and emit only on a difference. Selection and the smart-view fold are not cached; their
 * getters read the source on each call. Writes go to the navigation model or the preferences, and
 * the model's own state follows from their signals.
 */
#include "FeatureUI/MainWindow/MainWindowModel.h"

#include "CoreModels/Overloaded.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "Platform/UserDefaults.h"

namespace vantle {

namespace {
QVariantList sectionValues(const QList<SidebarSection>& sections)
{
    QVariantList values;
    // The cast carries the numeric value across, so both enumerations must give each section the
    // same number.
    for (SidebarSection section : sections)
        values.append(QVariant::fromValue(static_cast<NavigationSingleton::Section>(section)));
    return values;
}
} // namespace

MainWindowModel::MainWindowModel(QObject* parent)
    : MainWindowModel(NavigationSingleton::instance()->model(), &UserDefaults::standard(), parent)
{ }

// navigation may be null, which leaves sheets and selection empty. defaults is dereferenced at
// once and kept as a raw pointer, so it must be non-null and outlive this object.
MainWindowModel::MainWindowModel(NavigationModel* navigation, UserDefaults* defaults, QObject* parent)
    : QObject(parent)
    , m_navigation(navigation)
    , m_defaults(defaults)
    , m_visibility(SidebarVisibility::stored(*defaults))
{
    if (m_navigation) {
        // Seeding before connecting means a sheet that is already open counts as the initial
        // state: no signal is emitted and the generation stays 0.
        m_editorSheet = editorSheet(m_navigation->sheet());
        m_eventDetails = m_navigation->sheet() ? m_navigation->sheet()->eventDetailsID() : std::nullopt;
        connect(m_navigation, &NavigationModel::sheetChanged, this, &MainWindowModel::sheetChanged);
        connect(m_navigation, &NavigationModel::selectionChanged, this, &MainWindowModel::selectionChanged);
    }
    connect(m_defaults, &UserDefaults::changed, this, &MainWindowModel::preferenceChanged);
}

std::optional<SheetRequest> MainWindowModel::editorSheet(const std::optional<SheetRequest>& sheet)
{
    if (sheet && sheet->eventDetailsID())
        return std::nullopt;
    return sheet;
}

void MainWindowModel::setEditorSheet(NavigationModel& navigation, std::optional<SheetRequest> request)
{
    // When event details replace an open editor, the editor's closing can write back an empty
    // request after the new sheet is set. Without this return that write would close the details
    // too.
    if (!request && navigation.sheet() && navigation.sheet()->eventDetailsID())
        return;
    navigation.setSheet(std::move(request));
}

QString MainWindowModel::kind(const SheetRequest& request)
{
    // There is no catch-all handler, so a new request type fails to compile until it gets a string
    // here.
    return std::visit(Overloaded {
                          [](const SheetRequest::NewEvent&) { return QStringLiteral("newEvent"); },
                          [](const SheetRequest::EditEvent&) { return QStringLiteral("editEvent"); },
                          [](const SheetRequest::EventDetails&) { return QStringLiteral("eventDetails"); },
                          [](const SheetRequest::NewReminder&) { return QStringLiteral("newReminder"); },
                          [](const SheetRequest::EditReminder&) { return QStringLiteral("editReminder"); },
                          [](const SheetRequest::LinkTo&) { return QStringLiteral("linkTo"); },
                      },
        request.value);
}

QString MainWindowModel::editorSheetKind() const
{
    return m_editorSheet ? kind(*m_editorSheet) : QString();
}

QString MainWindowModel::eventDetailsKey() const
{
    return m_eventDetails ? m_eventDetails->storageKey() : QString();
}

QString MainWindowModel::selectionKind() const
{
    if (!m_navigation || !m_navigation->selection())
        return {};
    return std::visit(Overloaded {
                          [](const EventID&) { return QStringLiteral("event"); },
                          [](const ReminderID&) { return QStringLiteral("reminder"); },
                          [](const NotesObjectID&) { return QStringLiteral("note"); },
                      },
        m_navigation->selection()->value);
}

QString MainWindowModel::selectionKey() const
{
    if (!m_navigation || !m_navigation->selection())
        return {};
    // The key has a different format for each alternative, so it identifies an item only together
    // with selectionKind.
    return std::visit(Overloaded {
                          [](const EventID& id) { return id.storageKey(); },
                          [](const ReminderID& id) { return id.calendarItemIdentifier; },
                          [](const NotesObjectID& id) { return id.appleScriptID; },
                      },
        m_navigation->selection()->value);
}

QVariantList MainWindowModel::primarySections() const
{
    return sectionValues(m_visibility.primary());
}

QVariantList MainWindowModel::smartViewSections() const
{
    return sectionValues(m_visibility.smartViews());
}

bool MainWindowModel::smartViewsExpanded() const
{
    return readDefault(*m_defaults, PreferenceKey::sidebarSmartViewsExpanded);
}

void MainWindowModel::setSmartViewsExpanded(bool expanded)
{
    // Nothing is emitted here; smartViewsExpandedChanged follows when the preferences report this
    // key as changed.
    writeDefault(*m_defaults, PreferenceKey::sidebarSmartViewsExpanded, expanded);
}

void MainWindowModel::dismissEditorSheet()
{
    if (m_navigation)
        setEditorSheet(*m_navigation, std::nullopt);
}

void MainWindowModel::closeEventDetails()
{
    // Bypasses setEditorSheet, which would refuse to clear an event-details request. It clears
    // whatever sheet is set.
    if (m_navigation)
        m_navigation->setSheet(std::nullopt);
}

void MainWindowModel::sheetChanged()
{
    const std::optional<SheetRequest>& sheet = m_navigation->sheet();
    std::optional<SheetRequest> editor = editorSheet(sheet);
    // Going from no sheet to a new event raises the generation from 0 to 1, and replacing that
    // with event details raises it to 2. Switching between two events' details leaves it alone,
    // since the editor request stays empty.
    if (editor != m_editorSheet) {
        m_editorSheet = std::move(editor);
        // Raised before the signal because the kind and the generation share it, and handlers must
        // read both new.
        ++m_editorGeneration;
        emit editorSheetChanged();
    }
    std::optional<EventID> details = sheet ? sheet->eventDetailsID() : std::nullopt;
    if (details != m_eventDetails) {
        m_eventDetails = std::move(details);
        emit eventDetailsChanged();
    }
}

void MainWindowModel::preferenceChanged(const QString& key)
{
    if (key == PreferenceKey::sidebarSmartViewsExpanded.name) {
        emit smartViewsExpandedChanged();
        return;
    }
    if (key != PreferenceKey::sidebarHiddenSections.name && key != PreferenceKey::sidebarShowsSmartViews.name)
        return;
    // Both keys feed one value, so it is read again as a whole; a write that leaves it equal ends
    // here.
    SidebarVisibility visibility = SidebarVisibility::stored(*m_defaults);
    if (visibility == m_visibility)
        return;
    m_visibility = std::move(visibility);
    emit visibilityChanged();
    // Runs last, so anything that reacts to the navigation change already sees the new visibility.
    if (m_navigation)
        m_navigation->leaveHiddenSections(m_visibility);
}

} // namespace vantle

#include "moc_MainWindowModel.cpp"
