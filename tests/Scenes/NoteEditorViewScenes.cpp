// The note editor view scenes: a read-only note document with every block
// kind, a table grid with a selected row and a delete preview, the editor
// wide with its picture at full size, and its folder menu open.
#include "Actions/Action.h"
#include "FeatureUI/NoteEditor/NoteContentController.h"
#include "FeatureUI/NoteEditor/NoteDocumentText.h"
#include "SceneFixture.h"
#include "SceneHooks.h"

#include <QImage>
#include <QPainter>
#include <QQmlEngine>
#include <QTemporaryDir>

namespace vantle {

namespace {

using ViewStyle = NoteParagraph::Style;

NoteRun viewRun(const QString& text, bool bold = false, bool italic = false)
{
    NoteRun value = NoteRun::plain(text);
    value.bold = bold;
    value.italic = italic;
    return value;
}

// An attachment that is not pending gets an identifier made from its kind, so a note should hold
// at most one of each kind built this way. The table, PDF and audio attachments below keep to
// that; both images are pending and carry a file URL instead.
NoteRun viewAttachment(NoteAttachment::Kind kind, std::optional<QString> altText, bool pending = false)
{
    NoteAttachment attachment;
    attachment.kind = kind;
    attachment.typeUTI = QStringLiteral("public.data");
    attachment.altText = std::move(altText);
    if (pending)
        attachment.pending = NoteAttachment::Pending::file(QUrl(QStringLiteral("file:///home/me/Pictures/plan.png")));
    else
        attachment.identifier = QStringLiteral("V-%1").arg(int(kind));
    NoteRun value;
    value.attachment = attachment;
    return value;
}

NoteParagraph viewParagraph(ViewStyle style, QList<NoteRun> runs, qint64 indent = 0, bool quote = false)
{
    return NoteParagraph { style, indent, quote, std::move(runs) };
}

// Used both inside the read-only note and as the scene's table property, so the grid on its own
// and the grid within a document show the same cells.
NoteTable viewTable()
{
    return NoteTable({ { "Room", "Paint", "Cost" }, { "Kitchen", "Sage green", "42" }, { "Hall", "Chalk white, two coats", "35" } },
        std::nullopt, std::nullopt);
}

// The base of all the scenes here: shown as it is, stored in the model, or extended by
// editorNote(). The format popover scene finds its body paragraph at index 2, so nothing may be
// inserted before that one without changing the index there.
NoteDocument readOnlyNote()
{
    NoteRun link = NoteRun::plain(QStringLiteral("the paint chart"));
    link.link = QStringLiteral("https://example.org/paint");
    // A link with a file scheme next to the web link, so one paragraph holds both kinds.
    NoteRun fileLink = NoteRun::plain(QStringLiteral("a local file"));
    fileLink.link = QStringLiteral("file:///etc/hosts");
    NoteRun mark = NoteRun::plain(QStringLiteral("before Friday"));
    mark.emphasis = NoteEmphasis::orange;
    NoteRun tableRun = viewAttachment(NoteAttachment::Kind::table, std::nullopt);
    // Dereferencing the attachment is valid because viewAttachment() has just set it. The helper
    // has no parameter for a table, so the cells are added afterwards.
    tableRun.attachment->table = viewTable();
    // The numbered items are broken up on purpose of coverage: one at indent 0, one at indent 1,
    // then a bullet, then another at indent 0. The quote combines indent 2 with the quote flag and
    // an italic run.
    return NoteDocument { {
        viewParagraph(ViewStyle::title(), { viewRun("Renovation plan") }),
        viewParagraph(ViewStyle::heading(), { viewRun("Kitchen") }),
        viewParagraph(ViewStyle::body(),
            { viewRun("Order "), viewRun("two tins", true), viewRun(" "), mark, viewRun("; see "), link, viewRun(" and "), fileLink,
                viewRun(".") }),
        viewParagraph(ViewStyle::subheading(), { viewRun("Steps") }),
        viewParagraph(ViewStyle::numbered(), { viewRun("Sand the doors") }),
        viewParagraph(ViewStyle::numbered(), { viewRun("Prime both sides") }, 1),
        viewParagraph(ViewStyle::bulleted(), { viewRun("Leave them to dry overnight before the first coat goes on") }),
        viewParagraph(ViewStyle::numbered(), { viewRun("Paint") }),
        viewParagraph(ViewStyle::checklist(true), { viewRun("Book the skip") }),
        viewParagraph(ViewStyle::checklist(false), { viewRun("Call the electrician") }),
        viewParagraph(ViewStyle::body(), { viewRun("Measure twice, cut once.", false, true) }, 2, true),
        viewParagraph(ViewStyle::body(), { tableRun }),
        viewParagraph(ViewStyle::body(),
            { viewRun("Quote: "), viewAttachment(NoteAttachment::Kind::pdf, QStringLiteral("Quote.pdf")), viewRun(" "),
                viewAttachment(NoteAttachment::Kind::image, QStringLiteral("plan.png"), true) }),
    } };
}

// The editable note: the read-only one plus an image picked here and not yet
// saved, a divider and a file chip.
NoteDocument editorNote(const QString& picture, std::optional<NoteAttachment::ViewSize> size = NoteAttachment::ViewSize::small)
{
    // Starts from a fresh copy and only appends, so the indexes of the read-only paragraphs hold
    // here too.
    NoteDocument document = readOnlyNote();
    NoteRun image = viewAttachment(NoteAttachment::Kind::image, QStringLiteral("kitchen.png"), true);
    // Replaces the fixed file URL that viewAttachment() put in with the picture the scene has
    // really written to disk, so there is a file to load.
    image.attachment->pending = NoteAttachment::Pending::file(QUrl::fromLocalFile(picture));
    // An empty size is a choice of its own and differs from leaving the argument out: the wide
    // scene passes nullopt, the other callers get small.
    image.attachment->viewSize = size;
    document.paragraphs.append(viewParagraph(ViewStyle::body(), { image }));
    // Twelve U+2500 characters, a horizontal box drawing line, written as plain text in a body
    // paragraph.
    document.paragraphs.append(viewParagraph(ViewStyle::body(), { viewRun(QString(12, QChar(0x2500))) }));
    document.paragraphs.append(
        viewParagraph(ViewStyle::body(), { viewAttachment(NoteAttachment::Kind::audio, QStringLiteral("Voice memo.m4a")) }));
    document.paragraphs.append(viewParagraph(ViewStyle::body(), { viewRun("Last line") }));
    return document;
}

// A picture for the image block: a sky over a green field.
QString writeScenePicture(const QString& folder)
{
    // A new QImage has undefined pixels, so the fills must cover it all: 260 rows of sky and 140
    // of field make up the 400.
    QImage image(640, 400, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, 640, 260, QColor(0x7f, 0xb8, 0xe6));
    painter.fillRect(0, 260, 640, 140, QColor(0x5c, 0x9e, 0x4a));
    painter.setBrush(QColor(0xf5, 0xd0, 0x3b));
    painter.setPen(Qt::NoPen);
    // The ellipse is given by its centre and radii, so it is a circle from 455 to 545 across and
    // 45 to 135 down, well above the field at 260.
    painter.drawEllipse(QPoint(500, 90), 45, 45);
    // Painting has to be finished before the image is read for saving.
    painter.end();
    const QString path = folder + QStringLiteral("/kitchen.png");
    image.save(path);
    return path;
}

// The one note of the editor scenes, as stored.
class SceneNotesModel final : public NotesModelAccess
{
public:
    // Public so that the scene can fill it in directly; it must be complete before the controller
    // is given its note.
    NoteContent stored;

