// The notch notes tab's scenes: a notes tab model over a mock holding recent
// and pinned notes (a locked one, one with a thumbnail, one without a date),
// one in limited access, and an editor tab model over the scene services'
// notes with a note of every block kind, as the singleton NotchNotesScenes.
#include "FeatureUI/Notch/NotchPanelModel.h"
#include "FeatureUI/Notch/Notes/NotchNoteEditorController.h"
#include "FeatureUI/Notch/Notes/NotchNotesTabModel.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "ProviderMocks/MockNotesProvider.h"
#include "SceneFixture.h"
#include "SceneHooks.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QImage>
#include <QLinearGradient>
#include <QObject>
#include <QPainter>
#include <QQmlEngine>
#include <QTemporaryDir>

namespace vantle {

namespace {

NotesObjectID sceneNoteID(const QString& key)
{
    return NotesObjectID { QStringLiteral("x-coredata://scene/ICNote/") + key, std::nullopt, std::nullopt };
}

// One paragraph with a single plain run. Text of mixed formatting is made by appending further
// runs to the result, as the intro paragraph below does.
NoteParagraph sceneParagraph(NoteParagraph::Style style, const QString& text, qint64 indent = 0, bool quote = false)
{
    return NoteParagraph { style, indent, quote, { NoteRun::plain(text) } };
}

// A block is an ordinary body paragraph whose only run carries an attachment and no text of its
// own. Each kind other than a table is typed as a JPEG, so a new kind would need its own branch
// here.
NoteParagraph sceneBlock(NoteAttachment::Kind kind, const QString& identifier, std::optional<QString> altText = std::nullopt)
{
    NoteAttachment attachment;
    attachment.kind = kind;
    attachment.identifier = identifier;
    attachment.typeUTI = kind == NoteAttachment::Kind::table ? QStringLiteral("com.apple.notes.table") : QStringLiteral("public.jpeg");
    attachment.altText = std::move(altText);
    // A table block also gets a default-constructed table, so the field is set even though no
    // cells are filled in.
    if (kind == NoteAttachment::Kind::table)
        attachment.table = NoteTable {};
    NoteRun run;
    run.attachment = attachment;
    return NoteParagraph { NoteParagraph::Style::body(), 0, false, { run } };
}

// Checklist, numbered, bulleted, quote, divider, table and image chips.
NoteDocument everyBlockDocument()
{
    using S = NoteParagraph::Style;
    // changeElsewhere() addresses these paragraphs by position: 1 is the intro and 3 the unchecked
    // "Renew passports". Inserting something near the top shifts both.
    NoteDocument document;
    NoteParagraph intro = sceneParagraph(S::body(), QStringLiteral("Flights are booked; "));
    // The intro is split into three runs, plain, bold and plain, so that formatting inside a
    // paragraph is shown too.
    NoteRun bold = NoteRun::plain(QStringLiteral("passports"));
    bold.bold = true;
    intro.runs << bold << NoteRun::plain(QStringLiteral(" still to renew."));
    // The nested "Tram 28" sits between two numbered items at indent 0, which shows how the
    // numbering goes on after a deeper level. The divider is plain body text made of line
    // characters, not a style of its own.
    document.paragraphs << sceneParagraph(S::title(), QStringLiteral("Lisbon trip")) << intro
                        << sceneParagraph(S::checklist(true), QStringLiteral("Book the hotel"))
                        << sceneParagraph(S::checklist(false), QStringLiteral("Renew passports"))
                        << sceneParagraph(S::numbered(), QStringLiteral("Alfama walk"))
                        << sceneParagraph(S::numbered(), QStringLiteral("Tram 28"), 1)
                        << sceneParagraph(S::numbered(), QStringLiteral("Belém pastries"))
                        << sceneParagraph(S::bulleted(), QStringLiteral("Sunscreen"))
                        << sceneParagraph(S::body(), QStringLiteral("Pack light, walk a lot."), 0, true)
                        << sceneParagraph(S::body(), QStringLiteral("───"))
                        << sceneBlock(NoteAttachment::Kind::table, QStringLiteral("T-1"))
                        << sceneBlock(NoteAttachment::Kind::image, QStringLiteral("I-1"), QStringLiteral("Tiles of Porto"));
    return document;
}

// A missing modification date is a valid input and is passed on as such; the flags and the
// thumbnail are set by the caller afterwards.
NoteSummary sceneSummary(const QString& key, const QString& title, const QString& snippet, std::optional<QDateTime> modified)
{
    NoteSummary summary;
    summary.id = sceneNoteID(key);
    summary.title = title;
    summary.snippet = snippet;
    summary.modificationDate = std::move(modified);
    return summary;
}

// A note's preview image: sea under a sunset sky.
QString scenePreview(const QString& path)
{
    QImage image(72, 72, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 72);
    sky.setColorAt(0, QColor(0xF6, 0x9D, 0x3C));
    // The stops at 0.55 and 0.56 make the horizon. On 72 pixels they fall at about 39.6 and 40.3,
    // so the colour jumps from sky to sea within one pixel instead of blending.
    sky.setColorAt(0.55, QColor(0xF3, 0xC9, 0x7A));
    sky.setColorAt(0.56, QColor(0x2F, 0x6F, 0xA8));
    sky.setColorAt(1, QColor(0x1B, 0x3F, 0x6B));
    painter.fillRect(image.rect(), sky);
    // The painter has to be finished with the image before it is saved. The format follows from
    // the path's suffix, as none is given.
    painter.end();
    image.save(path);
    return path;
}

// The two tab models read different providers, a private mock for the list and the fixture's notes
// for the editor, but share one settings object. Everything the properties return is built in the
// constructor, so they can be CONSTANT.
class NotchNotesScenes : public QObject
{
    Q_OBJECT
    Q_PROPERTY(vantle::NotchNotesTabModel* listTab READ listTab CONSTANT FINAL)
    Q_PROPERTY(vantle::NotchNotesTabModel* editorTab READ editorTab CONSTANT FINAL)
    Q_PROPERTY(QString richNoteId READ richNoteId CONSTANT FINAL)
    Q_PROPERTY(QString lockedNoteId READ lockedNoteId CONSTANT FINAL)
    Q_PROPERTY(vantle::NotchPanelModel* composerPanel READ composerPanel CONSTANT FINAL)

public:
    // Keeps a reference to the fixture for changeElsewhere(), so the object must not be used after
    // the fixture is gone.
    NotchNotesScenes(SceneFixture& fixture, const QString& scene)
        : m_fixture(fixture)
    {
        const std::shared_ptr<FixedClock>& clock = fixture.clock();
        // The composer over a half-written draft.
        m_panel = std::make_unique<NotchPanelModel>(NotchTab::Notes);
        m_panel->setComposingNote(true);
        m_panel->setNoteDraftTitle(QStringLiteral("Packing list"));
        m_panel->setNoteDraftBody(QStringLiteral("Passport and tickets\nCharger, adapter\nSunscreen"));
        const QDateTime now = clock->now();
        // The settings file lies in a temporary folder, so the scene neither reads nor changes
        // real settings. The pinned choice is stored before the tab models are constructed over
        // these settings.
        m_defaults = std::make_unique<UserDefaults>(m_folder.filePath(QStringLiteral("notes.json")));
        if (scene == QLatin1String("notch-notes-pinned"))
            m_defaults->setString(QStringLiteral("notch.notesList"), QStringLiteral("pinned"));

        // The notes run from newest to oldest, at 20 minutes, 3 hours, one day and nine days
        // before the pinned moment, with the undated one last. Groceries and the trip are the
        // pinned pair.
        NoteSummary groceries = sceneSummary(
            QStringLiteral("p1"), QStringLiteral("Groceries"), QStringLiteral("Milk, eggs, bread, coffee"), now.addSecs(-20 * 60));
        groceries.isPinned = true;
        NoteSummary diary = sceneSummary(QStringLiteral("p2"), QStringLiteral("Diary"), QString(), now.addSecs(-3 * 3600));
        // The lock is stated twice, here on the summary and again in the set of ids given to the
        // mock below. Both have to name the same note.
        diary.isLocked = true;
        NoteSummary trip = sceneSummary(
            QStringLiteral("p3"), QStringLiteral("Lisbon trip"), QStringLiteral("Flights are booked; passports"), now.addDays(-1));
        trip.isPinned = true;
        // scenePreview() writes the image and returns its path, so the file is there before the
        // summary refers to it.
        trip.thumbnailURL = QUrl::fromLocalFile(scenePreview(m_folder.filePath(QStringLiteral("trip.png"))));
        NoteSummary ideas
            = sceneSummary(QStringLiteral("p4"), QStringLiteral("Ideas for the garden shed and the long weekend in the mountains"),
                QStringLiteral("A rain barrel"), now.addDays(-9));
        NoteSummary scrap
            = sceneSummary(QStringLiteral("p5"), QStringLiteral("Scrap"), QStringLiteral("No date on this one"), std::nullopt);
        // The summaries are copied into this list, so a flag set on one of them further down would
        // not reach the provider.
        const QList<MockNotesProvider::Note> notes { { groceries, {} }, { diary, {} }, { trip, {} }, { ideas, {} }, { scrap, {} } };
        // This mode belongs to the list's private mock alone. The editor's read-only scene sets
        // its own on the shared notes below.
        const NotesAccessMode mode = scene == QLatin1String("notch-notes-limited")
            ? NotesAccessMode::limited(NotesAccessMode::LimitedReason::noFullDiskAccess)
            : NotesAccessMode::full();
        m_listNotes = std::make_shared<MockNotesProvider>(
            QList<NoteAccount> {}, QList<NoteFolder> {}, notes, QSet<NotesObjectID> { diary.id }, mode, clock);
        m_listTab = std::make_unique<NotchNotesTabModel>(m_listNotes, *m_defaults, clock);
        // Awaited, so the list is already filled when QML first reads the model.
        test::await(m_listTab->load());

        // The editor reads through the scene services' notes.
        MockNotesProvider& shared = fixture.notes();
        if (scene == QLatin1String("notch-note-readonly"))
            shared.setAccessMode(NotesAccessMode::limited(NotesAccessMode::LimitedReason::noFullDiskAccess));
        const NoteDraft draft { everyBlockDocument(), std::nullopt };
        // The note is created before the editor tab loads, so that the tab's list includes it.
        // Only the string id is kept, and changeElsewhere() builds the full id from it again.
        m_richID = test::await(shared.createNote(draft)).appleScriptID;
        m_editorTab = std::make_unique<NotchNotesTabModel>(fixture.sharedNotes(), *m_defaults, clock);
        test::await(m_editorTab->load());
        // The locked note comes from whatever the shared notes hold. With several locked ones the
        // last wins, and with none the id stays empty.
        for (const NoteSummary& summary : m_editorTab->notes()) {
            if (summary.isLocked)
                m_lockedID = summary.id.appleScriptID;
        }
    }

