/*
 * Sets up the notes page, note inspector and main window scenes over an in-memory notes provider.
 * The hook at the end chooses by scene name: page and inspector scenes get a NotesScene published
 * to QML, while the two main window scenes change the fixture's own notes and navigation and
 * publish nothing. A NotesScene builds its provider from a table of notes, then a navigation
 * model, an optional page and an inspector that share both. The dates of the notes are counted
 * back from the fixture's clock, so their ages stay the same from run to run.
 */
#include "SceneFixture.h"
#include "SceneHooks.h"

#include "CoreModels/NoteDocument.h"
#include "CoreModels/NoteDraft.h"
#include "FeatureUI/Notes/NoteInspectorModel.h"
#include "FeatureUI/Notes/NotesPageModel.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Platform/Clock.h"
#include "ProviderMocks/MockNotesProvider.h"

#include <QCoroTask>
#include <QImage>
#include <QPainter>
#include <QQmlEngine>
#include <QTemporaryDir>

namespace vantle {

namespace {

// IDs are made from short keys such as "work" or "diary", so the same key gives the same ID
// wherever it is used: as a note, a parent folder, a selection or the note to inspect.
NotesObjectID sceneID(const QString& id)
{
    NotesObjectID value;
    value.appleScriptID = QStringLiteral("x-coredata://scene/") + id;
    return value;
}

QString writeSceneThumbnail(const QString& folder)
{
    // The pixels start out undefined; 150 rows of sky and 90 of grass cover the 240.
    QImage image(240, 240, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 240, 150, QColor(0x8c, 0xc4, 0xec));
    painter.fillRect(0, 150, 240, 90, QColor(0x6b, 0xa8, 0x55));
    painter.setBrush(QColor(0xf7, 0xd3, 0x48));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(170, 60), 28, 28);
    painter.end();
    const QString path = folder + QStringLiteral("/garden.png");
    image.save(path);
    return path;
}

// One row of the table in sceneNotes(). The id and folder are keys for sceneID(), not names to
// show, and the hashtags are written without a leading "#".
struct SceneNote {
    QString id;
    QString title;
    QString body;
    QString folder;
    qint64 hoursAgo = 0; // negative: no modification date
    bool pinned = false;
    QStringList hashtags;
};

// An account with nested folders and Recently Deleted, and notes that show
// every part of a row: pin and lock marks, a picture, six tags, a long title,
// an untitled note, one without a date.
std::shared_ptr<MockNotesProvider> sceneNotes(const QDateTime& now, const QString& folder, NotesAccessMode mode, bool empty)
{
    const NoteAccount account { sceneID(QStringLiteral("account")), QStringLiteral("On This Computer") };
    // Takes the parent as a bare key and turns it into an ID only if there is one; a folder
    // without a parent sits at the top level of the account.
    const auto folderOf = [&](const QString& id, const QString& name, std::optional<QString> parent = std::nullopt,
                              NoteFolder::Kind kind = NoteFolder::Kind::regular) {
        return NoteFolder { sceneID(id), name, account.id, parent ? std::optional(sceneID(*parent)) : std::nullopt, kind };
    };
    const QList<NoteFolder> folders = {
        folderOf(QStringLiteral("notes"), QStringLiteral("Notes")),
        folderOf(QStringLiteral("work"), QStringLiteral("Work")),
        folderOf(QStringLiteral("projects"), QStringLiteral("Projects"), QStringLiteral("work")),
        folderOf(QStringLiteral("home"), QStringLiteral("Home")),
        folderOf(QStringLiteral("trash"), QStringLiteral("Recently Deleted"), std::nullopt, NoteFolder::Kind::recentlyDeleted),
    };
    // The diary and garden keys are tested by name in the loop below, and the scenes refer to
    // "standup" and "diary", so renaming a row means changing those places too. Ages are in hours,
    // so 24 * 9 is nine days.
    const QList<SceneNote> table = {
        { QStringLiteral("plan"), QStringLiteral("Renovation plan"),
            QStringLiteral("Kitchen first, then the hallway. Ask for two quotes before the end of the month."), QStringLiteral("home"), 1,
            true, { QStringLiteral("home"), QStringLiteral("diy") } },
        { QStringLiteral("standup"), QStringLiteral("Team standup notes"),
            QStringLiteral("Release train on Thursday. Ana takes the migration review; Ben pairs on the flaky sync test."),
            QStringLiteral("projects"), 3, false,
            { QStringLiteral("work"), QStringLiteral("sync"), QStringLiteral("release"), QStringLiteral("team"), QStringLiteral("q4"),
                QStringLiteral("later") } },
        { QStringLiteral("diary"), QStringLiteral("Diary"), QStringLiteral("Private thoughts."), QStringLiteral("notes"), 26, true, {} },
        { QStringLiteral("garden"), QStringLiteral("Garden ideas"), QStringLiteral("Tomatoes along the south fence, herbs by the door."),
            QStringLiteral("home"), 50, false, { QStringLiteral("garden") } },
        { QStringLiteral("long"),
            QStringLiteral("A rather long title for a note about the quarterly planning offsite and its many follow-ups"),
            QStringLiteral("Venue, agenda, travel. The agenda has three tracks and the travel has two legs, so the snippet runs on "
                           "for more than two lines in the list."),
            QStringLiteral("work"), 24 * 9, false, {} },
        { QStringLiteral("untitled"), QString(), QString(), QStringLiteral("notes"), 24 * 40, false, {} },
        { QStringLiteral("old"), QStringLiteral("Recipe: lemon cake"), QStringLiteral("Butter, sugar, three lemons."),
            QStringLiteral("notes"), -1, false, {} },
        { QStringLiteral("gone"), QStringLiteral("Old shopping list"), QStringLiteral("Milk, eggs."), QStringLiteral("trash"), 24 * 3,
            false, {} },
    };
    QList<MockNotesProvider::Note> notes;
    // An empty library still has its account and folders; only the notes are left out, and no
    // thumbnail is written.
    if (!empty) {
        for (const SceneNote& entry : table) {
            MockNotesProvider::Note note;
            note.summary.id = sceneID(entry.id);
            note.summary.title = entry.title;
            note.summary.snippet = entry.body;
            note.summary.folderID = sceneID(entry.folder);
            note.summary.accountID = account.id;
            // Zero counts as a date, namely now. A negative age leaves both dates unset, as for
            // the lemon cake recipe.
            if (entry.hoursAgo >= 0) {
                // Hours become seconds: the standup note at 3 hours is modified 10800 seconds
                // before now. Creation lies a further 86400 seconds, one day, earlier, so it comes
                // before the modification in each row.
                note.summary.modificationDate = now.addSecs(-entry.hoursAgo * 3600);
                note.summary.creationDate = now.addSecs(-entry.hoursAgo * 3600 - 86400);
            }
            note.summary.isPinned = entry.pinned;
            // The provider also receives the diary's ID in the set passed at the end; the two must
            // name the same note.
            note.summary.isLocked = entry.id == QLatin1String("diary");
            note.summary.hashtags = entry.hashtags;
            if (entry.id == QLatin1String("garden"))
                note.summary.thumbnailURL = QUrl::fromLocalFile(writeSceneThumbnail(folder));
            // The first line is the title and the rest the body. The untitled note has neither, so
            // its text is a single line break.
            note.document = NoteDocument::fromPlainText(entry.title + QLatin1Char('\n') + entry.body);
            notes.append(note);
        }
    }
    // The provider runs on the system clock, but the dates of these notes were already fixed from
    // the now passed in.
    return std::make_shared<MockNotesProvider>(
        QList { account }, folders, notes, QSet<NotesObjectID> { sceneID(QStringLiteral("diary")) }, std::move(mode), Clock::system());
}

// The notes page of a scene over the scene's notes, or the state it needs.
class NotesScene : public QObject
{
    Q_OBJECT
    Q_PROPERTY(vantle::NotesPageModel* page READ page CONSTANT FINAL)
    Q_PROPERTY(vantle::NoteInspectorModel* inspector READ inspector CONSTANT FINAL)

public:
    // Builds things in the order they depend on each other: provider, navigation, page, inspector.
    // The page and the inspector receive the same navigation model and the same provider, so they
    // look at one set of notes.
    NotesScene(SceneFixture& fixture, const QString& scene)
    {
        const QDateTime now = fixture.clock()->now();
        NotesAccessMode mode = NotesAccessMode::full();
        if (scene == QLatin1String("notes-page-limited"))
            mode = NotesAccessMode::limited(NotesAccessMode::LimitedReason::noFullDiskAccess);
        if (scene == QLatin1String("notes-page-unavailable"))
            mode = NotesAccessMode::unavailable(QStringLiteral("Vantle couldn't open the notes library in ~/.local/share/Vantle/Notes."));
        m_notes = sceneNotes(now, m_folder.path(), mode, scene == QLatin1String("notes-page-empty"));
        // The lambda keeps its own copy of what clock() returns, so it holds no reference to the
        // fixture parameter, which is gone once the constructor ends.
        m_navigation = std::make_unique<NavigationModel>([clock = fixture.clock()] { return clock->now(); });
        AppServices* services = ServicesSingleton::instance()->services();
        // Starts from the system's seams and replaces just two: the time, so that ages are
        // measured against the clock the notes were dated from, and nativeWrites, which answers
        // true.
        NotesModel::Seams seams = NotesModel::systemSeams();
        seams.now = [clock = fixture.clock()] { return clock->now(); };
        seams.nativeWrites = [] { return true; };
        // Inspector scenes skip this block, so page() returns null for them.
        if (scene.startsWith(QLatin1String("notes-page"))) {
            m_page = std::make_unique<NotesPageModel>(*services, *m_navigation, seams, m_notes);
            // The empty library has no standup note to select, so that scene leaves the selection
            // alone.
            if (scene != QLatin1String("notes-page-empty"))
                m_navigation->setSelection(ItemSelection::note(sceneID(QStringLiteral("standup"))));
        }
        NoteInspectorModel::Seams inspectorSeams;
        inspectorSeams.notes = m_notes;
        inspectorSeams.now = seams.now;
        // Created for the page scenes as well, so the inspector property is set in each scene this
        // class serves.
        m_inspector = std::make_unique<NoteInspectorModel>(inspectorSeams, *m_navigation);
        // The locked scene shows the diary, the missing one a key that has no row in the table,
        // and the remaining scenes, page scenes included, the standup note.
        const QString shown = scene == QLatin1String("note-inspector-locked")
            ? QStringLiteral("diary")
            : (scene == QLatin1String("note-inspector-missing") ? QStringLiteral("nowhere") : QStringLiteral("standup"));
        m_inspector->setNoteID(sceneID(shown).appleScriptID);
    }