    // Ignores the ID and answers with a copy of the stored content. The coroutine never awaits
    // anything, so the content is ready as soon as the call returns.
    QCoro::Task<NoteContent> content(NotesObjectID) override { co_return stored; }
    QCoro::Task<void> reload() override { co_return; }
    [[nodiscard]] NotesAccessMode accessMode() const override { return NotesAccessMode::full(); }
    [[nodiscard]] QList<NoteFolder> folders() const override
    {
        // The same account ID as in the scene's note summary, whose folder ID matches f1 below.
        // Keep the strings in step, or the note belongs to a folder this list lacks.
        const NotesObjectID account { QStringLiteral("x-coredata://S/ICAccount/a1"), std::nullopt, std::nullopt };
        const auto folder = [&](const char* key, const char* name, NoteFolder::Kind kind) {
            return NoteFolder { NotesObjectID {
                                    QStringLiteral("x-coredata://S/ICFolder/") + QLatin1String(key), std::nullopt, std::nullopt },
                QString::fromUtf8(name), account, std::nullopt, kind };
        };
        return { folder("f1", "Notes", NoteFolder::Kind::regular), folder("f2", "Home Projects", NoteFolder::Kind::regular),
            folder("f3", "Recipes", NoteFolder::Kind::regular), folder("f4", "Recently Deleted", NoteFolder::Kind::recentlyDeleted) };
    }
    // Accepts the change and drops it, so pinning leaves the stored note as it was.
    QCoro::Task<void> setPinned(NotesObjectID, bool, AppServices&) override { co_return; }
};

NoteContentController::Writes sceneWrites()
{
    NoteContentController::Writes writes;
    writes.perform = [](Action) -> QCoro::Task<std::optional<ActionOutcome>> { co_return ActionOutcome {}; };
    writes.flushCloudSync = []() -> QCoro::Task<void> { co_return; };
    return writes;
}

class NoteViewScene : public QObject
{
    Q_OBJECT
    Q_PROPERTY(vantle::NoteContentController* controller READ controller CONSTANT FINAL)
    Q_PROPERTY(QVariant document READ document CONSTANT FINAL)
    Q_PROPERTY(QStringList hashtags READ hashtags CONSTANT FINAL)
    Q_PROPERTY(QVariant table READ table CONSTANT FINAL)

public:
    // The order of the steps counts: the model's content and the summary are filled in first, then
    // setNote() hands the note to the controller, and only then can a session be focused.
    explicit NoteViewScene(const QString& scene)
        : m_controller(sceneWrites(), m_model)
    {
        // Exact names, not prefixes. Names such as note-editor-locked, note-editor-deleted and the
        // toolbar and table scenes fall through to the read-only note and write no picture.
        if (scene == QLatin1String("note-editor") || scene == QLatin1String("note-editor-move-menu"))
            m_model.stored.document = editorNote(writeScenePicture(m_folder.path()));
        else if (scene == QLatin1String("note-editor-wide"))
            m_model.stored.document = editorNote(writeScenePicture(m_folder.path()), std::nullopt);
        else
            m_model.stored.document = readOnlyNote();
        // This scene has taken the last branch above, so its document is the plain read-only note
        // and only the source differs.
        if (scene == QLatin1String("note-editor-readonly"))
            m_model.stored.source = NoteContent::Source::appleScript;
        NoteSummary summary;
        summary.id.appleScriptID = QStringLiteral("x-coredata://S/ICNote/p7");
        summary.title = QStringLiteral("Renovation plan");
        summary.modificationDate = QDateTime(QDate(2026, 3, 14), QTime(9, 41));
        summary.isPinned = true;
        summary.isLocked = scene == QLatin1String("note-editor-locked");
        // Taken from the property's getter, so the summary and the hashtags QML reads directly
        // cannot drift apart.
        summary.hashtags = hashtags();
        summary.accountID = NotesObjectID { QStringLiteral("x-coredata://S/ICAccount/a1"), std::nullopt, std::nullopt };
        summary.folderID = NotesObjectID { QStringLiteral("x-coredata://S/ICFolder/f1"), std::nullopt, std::nullopt };
        // Deleted elsewhere: the banner says nothing will be saved.
        m_controller.setNote(summary, scene == QLatin1String("note-editor-deleted"));
        if (scene == QLatin1String("note-format-popover")) {
            // The caret in the body paragraph with half of the selection bold.
            NoteEditorSession& session = *m_controller.session();
            const QUuid body = session.paragraphs().at(2).id;
            session.onFocus(body);
            // A start and an end: "Order " fills 0 to 6 and the bold "two tins" begins at 6, so 2
            // to 10 takes four plain characters and four bold ones.
            session.onSelectionChange(body, { 2, 10 });
        }
    }

