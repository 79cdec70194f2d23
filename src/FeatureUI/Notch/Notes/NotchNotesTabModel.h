#pragma once

#include "CoreModels/NoteFolder.h"
#include "CoreModels/NoteSummary.h"
#include "CoreModels/NotesAccessMode.h"
#include "FeatureUI/Design/KeyedListModel.h"
#include "FeatureUI/Notch/Notes/NotchNotesList.h"
#include "FeatureUI/Notch/Tabs/NotchWatchedModel.h"
#include "Platform/Clock.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace vantle {

class MinuteClock;
class NotesProviding;
class UserDefaults;

// What the notch's notes tab shows: the access mode, the folders and every
// note summary, loaded once when started and again after every change signal
// of the provider (the shared watch of the notch tabs), and the recent and
// pinned lists derived from them. Main thread only. Equal reloads notify
// nothing, so the tab does not redraw.
// The base named in full: the QML type registry looks bases up by that name.
class NotchNotesTabModel : public vantle::NotchWatchedModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the notch's holder of tab models")

    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged FINAL)
    Q_PROPERTY(QString bannerText READ bannerText NOTIFY accessModeChanged FINAL)
    Q_PROPERTY(QString list READ listName WRITE setListName NOTIFY listChanged FINAL)
    Q_PROPERTY(vantle::KeyedListModel* cards READ cards CONSTANT FINAL)

public:
    static constexpr qsizetype recentLimit = 30;

    // The list choice is read from and written to `defaults` ("notch.notesList").
    explicit NotchNotesTabModel(std::shared_ptr<NotesProviding> provider, UserDefaults& defaults,
        std::shared_ptr<Clock> clock = Clock::system(), QObject* parent = nullptr);
    ~NotchNotesTabModel() override;

    [[nodiscard]] const NotesAccessMode& accessMode() const { return m_accessMode; }
    [[nodiscard]] const QList<NoteFolder>& folders() const { return m_folders; }
    [[nodiscard]] const QList<NoteSummary>& notes() const { return m_notes; }
    [[nodiscard]] bool isLoading() const { return m_isLoading; }

    // The notes the list shows: none from Recently Deleted, newest first
    // (undated last, ties in the provider's order), the recent list cut to 30.
    [[nodiscard]] QList<NoteSummary> notes(NotchNotesList list) const;
    [[nodiscard]] static QList<NoteSummary> notes(const QList<NoteFolder>& folders, const QList<NoteSummary>& notes, NotchNotesList list);

    // The note of that scripting id among all loaded notes, first match.
    [[nodiscard]] std::optional<NoteSummary> note(const QString& appleScriptID) const;
    Q_INVOKABLE bool hasNote(const QString& appleScriptID) const { return note(appleScriptID).has_value(); }

    // The banner over the list for limited or no access; empty in full access.
    [[nodiscard]] QString bannerText() const;
    [[nodiscard]] static QString bannerText(const NotesAccessMode& mode);

    // The list the cards show ("recent" or "pinned"; anything else is recent),
    // stored as the user's choice.
    [[nodiscard]] NotchNotesList list() const { return m_list; }
    [[nodiscard]] QString listName() const { return rawValue(m_list); }
    void setListName(const QString& name);

    // One row per note of the chosen list, keyed by the note's scripting id.
    [[nodiscard]] KeyedListModel* cards() { return &m_cards; }
    // Rebuilds the cards' relative times against now; the minute clock over
    // the model's clock calls it at the start of every minute.
    Q_INVOKABLE void refreshCards();

    [[nodiscard]] const std::shared_ptr<NotesProviding>& provider() const { return m_provider; }

    // What the tab asks each time it comes on screen; the provider decides.
    Q_INVOKABLE void requestCloudSync();
    // The main window's selection of a note as its stored text.
    Q_INVOKABLE static QString noteSelection(const QString& appleScriptID);
    // Shows the note in the notes app through the installed service container.
    Q_INVOKABLE void openInNotes(const QString& appleScriptID);

signals:
    void accessModeChanged();
    void foldersChanged();
    void notesChanged();
    void isLoadingChanged();
    void listChanged();

protected:
    // Reads the access mode, the folders and the notes, each stored as it
    // arrives; a failed read stores an empty list. Never fails.
    QCoro::Task<void> fetch(ReloadGeneration::Ticket ticket) override;
    [[nodiscard]] ChangeStream changes() override;

private:
    static QCoro::Task<void> requestSync(std::shared_ptr<NotesProviding> provider);
    template<class T, class Signal> void assign(T& member, T value, Signal changed);

    std::shared_ptr<NotesProviding> m_provider;
    UserDefaults& m_defaults;
    std::unique_ptr<MinuteClock> m_minutes;
    NotesAccessMode m_accessMode = NotesAccessMode::full();
    QList<NoteFolder> m_folders;
    QList<NoteSummary> m_notes;
    bool m_isLoading = true;
    NotchNotesList m_list = NotchNotesList::recent;
    KeyedListModel m_cards;
};

} // namespace vantle
