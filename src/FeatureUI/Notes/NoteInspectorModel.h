#pragma once

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/NoteContent.h"
#include "CoreModels/NoteSummary.h"
#include "FeatureUI/Design/ReloadGeneration.h"
#include "Providers/ChangeFollower.h"

#include <QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace vantle {

class MinuteClock;
class NavigationModel;
class NotesProviding;

// The note inspector of the detail column: one note's summary, body and the
// folder names, read straight from the notes provider once the inspector is
// on screen and again at each change of the provider while it stays (each
// failed read is an empty value), and its texts. "Open in
// Notes Page" goes through the navigation model, "Open in Notes" through the
// services. A load overtaken by a newer one publishes nothing. Main thread only.
class NoteInspectorModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // The note to show (its script identifier).
    Q_PROPERTY(QString noteID READ noteID WRITE setNoteID NOTIFY noteIDChanged FINAL)
    Q_PROPERTY(bool hasSummary READ hasSummary NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(bool isPinned READ isPinned NOTIFY changed FINAL)
    Q_PROPERTY(bool isLocked READ isLocked NOTIFY changed FINAL)
    // Empty when the row is not shown.
    Q_PROPERTY(QString folderName READ folderName NOTIFY changed FINAL)
    // Worked out again at every minute of the clock.
    Q_PROPERTY(QString updatedText READ updatedText NOTIFY updatedTextChanged FINAL)
    Q_PROPERTY(bool showsPreview READ showsPreview NOTIFY changed FINAL)
    Q_PROPERTY(QString previewText READ previewText NOTIFY changed FINAL)
    Q_PROPERTY(QStringList hashtags READ hashtags NOTIFY changed FINAL)

public:
    struct Seams {
        std::shared_ptr<NotesProviding> notes;
        std::function<void(NotesObjectID)> openInNotes;
        std::function<QDateTime()> now;
        CalendarHelper calendar = CalendarHelper::current();
    };

    explicit NoteInspectorModel(QObject* parent = nullptr);
    NoteInspectorModel(Seams seams, NavigationModel& navigation, QObject* parent = nullptr);
    ~NoteInspectorModel() override;

    [[nodiscard]] const QString& noteID() const { return m_noteID; }
    void setNoteID(const QString& noteID);
    [[nodiscard]] bool hasSummary() const { return m_summary.has_value(); }
    [[nodiscard]] const std::optional<NoteSummary>& summary() const { return m_summary; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] bool isPinned() const { return m_summary && m_summary->isPinned; }
    [[nodiscard]] bool isLocked() const { return m_summary && m_summary->isLocked; }
    [[nodiscard]] QString folderName() const;
    [[nodiscard]] QString updatedText() const;
    [[nodiscard]] bool showsPreview() const { return !isLocked() && m_content.has_value(); }
    [[nodiscard]] QString previewText() const;
    [[nodiscard]] QStringList hashtags() const { return m_summary ? m_summary->hashtags : QStringList {}; }

    // Reads the note, its body (unless locked) and the folders, one after another.
    QCoro::Task<void> load();
    // The inspector came on screen: loads (and again for each new note
    // while it stays); returns at once.
    Q_INVOKABLE void appear();
    // The inspector left the screen: a load still running publishes nothing.
    Q_INVOKABLE void disappear();
    // The notes page with this note selected (the section first).
    Q_INVOKABLE void openInNotesPage();
    Q_INVOKABLE void openInNotes();

signals:
    void noteIDChanged();
    void changed();
    void updatedTextChanged();

private:
    QCoro::Task<void> reloadShown();

    Seams m_seams;
    std::unique_ptr<MinuteClock> m_minutes;
    NavigationModel& m_navigation;
    QString m_noteID;
    std::optional<NoteSummary> m_summary;
    std::optional<NoteContent> m_content;
    QHash<QString, QString> m_folderNames;
    ReloadGeneration m_loads;
    bool m_onScreen = false;
    // Last, so it ends first: its reactions reach the members above.
    ChangeFollower m_follower;
};

} // namespace vantle