    [[nodiscard]] NoteContentController* controller() { return &m_controller; }
    // Built anew on each read and independent of the controller, so the document scenes show the
    // read-only note whatever the model stores.
    [[nodiscard]] QVariant document() const { return QVariant::fromValue(readOnlyNote()); }
    [[nodiscard]] QStringList hashtags() const { return { QStringLiteral("#home"), QStringLiteral("#diy") }; }
    [[nodiscard]] QVariant table() const { return QVariant::fromValue(viewTable()); }

private:
    // The declaration order matters. The controller is built from the model, so the model comes
    // first, and destruction runs backwards: controller, model, then the folder, which removes the
    // picture from disk.
    QTemporaryDir m_folder;
    SceneNotesModel m_model;
    NoteContentController m_controller;
};

const SceneHookRegistration noteEditorViewScenes([](SceneFixture& fixture, const QString& scene) {
    // The view scenes share one holder class, so five name prefixes lead here. A name that matches
    // none of them returns before any scene object is created.
    if (!scene.startsWith(QLatin1String("note-document")) && !scene.startsWith(QLatin1String("note-table"))
        && !scene.startsWith(QLatin1String("note-toolbar")) && !scene.startsWith(QLatin1String("note-editor"))
        && !scene.startsWith(QLatin1String("note-format")))
        return;
    auto holder = std::make_shared<NoteViewScene>(scene);
    qmlRegisterSingletonInstance("Vantle.Scenes", 1, 0, "NoteViewScene", holder.get());
    // Keeps the scene alive past this lambda, since the singleton registration above does not own
    // it.
    fixture.keep(holder);
});

} // namespace

} // namespace vantle

#include "NoteEditorViewScenes.moc"
