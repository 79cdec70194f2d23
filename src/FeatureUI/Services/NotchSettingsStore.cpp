/*
 * Keeps the notch preferences in members that are loaded once from UserDefaults and served from
 * memory afterwards. The constructor registers defaults, reads each value, then repairs and
 * migrates the tab list before storing it. Setters share one pattern: compare, assign the member,
 * emit the signal, then write the key. Tab changes funnel through setVisibleTabs, which guards the
 * rule that the list is never empty. Nothing here watches UserDefaults, so a value written to it
 * elsewhere after construction does not reach the members.
 */
#include "FeatureUI/Services/NotchSettingsStore.h"

#include "FeatureUI/Services/PreferenceKey.h"
#include "Platform/UserDefaults.h"

namespace vantle {

namespace {

const QString kEnabled = QStringLiteral("notch.enabled");
const QString kVirtualExternal = QStringLiteral("notch.virtualNotchOnExternalDisplays");
const QString kVirtualNonNotched = QStringLiteral("notch.virtualNotchOnNonNotchedMac");
const QString kHoverDelay = QStringLiteral("notch.hoverDelayMilliseconds");
const QString kShowInFullScreen = QStringLiteral("notch.showInFullScreen");
const QString kOpensOnHover = QStringLiteral("notch.opensOnHover");
const QString kVisibleTabs = QStringLiteral("notch.visibleTabs");
const QString kPanelSize = QStringLiteral("notch.panelSize");
const QString kShowsQuote = QStringLiteral("notch.showsQuote");
const QString kCollapsesOnMouseExit = QStringLiteral("notch.collapsesOnMouseExit");
// Bookkeeping for the tab migration: this key and the next have no setter and are used only by the
// constructor.
const QString kKnownTabs = QStringLiteral("notch.knownTabs");
const QString kPlacedClipboard = QStringLiteral("notch.placedClipboardBeforeFocus");
const QString kStandard = QStringLiteral("standard");

// Converts to an array of UTF-8 strings, the form that stringArray reads back; list order is kept.
nlohmann::json tabArray(const QStringList& tabs)
{
    nlohmann::json array = nlohmann::json::array();
    for (const QString& tab : tabs)
        array.push_back(tab.toStdString());
    return array;
}

// The strings of a stored array, or nullopt when it is not an array of strings.
std::optional<QStringList> stringArray(const UserDefaults& defaults, const QString& key)
{
    const auto array = defaults.arrayValue(key);
    if (!array.value)
        return std::nullopt;
    QStringList strings;
    for (const auto& element : *array.value) {
        // One element that is not a string rejects the whole array, so callers fall back
        // completely and never work with part of a list.
        if (!element.is_string())
            return std::nullopt;
        strings << QString::fromStdString(element.get<std::string>());
    }
    return strings;
}

// The fallback covers a key that yields no usable bool; callers repeat the registered default
// here, so the two must be changed together.
bool readBool(const UserDefaults& defaults, const QString& key, bool fallback)
{
    return defaults.boolValue(key).valueOr(fallback);
}

} // namespace

const QStringList& NotchSettingsStore::allTabs()
{
    // The order matters: it is the default order, the order in which new tabs are appended, and
    // the order setVisible restores.
    static const QStringList tabs { QStringLiteral("calendar"), QStringLiteral("reminders"), QStringLiteral("notes"),
        QStringLiteral("clipboard"), QStringLiteral("focus") };
    return tabs;
}

const QStringList& NotchSettingsStore::allPanelSizes()
{
    static const QStringList sizes { QStringLiteral("compact"), kStandard, QStringLiteral("large") };
    return sizes;
}

NotchSettingsStore::NotchSettingsStore(UserDefaults& defaults, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
{
    // The name comes from the shared key table because setHidesFromScreenCapture writes through
    // that same key; both must address one entry.
    const QString hidesKey = PreferenceKey::notchHidesFromScreenCapture.name;
    m_defaults.registerDefaults({
        { kEnabled.toStdString(), true },
        { kVirtualExternal.toStdString(), true },
        { kVirtualNonNotched.toStdString(), true },
        { kHoverDelay.toStdString(), 150.0 },
        { kShowInFullScreen.toStdString(), false },
        { kOpensOnHover.toStdString(), true },
        { kVisibleTabs.toStdString(), tabArray(allTabs()) },
        { kPanelSize.toStdString(), kStandard.toStdString() },
        { kShowsQuote.toStdString(), true },
        { kCollapsesOnMouseExit.toStdString(), true },
        { hidesKey.toStdString(), true },
    });

    // Members are assigned directly instead of through the setters, so loading emits no signals
    // and writes nothing back.
    m_isEnabled = readBool(m_defaults, kEnabled, true);
    m_virtualNotchOnExternalDisplays = readBool(m_defaults, kVirtualExternal, true);
    m_virtualNotchOnNonNotchedMac = readBool(m_defaults, kVirtualNonNotched, true);
    m_hoverDelayMilliseconds = m_defaults.doubleValue(kHoverDelay).valueOr(150.0);
    m_showInFullScreen = readBool(m_defaults, kShowInFullScreen, false);
    m_opensOnHover = readBool(m_defaults, kOpensOnHover, true);

    // The tab list, then the migration to the tabs of this build.
    QStringList tabs;
    // Stored names that are not tabs of this build are dropped. A missing, malformed or fully
    // unknown list ends up empty and is replaced by all tabs below.
    for (const QString& name : stringArray(m_defaults, kVisibleTabs).value_or(QStringList {})) {
        if (allTabs().contains(name))
            tabs << name;
    }
    if (tabs.isEmpty())
        tabs = allTabs();
    // Without a stored known list, the first three tabs count as already known. Stored visible
    // tabs of calendar and notes then gain clipboard and focus, while reminders stays hidden
    // because it is known but was not chosen.
    const QStringList known
        = stringArray(m_defaults, kKnownTabs)
              .value_or(QStringList { QStringLiteral("calendar"), QStringLiteral("reminders"), QStringLiteral("notes") });
    QStringList added;
    for (const QString& tab : allTabs()) {
        // A known tab that is not visible was hidden by choice and must not come back; only an
        // unknown one is added.
        if (!known.contains(tab) && !tabs.contains(tab))
            added << tab;
    }
    if (!added.isEmpty()) {
        tabs << added;
        m_defaults.setValue(kVisibleTabs, tabArray(tabs));
    }
    // Runs a single time per defaults store, so a user who later puts focus before clipboard keeps
    // that order.
    if (!readBool(m_defaults, kPlacedClipboard, false)) {
        const qsizetype clipboard = tabs.indexOf(QStringLiteral("clipboard"));
        const qsizetype focus = tabs.indexOf(QStringLiteral("focus"));
        if (clipboard >= 0 && focus >= 0 && focus < clipboard) {
            // Removing clipboard first leaves the index of focus valid, since focus stands before
            // it. With calendar, focus, clipboard the indexes are 1 and 2, and the result is
            // calendar, clipboard, focus.
            tabs.removeAt(clipboard);
            tabs.insert(focus, QStringLiteral("clipboard"));
            m_defaults.setValue(kVisibleTabs, tabArray(tabs));
        }
        // Set even when nothing had to move, otherwise a later reordering would be undone at the
        // next start.
        m_defaults.setBool(kPlacedClipboard, true);
    }
    // Must follow the comparison above: written earlier, it would make every tab look known and no
    // new tab would be added.
    m_defaults.setValue(kKnownTabs, tabArray(allTabs()));
    m_visibleTabs = tabs;

    const QString size = m_defaults.stringValue(kPanelSize).valueOr(kStandard);
    // An unknown stored size is replaced in memory only; the stored text stays until a setter
    // writes another size.
    m_panelSize = allPanelSizes().contains(size) ? size : kStandard;
    m_showsQuote = readBool(m_defaults, kShowsQuote, true);
    m_collapsesOnMouseExit = readBool(m_defaults, kCollapsesOnMouseExit, true);
    m_hidesFromScreenCapture = readBool(m_defaults, hidesKey, true);
}

// Shared body of most bool setters. The member reference and signal pointer must belong to the
// same preference as the key, which the compiler cannot check.
void NotchSettingsStore::setBool(bool& member, bool value, const QString& key, void (NotchSettingsStore::*changed)())
{
    if (member == value)
        return;
    member = value;
    // The member is already updated but the key is not yet written, so a directly connected slot
    // should read the getter, not UserDefaults.
    emit(this->*changed)();
    m_defaults.setBool(key, value);
}

void NotchSettingsStore::setEnabled(bool enabled)
{
    setBool(m_isEnabled, enabled, kEnabled, &NotchSettingsStore::isEnabledChanged);
}

void NotchSettingsStore::setHoverDelayMilliseconds(double milliseconds)
{
    if (milliseconds == m_hoverDelayMilliseconds)
        return;
    m_hoverDelayMilliseconds = milliseconds;
    emit hoverDelayMillisecondsChanged();
    m_defaults.setDouble(kHoverDelay, milliseconds);
}

void NotchSettingsStore::setVirtualNotchOnExternalDisplays(bool on)
{
    setBool(m_virtualNotchOnExternalDisplays, on, kVirtualExternal, &NotchSettingsStore::virtualNotchOnExternalDisplaysChanged);
}

void NotchSettingsStore::setVirtualNotchOnNonNotchedMac(bool on)
{
    setBool(m_virtualNotchOnNonNotchedMac, on, kVirtualNonNotched, &NotchSettingsStore::virtualNotchOnNonNotchedMacChanged);
}

void NotchSettingsStore::setShowInFullScreen(bool show)
{
    setBool(m_showInFullScreen, show, kShowInFullScreen, &NotchSettingsStore::showInFullScreenChanged);
}

void NotchSettingsStore::setOpensOnHover(bool opens)
{
    setBool(m_opensOnHover, opens, kOpensOnHover, &NotchSettingsStore::opensOnHoverChanged);
}

void NotchSettingsStore::setShowsQuote(bool shows)
{
    setBool(m_showsQuote, shows, kShowsQuote, &NotchSettingsStore::showsQuoteChanged);
}

void NotchSettingsStore::setCollapsesOnMouseExit(bool collapses)
{
    setBool(m_collapsesOnMouseExit, collapses, kCollapsesOnMouseExit, &NotchSettingsStore::collapsesOnMouseExitChanged);
}

void NotchSettingsStore::setHidesFromScreenCapture(bool hides)
{
    if (m_hidesFromScreenCapture == hides)
        return;
    m_hidesFromScreenCapture = hides;
    emit hidesFromScreenCaptureChanged();
    writeDefault(m_defaults, PreferenceKey::notchHidesFromScreenCapture, hides);
}

void NotchSettingsStore::setPanelSize(const QString& size)
{
    // Normalising before the comparison means an unknown name does nothing while the size is
    // already standard.
    const QString known = allPanelSizes().contains(size) ? size : kStandard;
    if (known == m_panelSize)
        return;
    m_panelSize = known;
    emit panelSizeChanged();
    m_defaults.setString(kPanelSize, known);
}

// Keeps the caller's order and any repeats; only unknown names are filtered.
void NotchSettingsStore::setVisibleTabs(const QStringList& tabs)
{
    QStringList known;
    for (const QString& tab : tabs) {
        if (allTabs().contains(tab))
            known << tab;
    }
    // List equality includes order, so a mere reordering counts as a change and is stored.
    if (known == m_visibleTabs)
        return;
    if (known.isEmpty()) {
        // The panel always shows a tab: the list stays, and is written again as it is.
        emit visibleTabsChanged();
        writeTabs();
        return;
    }
    m_visibleTabs = known;
    emit visibleTabsChanged();
    writeTabs();
}

void NotchSettingsStore::setVisible(const QString& tab, bool visible)
{
    if (!allTabs().contains(tab))
        return;
    if (visible) {
        if (m_visibleTabs.contains(tab))
            return;
        QStringList canonical;
        // Walking the canonical list both sorts and removes repeats: with focus and calendar
        // visible, showing notes gives calendar, notes, focus.
        for (const QString& candidate : allTabs()) {
            if (candidate == tab || m_visibleTabs.contains(candidate))
                canonical << candidate;
        }
        setVisibleTabs(canonical);
        return;
    }
    if (!m_visibleTabs.contains(tab))
        return;
    QStringList remaining = m_visibleTabs;
    // Hiding the only visible tab produces an empty list here, which setVisibleTabs refuses while
    // still notifying.
    remaining.removeAll(tab);
    setVisibleTabs(remaining);
}

void NotchSettingsStore::writeTabs()
{
    m_defaults.setValue(kVisibleTabs, tabArray(m_visibleTabs));
}

} // namespace vantle

#include "moc_NotchSettingsStore.cpp"
