#pragma once

#include "CoreModels/NoteFolder.h"
#include "CoreModels/NotesAccessMode.h"
#include "FeatureUI/Design/ReloadGeneration.h"
#include "FeatureUI/Settings/SettingsPreferenceModel.h"

#include <QCoroTask>
#include <QVariantList>

#include <functional>
#include <memory>

namespace vantle {

class NotesProviding;
class SettingsStore;

// What the Notes settings page reads of the notes provider.
struct NotesSettingsSource {
    std::function<QCoro::Task<QList<NoteFolder>>()> folders;
    std::function<QCoro::Task<NotesAccessMode>()> accessMode;

    [[nodiscard]] static NotesSettingsSource over(std::shared_ptr<NotesProviding> provider);
};

// The Notes settings page: the default folder, the meeting-notes folder name
// and the link into event notes, kept in the database's settings store, and
// how the notes library can be reached. Each appearance loads the folders,
// the access mode and the three settings; every change after that is saved
// at once, also the values the load brings (so an absent meeting-notes name
// is stored as "Vantle Meeting Notes"). A value the user changed while the
// load was still running is theirs: the load leaves it as it is.
class NotesSettingsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // "" stands for the notes app's own default folder.
    Q_PROPERTY(QString defaultFolderID READ defaultFolderID WRITE setDefaultFolderID NOTIFY defaultFolderIDChanged FINAL)
    Q_PROPERTY(QString meetingNotesFolderName READ meetingNotesFolderName WRITE setMeetingNotesFolderName NOTIFY
            meetingNotesFolderNameChanged FINAL)
    Q_PROPERTY(bool writeLinkIntoEventNotes READ writeLinkIntoEventNotes WRITE setWriteLinkIntoEventNotes NOTIFY
            writeLinkIntoEventNotesChanged FINAL)
    // [{ value, title }]: "Notes default" (""), then each regular folder.
    Q_PROPERTY(QVariantList folderOptions READ folderOptions NOTIFY loaded FINAL)
    Q_PROPERTY(QString accessText READ accessText NOTIFY loaded FINAL)
    // Whether the Access row offers "Open Settings".
    Q_PROPERTY(bool offersOpenSettings READ offersOpenSettings NOTIFY loaded FINAL)
    Q_PROPERTY(int loadCount READ loadCount NOTIFY loaded FINAL)

public:
    explicit NotesSettingsModel(QObject* parent = nullptr);
    NotesSettingsModel(NotesSettingsSource source, std::shared_ptr<SettingsStore> settings, QObject* parent = nullptr);

    [[nodiscard]] QString defaultFolderID() const { return m_defaultFolderID; }
    void setDefaultFolderID(const QString& id);
    [[nodiscard]] QString meetingNotesFolderName() const { return m_meetingNotesFolderName; }
    void setMeetingNotesFolderName(const QString& name);
    [[nodiscard]] bool writeLinkIntoEventNotes() const { return m_writeLink; }
    void setWriteLinkIntoEventNotes(bool on);

    [[nodiscard]] QVariantList folderOptions() const;
    [[nodiscard]] const NotesAccessMode& accessMode() const { return m_accessMode; }
    [[nodiscard]] QString accessText() const { return accessText(m_accessMode); }
    [[nodiscard]] bool offersOpenSettings() const { return offersOpenSettings(m_accessMode); }
    [[nodiscard]] int loadCount() const { return m_loadCount; }

    [[nodiscard]] static QString accessText(const NotesAccessMode& mode);
    [[nodiscard]] static bool offersOpenSettings(const NotesAccessMode& mode);

    // The page came on screen.
    Q_INVOKABLE void appear();
    // The page went: a load still running applies nothing.
    Q_INVOKABLE void disappear();
    // "Open Settings": Vantle's own permissions page.
    Q_INVOKABLE void openPermissions() const;

    QCoro::Task<void> load();

signals:
    void defaultFolderIDChanged();
    void meetingNotesFolderNameChanged();
    void writeLinkIntoEventNotesChanged();
    void loaded();

private:
    struct Stored {
        QString defaultFolderID;
        QString meetingNotesFolderName;
        bool writeLink = false;
    };
    [[nodiscard]] Stored readStored() const;
    void saveDefaultFolder();
    void saveMeetingNotesFolderName();
    void saveWriteLink();

    NotesSettingsSource m_source;
    std::shared_ptr<SettingsStore> m_settings;
    ReloadGeneration m_generation;
    QList<NoteFolder> m_folders;
    NotesAccessMode m_accessMode = NotesAccessMode::full();
    QString m_defaultFolderID;
    QString m_meetingNotesFolderName;
    bool m_writeLink = false;
    // What the user changed since the running load began.
    bool m_editedFolder = false;
    bool m_editedName = false;
    bool m_editedLink = false;
    int m_loadCount = 0;
};

} // namespace vantle