    [[nodiscard]] NotesPageModel* page() const { return m_page.get(); }
    [[nodiscard]] NoteInspectorModel* inspector() const { return m_inspector.get(); }

private:
    // Members are destroyed from the last to the first, so the inspector and the page go before
    // the navigation model they were given by reference, and the folder with the thumbnail goes
    // last.
    QTemporaryDir m_folder;
    std::shared_ptr<MockNotesProvider> m_notes;
    std::unique_ptr<NavigationModel> m_navigation;
    std::unique_ptr<NotesPageModel> m_page;
    std::unique_ptr<NoteInspectorModel> m_inspector;
};

// The assembled window's notes: a few written into the fixture's notes at
// earlier moments, so the rows show times.
void addWindowNotes(SceneFixture& fixture)
{
    // Read once before the clock is moved, since the later steps need the original time.
    const QDateTime now = fixture.clock()->now();
    MockNotesProvider& notes = fixture.notes();
    // The sample's one folder, "Notes".
    NotesObjectID folder;
    // Written out in full, because sceneID() would put a different prefix before the key.
    folder.appleScriptID = QStringLiteral("x-coredata://mock/ICFolder/p1");
    // Each text must contain exactly one line break: the loop takes the first line as the title
    // and the last as the body, so lines in between would be lost.
    const QList<std::pair<QString, qint64>> entries = {
        { QStringLiteral("Weekly review\nWhat went well, what to change, what to drop."), 26 },
        { QStringLiteral("Book list\nThe Left Hand of Darkness; Piranesi; The Overstory."), 3 },
    };
    for (const auto& [text, hoursAgo] : entries) {
        // Sets the clock back before the note is created, so that the note is stamped with the
        // earlier time. The offset counts from the saved now, so the moves do not add up: first 26
        // hours back, then 3.
        fixture.clock()->set(now.addSecs(-hoursAgo * 3600));
        const QStringList lines = text.split(QLatin1Char('\n'));
        // The mock answers at once, so the note is stored when this returns.
        QCoro::Task<NotesObjectID> creating = notes.createNote(NoteDraft::fromTitle(lines.first(), lines.last(), folder));
        Q_UNUSED(creating);
    }
    // Without this the window would open with the clock still 3 hours back, where the last entry
    // left it.
    fixture.clock()->set(now);
}

// The two main window names are compared in full and return early, so they never reach the prefix
// test for page and inspector scenes.
const SceneHookRegistration notesScenes([](SceneFixture& fixture, const QString& scene) {
    if (scene == QLatin1String("main-window-notes")) {
        addWindowNotes(fixture);
        // There may be no navigation model; the notes are added all the same and only the switch
        // to the notes section is skipped.
        if (NavigationModel* navigation = NavigationSingleton::instance()->model()) {
            navigation->setSection(SidebarSection::notes);
            navigation->setDetailColumnVisible(true);
        }
        return;
    }
    // The window's notes section over a library with no notes: nothing is
    // selected, so the detail column shows its empty card.
    if (scene == QLatin1String("main-window-notes-empty")) {
        MockNotesProvider& notes = fixture.notes();
        // Waits for the list, then for each deletion in turn, so the library is settled before the
        // section is opened. The loop walks the list fetched at the start, so deleting does not
        // disturb it.
        for (const NoteSummary& note : QCoro::waitFor(notes.notes(std::nullopt)))
            QCoro::waitFor(notes.deleteNote(note.id));
        if (NavigationModel* navigation = NavigationSingleton::instance()->model()) {
            navigation->setSection(SidebarSection::notes);
            navigation->setDetailColumnVisible(true);
        }
        return;
    }
    if (!scene.startsWith(QLatin1String("notes-page")) && !scene.startsWith(QLatin1String("note-inspector")))
        return;
    auto holder = std::make_shared<NotesScene>(fixture, scene);
    qmlRegisterSingletonInstance("Vantle.Scenes.Notes", 1, 0, "NotesScene", holder.get());
    // The scene has to outlive this call because QML holds only a bare pointer to it.
    fixture.keep(holder);
});

} // namespace

} // namespace vantle

#include "NotesScenes.moc"
