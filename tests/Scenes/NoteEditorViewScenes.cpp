// The note editor view scenes: a read-only note document with every block
// kind and a table grid with a selected row and a delete preview.
#include "Actions/Action.h"
#include "FeatureUI/NoteEditor/NoteContentController.h"
#include "FeatureUI/NoteEditor/NoteDocumentText.h"
#include "SceneFixture.h"
#include "SceneHooks.h"

#include <QQmlEngine>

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

NoteTable viewTable()
{
    return NoteTable({ { "Room", "Paint", "Cost" }, { "Kitchen", "Sage green", "42" }, { "Hall", "Chalk white, two coats", "35" } },
        std::nullopt, std::nullopt);
}

NoteDocument readOnlyNote()
{
    NoteRun link = NoteRun::plain(QStringLiteral("the paint chart"));
    link.link = QStringLiteral("https://example.org/paint");
    NoteRun fileLink = NoteRun::plain(QStringLiteral("a local file"));
    fileLink.link = QStringLiteral("file:///etc/hosts");
    NoteRun mark = NoteRun::plain(QStringLiteral("before Friday"));
    mark.emphasis = NoteEmphasis::orange;
    NoteRun tableRun = viewAttachment(NoteAttachment::Kind::table, std::nullopt);
    tableRun.attachment->table = viewTable();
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

// The one note of the editor scenes, as stored.
class SceneNotesModel final : public NotesModelAccess
{
public:
    NoteContent stored;

    QCoro::Task<NoteContent> content(NotesObjectID) override { co_return stored; }
    QCoro::Task<void> reload() override { co_return; }
    [[nodiscard]] NotesAccessMode accessMode() const override { return NotesAccessMode::full(); }
    [[nodiscard]] QList<NoteFolder> folders() const override { return {}; }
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
    explicit NoteViewScene(const QString& scene)
        : m_controller(sceneWrites(), m_model)
    {
        m_model.stored.document = readOnlyNote();
        if (scene == QLatin1String("note-editor-readonly"))
            m_model.stored.source = NoteContent::Source::appleScript;
        NoteSummary summary;
        summary.id.appleScriptID = QStringLiteral("x-coredata://S/ICNote/p7");
        summary.title = QStringLiteral("Renovation plan");
        summary.isLocked = scene == QLatin1String("note-editor-locked");
        summary.hashtags = hashtags();
        m_controller.setNote(summary);
    }

    [[nodiscard]] NoteContentController* controller() { return &m_controller; }
    [[nodiscard]] QVariant document() const { return QVariant::fromValue(readOnlyNote()); }
    [[nodiscard]] QStringList hashtags() const { return { QStringLiteral("#home"), QStringLiteral("#diy") }; }
    [[nodiscard]] QVariant table() const { return QVariant::fromValue(viewTable()); }

private:
    SceneNotesModel m_model;
    NoteContentController m_controller;
};

const SceneHookRegistration registration([](SceneFixture& fixture, const QString& scene) {
    if (!scene.startsWith(QLatin1String("note-document")) && !scene.startsWith(QLatin1String("note-table"))
        && !scene.startsWith(QLatin1String("note-toolbar")) && !scene.startsWith(QLatin1String("note-editor")))
        return;
    auto holder = std::make_shared<NoteViewScene>(scene);
    qmlRegisterSingletonInstance("Vantle.Scenes", 1, 0, "NoteViewScene", holder.get());
    fixture.keep(holder);
});

} // namespace

} // namespace vantle

#include "NoteEditorViewScenes.moc"
