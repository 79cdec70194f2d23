/*
 * Manages the apps whose copies are not saved, and offers further apps to exclude. Edits change
 * only the stored preference; preferencesChanged then leads to refresh(), as does a change in the
 * followed history. refresh() reads the preference, the clips and the running apps through the
 * Sources, rebuilds three lists and emits listsChanged. An app shows up in at most one of them:
 * the excluded come first, then those copied from, then those merely open.
 */
#include "FeatureUI/Settings/ClipboardSettingsModel.h"

#include "FeatureUI/Clipboard/ClipboardHistory.h"
#include "FeatureUI/Clipboard/ClipboardServices.h"
#include "FeatureUI/ClipboardPage/ClipboardSources.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "FeatureUI/Settings/SettingsEnvironment.h"
#include "Platform/DefaultsKey.h"
#include "Platform/DesktopApps/DesktopAppCatalog.h"

#include <QSet>
#include <QVariantMap>

namespace vantle {

namespace {

// Either sign is enough, and WAYLAND_DISPLAY counts even when it is set to an empty text. The
// result only decides whether footer() adds its Wayland sentence.
bool sessionIsWayland()
{
    return qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
}

ClipboardSettingsModel::Sources installedSources()
{
    ClipboardSettingsModel::Sources sources;
    AppServices* services = ServicesSingleton::instance() ? ServicesSingleton::instance()->services() : nullptr;
    // The function below can outlive the history, so it holds a guarded pointer and gives an empty
    // list once the history is gone.
    QPointer<ClipboardHistory> history = services ? services->clipboard() : nullptr;
    sources.clips = [history] { return history ? history->items() : QList<ClipboardItem> {}; };
    sources.catalog = services ? services->desktopApps() : nullptr;
    // A catalog over no folders stands in, because the default running-apps function below
    // dereferences it.
    if (!sources.catalog)
        sources.catalog = std::make_shared<const DesktopAppCatalog>(QStringList {});
    const auto& running = SettingsEnvironment::instance()->contents().runningApplications;
    // A function set in the environment wins. The default one captures the shared pointer by
    // value, which keeps the catalog alive as long as the function itself.
    sources.running = running ? running : [catalog = sources.catalog] { return RunningApplications::current(*catalog); };
    sources.ownID = ClipboardHistory::ownID();
    sources.applicationFolders = DesktopAppCatalog::defaultDirectories();
    sources.underWayland = sessionIsWayland();
    return sources;
}

} // namespace

ClipboardSettingsModel::ClipboardSettingsModel(QObject* parent)
    : ClipboardSettingsModel(SettingsEnvironment::instance()->defaults(), installedSources(), parent)
{
    AppServices* services = ServicesSingleton::instance() ? ServicesSingleton::instance()->services() : nullptr;
    // The delegated constructor has already filled the lists once. The clips function can only be
    // read, so this connection is what tells the model about later clips.
    followHistory(services ? services->clipboard() : nullptr);
}

ClipboardSettingsModel::ClipboardSettingsModel(UserDefaults& defaults, Sources sources, QObject* parent)
    : SettingsPreferenceModel(defaults, { PreferenceKey::clipboardExcludedApps.name }, parent)
    , m_sources(std::move(sources))
{
    connect(this, &SettingsPreferenceModel::preferencesChanged, this, &ClipboardSettingsModel::refresh);
    refresh();
}

void ClipboardSettingsModel::followHistory(ClipboardHistory* history)
{
    // Drops the earlier history first; otherwise changes in both would refresh this model. A null
    // history just ends the following.
    disconnect(m_historyConnection);
    m_history = history;
    if (history)
        m_historyConnection = connect(history, &ClipboardHistory::itemsChanged, this, &ClipboardSettingsModel::refresh);
}

QString ClipboardSettingsModel::footer() const
{
    QString text = QStringLiteral(
        "Nothing you copy while an excluded app is in front is saved. Clips already saved from it stay until you delete them on the "
        "Clipboard page. Passwords that apps mark as private are never saved, excluded or not.");
    if (m_sources.underWayland)
        text += QStringLiteral(" Under Wayland, only apps running through XWayland are recognised.");
    return text;
}

ClipboardExcludedApps ClipboardSettingsModel::stored() const
{
    return ClipboardExcludedApps(readDefault(defaults(), PreferenceKey::clipboardExcludedApps));
}

void ClipboardSettingsModel::store(const ClipboardExcludedApps& apps)
{
    writeDefault(defaults(), PreferenceKey::clipboardExcludedApps, apps.rawValue());
}

// Starts from the stored text, not from m_excluded, which holds display rows and is rebuilt only
// by refresh().
void ClipboardSettingsModel::add(const QString& bundleID)
{
    ClipboardExcludedApps apps = stored();
    apps.add(bundleID);
    store(apps);
}

void ClipboardSettingsModel::remove(const QString& bundleID)
{
    ClipboardExcludedApps apps = stored();
    apps.remove(bundleID);
    store(apps);
}

void ClipboardSettingsModel::removeAll()
{
    writeDefault(defaults(), PreferenceKey::clipboardExcludedApps, QString());
}

// False means that nothing was stored, either because the URL is not a local file or because no ID
// was found for it. True means the ID was passed to add(), even if it was already excluded.
bool ClipboardSettingsModel::chooseFile(const QUrl& file)
{
    if (!file.isLocalFile())
        return false;
    const std::optional<QString> id = ExcludableApp::chosenID(file.toLocalFile(), m_sources.applicationFolders);
    if (!id)
        return false;
    add(*id);
    return true;
}

QList<ExcludableApp> ClipboardSettingsModel::copiedFromApps(
    const QList<ClipboardItem>& clips, const ClipboardExcludedApps& excluded, const QString& ownID)
{
    QList<ExcludableApp> apps;
    for (const ClipSource& source : ClipboardSources::apps(clips)) {
        // The checks for a missing ID come first, since the later ones dereference it.
        if (!source.bundleID || source.bundleID->isEmpty() || *source.bundleID == ownID || excluded.contains(*source.bundleID))
            continue;
        apps << ExcludableApp { *source.bundleID, source.title };
        // Only kept apps count towards the limit, so excluded sources use up no places and
        // excluding an offered app lets the next one move up.
        if (apps.size() == kCopiedFromLimit)
            break;
    }
    return apps;
}

// Flattens both sections into one list of rows, told apart by "kind". Two copied-from apps and no
// open ones give four rows: heading, app, app, separator. An empty section adds nothing, and the
// last section ends with a separator too.
QVariantList ClipboardSettingsModel::addMenuRows(const QVariantList& copiedFrom, const QVariantList& open)
{
    const struct {
        QString heading;
        QString name;
        const QVariantList& apps;
    } sections[] = { { QStringLiteral("Copied From"), QStringLiteral("copied"), copiedFrom },
        { QStringLiteral("Open"), QStringLiteral("open"), open } };
    const QString kind = QStringLiteral("kind");
    QVariantList rows;
    for (const auto& section : sections) {
        if (section.apps.isEmpty())
            continue;
        rows << QVariantMap { { kind, QStringLiteral("heading") }, { QStringLiteral("text"), section.heading } };
        for (const QVariant& app : section.apps)
            rows << QVariantMap { { kind, QStringLiteral("app") }, { QStringLiteral("app"), app },
                { QStringLiteral("section"), section.name } };
        rows << QVariantMap { { kind, QStringLiteral("separator") } };
    }
    return rows;
}

// Expects the copied-from list built from the same excluded apps, so that no app is offered twice.
// With a, b, a running and b already copied from, the result is a single a.
QList<ExcludableApp> ClipboardSettingsModel::openApps(const QList<RunningApplication>& running, const ClipboardExcludedApps& excluded,
    const QString& ownID, const QList<ExcludableApp>& copiedFrom)
{
    QSet<QString> offered;
    for (const ExcludableApp& app : copiedFrom)
        offered.insert(app.bundleID);
    QList<ExcludableApp> apps;
    for (const RunningApplication& app : running) {
        if (app.id.isEmpty() || app.id == ownID || excluded.contains(app.id) || offered.contains(app.id))
            continue;
        // Also catches a second running entry with the same ID; the first one supplies the name.
        offered.insert(app.id);
        apps << ExcludableApp { app.id, app.name.isEmpty() ? app.id : app.name };
    }
    return apps;
}

// Tries the installed app's name, then the name saved with a clip, and last the ID itself, so an
// app that is no longer installed still gets a readable row where possible.
QString ClipboardSettingsModel::displayName(
    const QString& bundleID, const DesktopAppCatalog* catalog, const QList<ClipboardItem>& clips, const QString& locale)
{
    if (catalog) {
        if (std::optional<QString> installed = ExcludableApp::installedName(*catalog, bundleID, locale))
            return *installed;
    }
    for (const ClipboardItem& clip : clips) {
        if (clip.sourceBundleID && *clip.sourceBundleID == bundleID) {
            if (clip.sourceAppName && !clip.sourceAppName->isEmpty())
                return *clip.sourceAppName;
            // The first clip from this app decides: if it carries no name, later clips are not
            // searched.
            break;
        }
    }
    return bundleID;
}

QVariantList ClipboardSettingsModel::rows(const QList<ExcludableApp>& apps)
{
    const ClipboardServices* clipboard = ClipboardServices::instance();
    QVariantList rows;
    rows.reserve(apps.size());
    for (const ExcludableApp& app : apps) {
        rows << QVariantMap { { QStringLiteral("bundleID"), app.bundleID }, { QStringLiteral("name"), app.name },
            { QStringLiteral("iconSource"), clipboard ? clipboard->appIconSource(app.bundleID) : QString() } };
    }
    return rows;
}

void ClipboardSettingsModel::refresh()
{
    const ClipboardExcludedApps excluded = stored();
    // One reading of the clips serves both the display names and the copied-from list, so the two
    // agree.
    const QList<ClipboardItem> clips = m_sources.clips ? m_sources.clips() : QList<ClipboardItem> {};
    QList<ExcludableApp> excludedApps;
    for (const QString& id : excluded.bundleIDs())
        excludedApps << ExcludableApp { id, displayName(id, m_sources.catalog.get(), clips, m_sources.locale) };
    const QList<ExcludableApp> copiedFrom = copiedFromApps(clips, excluded, m_sources.ownID);
    const QList<RunningApplication> running = m_sources.running ? m_sources.running() : QList<RunningApplication> {};
    m_excluded = rows(excludedApps);
    m_copiedFrom = rows(copiedFrom);
    m_open = rows(openApps(running, excluded, m_sources.ownID, copiedFrom));
    // Sent after all three lists are set, so a listener that reads several of them sees one
    // consistent state.
    emit listsChanged();
}

} // namespace vantle

#include "moc_ClipboardSettingsModel.cpp"
