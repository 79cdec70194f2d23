#pragma once

#include "CoreModels/NoteSummary.h"
#include "FeatureUI/Notes/NotesModel.h"

#include <QDateTime>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace vantle {

class AppServices;
class MinuteClock;
class NavigationModel;
class NoteContentController;
class NotesProviding;

// The notes page's state and its edits: the list model and the note
// editor's controller it owns (the controller goes first, since it points at
// the model), which part of the page shows, the limited-access banner and
// the access card's actions, the selection following the first listed note,
// and creating, moving and deleting notes through the services' perform with
// the placements shown at once and withdrawn on failure. The page makes one
// over the installed services and navigation; tests and scenes hand in
// their own. Main thread only.
class NotesPageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(vantle::NotesModel* model READ model CONSTANT FINAL)
    Q_PROPERTY(vantle::NoteContentController* editor READ editor CONSTANT FINAL)
    // The width offered to the page: the list shows from 760.
    Q_PROPERTY(qreal pageWidth READ pageWidth WRITE setPageWidth NOTIFY pageWidthChanged FINAL)
    Q_PROPERTY(bool showsList READ showsList NOTIFY pageWidthChanged FINAL)
    // "access" (the access card, no columns) or "columns".
    Q_PROPERTY(QString branch READ branch NOTIFY branchChanged FINAL)
    Q_PROPERTY(bool showsBanner READ showsBanner NOTIFY branchChanged FINAL)
    Q_PROPERTY(QString bannerMessage READ bannerMessage NOTIFY branchChanged FINAL)
    // The access card's state: "notDetermined" while Notes automation was
    // never asked for, else "denied" (granted included).
    Q_PROPERTY(QString accessCardState READ accessCardState NOTIFY branchChanged FINAL)
    Q_PROPERTY(QString selectedNoteID READ selectedNoteID NOTIFY selectionChanged FINAL)
    // The selected note is one the model holds: the editor shows it.
    Q_PROPERTY(bool showsEditor READ showsEditor NOTIFY editorNoteChanged FINAL)
    Q_PROPERTY(bool canOpenInNotes READ canOpenInNotes NOTIFY selectionChanged FINAL)
    Q_PROPERTY(QString pendingDeleteTitle READ pendingDeleteTitle NOTIFY pendingDeleteChanged FINAL)
    Q_PROPERTY(QString pendingDeleteMessage READ pendingDeleteMessage NOTIFY pendingDeleteChanged FINAL)
    Q_PROPERTY(QString pendingDeleteButton READ pendingDeleteButton NOTIFY pendingDeleteChanged FINAL)
    Q_PROPERTY(bool hasPendingDelete READ hasPendingDelete NOTIFY pendingDeleteChanged FINAL)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged FINAL)
    // The folder menu: { kind: "all" | "section" | "folder", title, id, symbol }.
    Q_PROPERTY(QVariantList folderMenu READ folderMenu NOTIFY foldersChanged FINAL)
    Q_PROPERTY(QString folderLabel READ folderLabel NOTIFY foldersChanged FINAL)
    // "Move to Folder": every regular folder in the model's order, { id, title }.
    Q_PROPERTY(QVariantList moveTargets READ moveTargets NOTIFY foldersChanged FINAL)
    Q_PROPERTY(QVariantList filterOptions READ filterOptions CONSTANT FINAL)
    // The sort menu's marks: { recent, title, created, newestFirst, oldestFirst }.
    Q_PROPERTY(QVariantMap sortMarks READ sortMarks NOTIFY sortChanged FINAL)
    // Now, moved on at every minute: the rows pass it to relativeText so
    // their times refresh with it.
    Q_PROPERTY(QDateTime minute READ minute NOTIFY minuteChanged FINAL)