    [[nodiscard]] NotchNotesTabModel* listTab() const { return m_listTab.get(); }
    [[nodiscard]] NotchNotesTabModel* editorTab() const { return m_editorTab.get(); }
    [[nodiscard]] QString richNoteId() const { return m_richID; }
    [[nodiscard]] QString lockedNoteId() const { return m_lockedID; }
    [[nodiscard]] NotchPanelModel* composerPanel() const { return m_panel.get(); }

    // The banner's state: an unsaved edit, then the same note changed in the
    // notes app a minute later, as the list learns it.
    Q_INVOKABLE void changeElsewhere(vantle::NotchNoteEditorController* editor)
    {
        if (!editor || editor->paragraphs().size() < 3)
            return;
        // The edit goes through the editor's session, whereas the replacement below goes straight
        // to the mock, so the two versions of the note really differ.
        editor->session()->toggleChecked(editor->paragraphs().at(3).id.toString(QUuid::WithoutBraces));
        // 60,000 milliseconds, one minute. This is the fixture's own clock, so everything else
        // that reads it moves along. It has to advance before the body is replaced, or both
        // changes would fall on the same instant.
        m_fixture.clock()->advance(60'000);
        NoteDocument changed = everyBlockDocument();
        // Only the intro's text is swapped; the rest is built anew from the same document.
        changed.paragraphs[1].runs = { NoteRun::plain(QStringLiteral("Changed on the phone.")) };
        test::await(m_fixture.notes().replaceBody(NotesObjectID { m_richID, std::nullopt, std::nullopt }, changed));
        test::await(m_editorTab->load());
    }

private:
    SceneFixture& m_fixture;
    // Members are destroyed from the last to the first, so the tab models go before the settings
    // they were given by reference, and the settings go before the folder that holds their file.
    // Keep this order.
    QTemporaryDir m_folder;
    std::unique_ptr<UserDefaults> m_defaults;
    std::shared_ptr<MockNotesProvider> m_listNotes;
    std::unique_ptr<NotchNotesTabModel> m_listTab;
    std::unique_ptr<NotchNotesTabModel> m_editorTab;
    QString m_richID;
    QString m_lockedID;
    std::unique_ptr<NotchPanelModel> m_panel;
};

// The prefix has no final "s" or dash on purpose: it takes in both the "notch-notes-" list scenes
// and the "notch-note-" editor scenes.
const SceneHookRegistration notchNotesRegistration([](SceneFixture& fixture, const QString& scene) {
    if (!scene.startsWith(QLatin1String("notch-note")))
        return;
    auto scenes = std::make_shared<NotchNotesScenes>(fixture, scene);
    qmlRegisterSingletonInstance("Vantle.Scenes.NotchNotes", 1, 0, "NotchNotesScenes", scenes.get());
    // Registering the instance does not take ownership, so the fixture has to hold it for as long
    // as QML may use it.
    fixture.keep(scenes);
});

} // namespace

} // namespace vantle

#include "NotchNotesScenes.moc"
