/*
 * Backs the Notes settings page with values held in memory, written through to the settings store
 * on each change. load() awaits the folders and the access mode first, then reads the stored
 * settings in one go and applies everything without a further wait. Two things guard that last
 * part: a generation ticket, which drops a load that was overtaken or whose page went, and one
 * edited flag per setting, which the setters raise and load() clears at its start. Store failures
 * are logged and do not reach the page.
 */
#include "FeatureUI/Settings/NotesSettingsModel.h"

#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Persistence/AppSettingKey.h"
#include "Persistence/SettingsStore.h"
#include "Platform/CapturedTask.h"
#include "Providers/NotesProviding.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QVariantMap>

namespace vantle {

namespace {

Q_LOGGING_CATEGORY(lcNotesSettings, "vantle.settings.notes")

QString keyOf(AppSettingKey key)
{
    return rawValue(key);
}

} // namespace

NotesSettingsSource NotesSettingsSource::over(std::shared_ptr<NotesProviding> provider)
{
    // Without a provider both functions stay empty, which load() tests before it calls them.
    if (!provider)
        return {};
    // Each function holds its own share of the provider, so the provider lives as long as some
    // copy of the source does.
    return {
        [provider] { return provider->folders(); },
        [provider] { return provider->accessMode(); },
    };
}

NotesSettingsModel::NotesSettingsModel(QObject* parent)
    : QObject(parent)
{
    // The singleton or its services may be null. Source and settings then stay empty: the page
    // shows its defaults and the save methods do nothing.
    if (AppServices* services = ServicesSingleton::instance() ? ServicesSingleton::instance()->services() : nullptr) {
        m_source = NotesSettingsSource::over(services->notes());
        m_settings = services->settings();
    }
}

NotesSettingsModel::NotesSettingsModel(NotesSettingsSource source, std::shared_ptr<SettingsStore> settings, QObject* parent)
    : QObject(parent)
    , m_source(std::move(source))
    , m_settings(std::move(settings))
{ }

void NotesSettingsModel::setDefaultFolderID(const QString& id)
{
    // Raised before the comparison, so picking the value already shown while a load runs also
    // counts as the user's choice and is not replaced.
    m_editedFolder = true;
    if (id == m_defaultFolderID)
        return;
    // The member comes first because saveDefaultFolder() writes what it holds; listeners hear of
    // the change after the save was tried.
    m_defaultFolderID = id;
    saveDefaultFolder();
    emit defaultFolderIDChanged();
}

void NotesSettingsModel::setMeetingNotesFolderName(const QString& name)
{
    m_editedName = true;
    if (name == m_meetingNotesFolderName)
        return;
    m_meetingNotesFolderName = name;
    saveMeetingNotesFolderName();
    emit meetingNotesFolderNameChanged();
}

void NotesSettingsModel::setWriteLinkIntoEventNotes(bool on)
{
    m_editedLink = true;
    if (on == m_writeLink)
        return;
    m_writeLink = on;
    saveWriteLink();
    emit writeLinkIntoEventNotesChanged();
}

QVariantList NotesSettingsModel::folderOptions() const
{
    QVariantList options { QVariantMap {
        { QStringLiteral("value"), QString() }, { QStringLiteral("title"), QStringLiteral("Notes default") } } };
    for (const NoteFolder& folder : m_folders) {
        // Folders of other kinds are left out, so a stored ID of such a folder has no entry in the
        // menu.
        if (folder.kind == NoteFolder::Kind::regular)
            options << QVariantMap { { QStringLiteral("value"), folder.id.appleScriptID }, { QStringLiteral("title"), folder.name } };
    }
    return options;
}

QString NotesSettingsModel::accessText(const NotesAccessMode& mode)
{
    if (mode.isFull())
        return QStringLiteral("Full access to the notes library.");
    if (const auto* limited = std::get_if<NotesAccessMode::Limited>(&mode.value)) {
        switch (limited->reason) {
        case NotesAccessMode::LimitedReason::noFullDiskAccess:
            return QStringLiteral("Limited Notes mode: the notes library can't be opened.");
        case NotesAccessMode::LimitedReason::schemaMismatch:
            return QStringLiteral("Limited Notes mode: the notes library's schema couldn't be verified.");
        case NotesAccessMode::LimitedReason::switchedOff:
            return QStringLiteral("Limited Notes mode: reading the notes library is switched off for this version.");
        }
    }
    // The provider's own message is shown as it is. A mode that matches none of the cases gives an
    // empty text.
    if (const auto* unavailable = std::get_if<NotesAccessMode::Unavailable>(&mode.value))
        return unavailable->message;
    return {};
}

bool NotesSettingsModel::offersOpenSettings(const NotesAccessMode& mode)
{
    const auto* limited = std::get_if<NotesAccessMode::Limited>(&mode.value);
    // Only two limited modes qualify, noFullDiskAccess and schemaMismatch; full, unavailable and
    // switchedOff modes offer no button.
    return limited && limited->reason != NotesAccessMode::LimitedReason::switchedOff;
}

void NotesSettingsModel::appear()
{
    // The task handle is dropped on purpose: a QCoro task starts at once and runs on without it,
    // and loaded() tells when the result is in.
    static_cast<void>(load());
}

void NotesSettingsModel::disappear()
{
    // The running load is not stopped; its ticket goes stale, and load() leaves at its check after
    // the last wait.
    m_generation.invalidate();
}

void NotesSettingsModel::openPermissions() const
{
    if (NavigationSingleton* navigation = NavigationSingleton::instance())
        navigation->openSettingsSection(QStringLiteral("permissions"));
}

NotesSettingsModel::Stored NotesSettingsModel::readStored() const
{
    // What the page shows for settings that are absent or unreadable. Each read below has its own
    // try, so one bad value does not cost the other two.
    Stored stored { {}, QString::fromLatin1(kDefaultMeetingNotesFolderName), false };
    if (!m_settings)
        return stored;
    try {
        // There are two optionals, one inside the other, and both must hold a value before the
        // text is taken; otherwise the fallback stays.
        if (const auto folder = m_settings->value<std::optional<QString>>(keyOf(AppSettingKey::notesDefaultFolderID)); folder && *folder)
            stored.defaultFolderID = **folder;
    } catch (const std::exception& error) {
        qCDebug(lcNotesSettings) << "default folder unreadable:" << error.what();
    }
    try {
        if (const auto name = m_settings->value<std::optional<QString>>(keyOf(AppSettingKey::notesMeetingNotesFolderName)); name && *name)
            stored.meetingNotesFolderName = **name;
    } catch (const std::exception& error) {
        qCDebug(lcNotesSettings) << "meeting notes folder name unreadable:" << error.what();
    }
    try {
        if (const auto link = m_settings->value<std::optional<bool>>(keyOf(AppSettingKey::notesWriteLinkIntoEventNotes)); link && *link)
            stored.writeLink = **link;
    } catch (const std::exception& error) {
        qCDebug(lcNotesSettings) << "link setting unreadable:" << error.what();
    }
    return stored;
}

QCoro::Task<void> NotesSettingsModel::load()
{
    const ReloadGeneration::Ticket ticket = m_generation.begin();
    // Edits made before this point were already handed to the store, so the read below can bring
    // them back; only edits during this load need protection.
    m_editedFolder = m_editedName = m_editedLink = false;
    QPointer<NotesSettingsModel> self(this);
    // The copy lives in the coroutine, so the functions and the provider they hold last through
    // the waits even if the model is destroyed.
    const NotesSettingsSource source = m_source;
    QList<NoteFolder> folders;
    NotesAccessMode mode = NotesAccessMode::full();
    if (source.folders) {
        auto read = source.folders();
        Captured<QList<NoteFolder>> got = co_await captured(std::move(read));
        // A failed read leaves the list empty and the load goes on; a failed access read below
        // likewise leaves the mode at full.
        if (got)
            folders = std::move(*got);
    }
    if (source.accessMode) {
        auto read = source.accessMode();
        Captured<NotesAccessMode> got = co_await captured(std::move(read));
        if (got)
            mode = std::move(*got);
    }
    // The order matters: m_generation belongs to the model, so it may be touched only once self is
    // known to be alive.
    if (!self || !m_generation.isCurrent(ticket))
        co_return;
    m_folders = std::move(folders);
    m_accessMode = std::move(mode);
    // Read after the waits, so the values are those of this moment and not of the load's start.
    const Stored stored = readStored();
    // With "A" stored and "B" picked during the load, the flag is set and "B" stays. The member is
    // set directly, since the setter would mark the loaded value as an edit.
    if (!m_editedFolder && stored.defaultFolderID != m_defaultFolderID) {
        m_defaultFolderID = stored.defaultFolderID;
        saveDefaultFolder();
        emit defaultFolderIDChanged();
    }
    if (!m_editedName && stored.meetingNotesFolderName != m_meetingNotesFolderName) {
        m_meetingNotesFolderName = stored.meetingNotesFolderName;
        saveMeetingNotesFolderName();
        emit meetingNotesFolderNameChanged();
    }
    if (!m_editedLink && stored.writeLink != m_writeLink) {
        m_writeLink = stored.writeLink;
        saveWriteLink();
        emit writeLinkIntoEventNotesChanged();
    }
    // folderOptions, accessText and offersOpenSettings have loaded() as their only notification,
    // so it comes after the folders and the mode are in place.
    ++m_loadCount;
    emit loaded();
}

void NotesSettingsModel::saveDefaultFolder()
{
    if (!m_settings)
        return;
    try {
        // An empty ID is stored as no value, which readStored() turns back into the empty ID.
        m_settings->set(
            m_defaultFolderID.isEmpty() ? std::nullopt : std::optional<QString>(m_defaultFolderID), AppSettingKey::notesDefaultFolderID);
    } catch (const std::exception& error) {
        // The member keeps the new value although the store does not have it.
        qCWarning(lcNotesSettings) << "couldn't save the default folder:" << error.what();
    }
}

void NotesSettingsModel::saveMeetingNotesFolderName()
{
    if (!m_settings)
        return;
    try {
        // The name is passed on as it is, even when empty, unlike the folder ID above.
        m_settings->set(m_meetingNotesFolderName, AppSettingKey::notesMeetingNotesFolderName);
    } catch (const std::exception& error) {
        qCWarning(lcNotesSettings) << "couldn't save the meeting notes folder name:" << error.what();
    }
}

void NotesSettingsModel::saveWriteLink()
{
    if (!m_settings)
        return;
    try {
        m_settings->set(m_writeLink, AppSettingKey::notesWriteLinkIntoEventNotes);
    } catch (const std::exception& error) {
        qCWarning(lcNotesSettings) << "couldn't save the link setting:" << error.what();
    }
}

} // namespace vantle

#include "moc_NotesSettingsModel.cpp"