public:
    explicit NotesPageModel(QObject* parent = nullptr);
    // `notes` reads the list from another provider than the services' (scenes).
    NotesPageModel(AppServices& services, NavigationModel& navigation, NotesModel::Seams seams,
        std::shared_ptr<NotesProviding> notes = nullptr, QObject* parent = nullptr);
    ~NotesPageModel() override;

    [[nodiscard]] NotesModel* model() const { return m_model.get(); }
    [[nodiscard]] NoteContentController* editor() const { return m_editor.get(); }

    [[nodiscard]] qreal pageWidth() const { return m_pageWidth; }
    void setPageWidth(qreal width);
    [[nodiscard]] bool showsList() const { return m_pageWidth >= 760; }
    [[nodiscard]] QString branch() const;
    [[nodiscard]] bool showsBanner() const;
    [[nodiscard]] QString bannerMessage() const;
    [[nodiscard]] QString accessCardState() const;
    [[nodiscard]] QString selectedNoteID() const;
    [[nodiscard]] bool showsEditor() const { return m_editorNoteID.has_value(); }
    [[nodiscard]] bool canOpenInNotes() const { return !selectedNoteID().isEmpty(); }
    [[nodiscard]] const std::optional<NoteSummary>& pendingDelete() const { return m_pendingDelete; }
    [[nodiscard]] bool hasPendingDelete() const { return m_pendingDelete.has_value(); }
    [[nodiscard]] QString pendingDeleteTitle() const;
    // A note already in Recently Deleted goes for good, and the dialog says so.
    [[nodiscard]] QString pendingDeleteMessage() const;
    [[nodiscard]] QString pendingDeleteButton() const;
    [[nodiscard]] const QString& searchText() const { return m_searchText; }
    void setSearchText(const QString& text);
    [[nodiscard]] QVariantList folderMenu() const;
    [[nodiscard]] QString folderLabel() const;
    [[nodiscard]] QVariantList moveTargets() const;
    [[nodiscard]] QVariantList filterOptions() const;
    [[nodiscard]] QVariantMap sortMarks() const;

    // The page came on screen: the model starts once, the selection follows.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void dismissBanner();
    Q_INVOKABLE void grantAccess();
    Q_INVOKABLE void recheck();
    // Vantle's own permissions page: access to the notes library is ours.
    Q_INVOKABLE void openPermissionSettings();
    Q_INVOKABLE void restart();
    Q_INVOKABLE void rebuildSearchIndex();
    Q_INVOKABLE void openInNotes();

    Q_INVOKABLE void selectNote(const QString& noteID);
    Q_INVOKABLE void selectFolder(const QString& folderID);
    Q_INVOKABLE void chooseSort(const QString& option);
    // Sets the created order, then sorts by creation date.
    Q_INVOKABLE void chooseCreatedOrder(const QString& order);
    Q_INVOKABLE void togglePin(const QString& noteID);

    // The edits; each returns at once. Tests await the last one through lastEdit().
    Q_INVOKABLE void createNewNote();
    Q_INVOKABLE void moveNote(const QString& noteID, const QString& folderID);
    Q_INVOKABLE void requestDelete(const QString& noteID);
    Q_INVOKABLE void confirmDelete();
    Q_INVOKABLE void cancelDelete();
    // The tasks the page started and has not finished.
    [[nodiscard]] int pendingEdits() const { return *m_pending; }

    [[nodiscard]] QDateTime minute() const;
    // When the row or inspector was last changed, as the lists show it at `now`.
    Q_INVOKABLE QString relativeText(const QVariant& date, const QDateTime& now) const;

signals:
    void pageWidthChanged();
    void branchChanged();
    void selectionChanged();
    void editorNoteChanged();
    void pendingDeleteChanged();
    void searchTextChanged();
    void foldersChanged();
    void sortChanged();
    void minuteChanged();

private:
    void follow();
    void updateEditorNote();
    [[nodiscard]] bool isInDeletedFolder(const NoteSummary& note) const;
    void run(QCoro::Task<void> task);

    AppServices& m_services;
    NavigationModel& m_navigation;
    NotesModel::Seams m_seams;
    std::unique_ptr<MinuteClock> m_minutes;
    std::unique_ptr<NotesModel> m_model;
    // Declared after the model, so it goes first.
    std::unique_ptr<NoteContentController> m_editor;
    qreal m_pageWidth = 0;
    bool m_dismissedBanner = false;
    QString m_searchText;
    std::optional<NoteSummary> m_pendingDelete;
    std::optional<NotesObjectID> m_editorNoteID;
    // Appeared, and the list has not shown a first note yet.
    bool m_opening = false;
    std::optional<QString> m_lastFirstID;
    bool m_appeared = false;
    std::shared_ptr<int> m_pending = std::make_shared<int>(0);
};

} // namespace vantle
