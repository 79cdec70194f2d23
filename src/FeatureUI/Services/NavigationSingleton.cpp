/*
 * Gives QML one lasting object whose properties read through to whichever navigation model is
 * installed. Writes go to the model, and its signals come back through a table of relays as the
 * singleton's own, so no second copy of the state has to be kept in step. Without a model the
 * getters answer with fixed fallbacks and the setters do nothing. Installing a model compares
 * snapshots taken before and after the switch and announces what differs. What a section draws,
 * such as its title or symbol, needs no model.
 */
#include "FeatureUI/Services/NavigationSingleton.h"

#include "FeatureUI/Services/NavigationModel.h"

#include <QQmlEngine>

namespace vantle {

namespace {

// Converts by number alone, so both enumerations must hold the same sections in the same order:
// Calendar, declared second, passes as 1. A section added or moved in just one of them would
// silently turn into another.
SidebarSection toModel(NavigationSingleton::Section section)
{
    return static_cast<SidebarSection>(static_cast<int>(section));
}

NavigationSingleton::Section fromModel(SidebarSection section)
{
    return static_cast<NavigationSingleton::Section>(static_cast<int>(section));
}

} // namespace

NavigationSingleton::NavigationSingleton(QObject* parent)
    : QObject(parent)
{ }

NavigationSingleton* NavigationSingleton::instance()
{
    // Created on first use and never deleted, so `install` can run before an engine asks for the
    // object through `create`.
    static NavigationSingleton* singleton = new NavigationSingleton();
    return singleton;
}

NavigationSingleton* NavigationSingleton::create(QQmlEngine*, QJSEngine*)
{
    NavigationSingleton* singleton = instance();
    // The engine would otherwise take ownership and could delete the object `instance` keeps
    // handing out.
    QQmlEngine::setObjectOwnership(singleton, QQmlEngine::CppOwnership);
    return singleton;
}

void NavigationSingleton::install(NavigationModel* model)
{
    instance()->setModel(model);
}

// What QML can read at one moment, copied so that it stays valid after the model is switched.
// `seen` fills it by position: a field added or moved here needs the same change there, and a row
// in the relay table if its change is to be announced.
struct NavigationSingleton::Seen {
    Section section;
    Section sectionBeforeSettings;
    std::optional<ItemSelection> selection;
    std::optional<SheetRequest> sheet;
    bool sidebarCollapsed;
    bool detailColumnVisible;
    bool commandPaletteVisible;
    bool focusModeActive;
    QDateTime focusedDate;
};

namespace {

// Each of the model's changes QML hears through the singleton, with the
// value it changes, so installing a model announces only what differs.
struct Relay {
    void (NavigationModel::*modelSignal)();
    void (NavigationSingleton::*signal)();
    // Compares the value behind the signal in two snapshots. The lambdas below capture nothing, so
    // they convert to this plain pointer and the table can be constexpr.
    bool (*differs)(const NavigationSingleton::Seen&, const NavigationSingleton::Seen&);
};

using Seen = NavigationSingleton::Seen;
// Row order is the order in which an install announces. The selection and sheet rows compare whole
// values, so selectionChanged goes out when one item replaces another even though `hasSelection`
// stays true. The pending and the last shown settings section have no row, as no property here
// exposes them.
constexpr Relay relays[] = {
    { &NavigationModel::sectionChanged, &NavigationSingleton::sectionChanged,
        [](const Seen& a, const Seen& b) { return a.section != b.section; } },
    { &NavigationModel::sectionBeforeSettingsChanged, &NavigationSingleton::sectionBeforeSettingsChanged,
        [](const Seen& a, const Seen& b) { return a.sectionBeforeSettings != b.sectionBeforeSettings; } },
    { &NavigationModel::selectionChanged, &NavigationSingleton::selectionChanged,
        [](const Seen& a, const Seen& b) { return a.selection != b.selection; } },
    { &NavigationModel::sheetChanged, &NavigationSingleton::sheetChanged, [](const Seen& a, const Seen& b) { return a.sheet != b.sheet; } },
    { &NavigationModel::isSidebarCollapsedChanged, &NavigationSingleton::sidebarCollapsedChanged,
        [](const Seen& a, const Seen& b) { return a.sidebarCollapsed != b.sidebarCollapsed; } },
    { &NavigationModel::isDetailColumnVisibleChanged, &NavigationSingleton::detailColumnVisibleChanged,
        [](const Seen& a, const Seen& b) { return a.detailColumnVisible != b.detailColumnVisible; } },
    { &NavigationModel::isCommandPaletteVisibleChanged, &NavigationSingleton::commandPaletteVisibleChanged,
        [](const Seen& a, const Seen& b) { return a.commandPaletteVisible != b.commandPaletteVisible; } },
    { &NavigationModel::isFocusModeActiveChanged, &NavigationSingleton::focusModeActiveChanged,
        [](const Seen& a, const Seen& b) { return a.focusModeActive != b.focusModeActive; } },
    { &NavigationModel::focusedDateChanged, &NavigationSingleton::focusedDateChanged,
        [](const Seen& a, const Seen& b) { return a.focusedDate != b.focusedDate; } },
};

} // namespace

// Takes a snapshot, moves the connections, takes another and only then emits, so handlers already
// read the new model. Installing a first model that stands at calendar with its sidebar open emits
// sectionChanged and, if its date is valid, focusedDateChanged, but not sidebarCollapsedChanged.
void NavigationSingleton::setModel(NavigationModel* model)
{
    // A handler of a change (the main window's focus switch, its page
    // reload) must not run because a model holding the same values was
    // installed.
    const Seen before = seen();
    // The former model may live on, and its later changes must not reach QML any more.
    for (const auto& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_model = model;
    if (model) {
        for (const Relay& relay : relays)
            m_connections << connect(model, relay.modelSignal, this, relay.signal);
        m_connections << connect(model, &QObject::destroyed, this, [this] { setModel(nullptr); });
    }
    const Seen after = seen();
    for (const Relay& relay : relays)
        if (relay.differs(before, after))
            emit(this->*relay.signal)();
}

NavigationSingleton::Seen NavigationSingleton::seen() const
{
    // Values follow the field order of `Seen`. Selection and sheet are read from the model itself,
    // because the properties here tell only whether there is one.
    return Seen { section(), sectionBeforeSettings(), m_model ? m_model->selection() : std::nullopt,
        m_model ? m_model->sheet() : std::nullopt, sidebarCollapsed(), detailColumnVisible(), commandPaletteVisible(), focusModeActive(),
        focusedDate() };
}

NavigationSingleton::Section NavigationSingleton::section() const
{
    // A new model starts at home too, so installing an untouched one causes no sectionChanged.
    return fromModel(m_model ? m_model->section() : SidebarSection::home);
}

void NavigationSingleton::setSection(Section section)
{
    if (m_model)
        m_model->setSection(toModel(section));
}

NavigationSingleton::Section NavigationSingleton::sectionBeforeSettings() const
{
    return fromModel(m_model ? m_model->sectionBeforeSettings() : SidebarSection::home);
}

bool NavigationSingleton::hasSelection() const
{
    return m_model && m_model->selection();
}

bool NavigationSingleton::hasSheet() const
{
    return m_model && m_model->sheet();
}

bool NavigationSingleton::sidebarCollapsed() const
{
    return m_model && m_model->isSidebarCollapsed();
}

void NavigationSingleton::setSidebarCollapsed(bool collapsed)
{
    if (m_model)
        m_model->setSidebarCollapsed(collapsed);
}

bool NavigationSingleton::detailColumnVisible() const
{
    // Visible without a model, matching the model's initial value; the other flags fall back to
    // false for the same match.
    return !m_model || m_model->isDetailColumnVisible();
}

void NavigationSingleton::setDetailColumnVisible(bool visible)
{
    if (m_model)
        m_model->setDetailColumnVisible(visible);
}

bool NavigationSingleton::commandPaletteVisible() const
{
    return m_model && m_model->isCommandPaletteVisible();
}

void NavigationSingleton::setCommandPaletteVisible(bool visible)
{
    if (m_model)
        m_model->setCommandPaletteVisible(visible);
}

bool NavigationSingleton::focusModeActive() const
{
    return m_model && m_model->isFocusModeActive();
}

void NavigationSingleton::setFocusModeActive(bool active)
{
    if (m_model)
        m_model->setFocusModeActive(active);
}

QDateTime NavigationSingleton::focusedDate() const
{
    // An invalid date stands for having no model.
    return m_model ? m_model->focusedDate() : QDateTime();
}

void NavigationSingleton::setFocusedDate(const QDateTime& date)
{
    // The same instant expressed in UTC: 10:00 at UTC+2 is stored as 08:00. QDateTime compares
    // instants, so a different zone alone does not notify.
    if (m_model)
        m_model->setFocusedDate(date.toUTC());
}

void NavigationSingleton::toggleSidebar()
{
    if (m_model)
        m_model->toggleSidebarCollapsed();
}

void NavigationSingleton::clearSheet()
{
    if (m_model)
        m_model->setSheet(std::nullopt);
}

void NavigationSingleton::openSettingsSection(const QString& name)
{
    if (!m_model)
        return;
    // `setSection` ends focus mode too, but only after sectionChanged; ending it here lets
    // handlers of the section change find it off.
    m_model->setFocusModeActive(false);
    // Stored before the section changes, so a handler of sectionChanged can already read the name.
    // With settings already on screen no sectionChanged follows, and the model's own
    // pendingSettingsSectionChanged is what tells of a new name.
    m_model->setPendingSettingsSection(name);
    m_model->setSection(SidebarSection::settings);
}

void NavigationSingleton::revealReminder(const QString& reminderID)
{
    if (!m_model || reminderID.isEmpty())
        return;
    m_model->setFocusModeActive(false);
    // Only the item identifier is known here, and it is enough: selections compare reminders by
    // it. No date is passed, so the focused date stays.
    m_model->reveal(ItemSelection::reminder(ReminderID { reminderID, std::nullopt }));
}

QString NavigationSingleton::title(Section section) const
{
    return sidebarsection::title(toModel(section));
}

QString NavigationSingleton::symbol(Section section) const
{
    return sidebarsection::symbol(toModel(section));
}

QString NavigationSingleton::tagline(Section section) const
{
    return sidebarsection::tagline(toModel(section));
}

QString NavigationSingleton::rawValue(Section section) const
{
    // Qualified because this method's name hides the free function of the same name.
    return vantle::rawValue(toModel(section));
}

NavigationModel* NavigationSingleton::model() const
{
    // Null until a model is installed, and again once that model is destroyed, since the pointer
    // is a QPointer.
    return m_model;
}

} // namespace vantle

#include "moc_NavigationSingleton.cpp"
