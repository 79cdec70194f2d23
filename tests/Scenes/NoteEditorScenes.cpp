// The note paragraphs scenes: one session over a note that shows every
// paragraph style, the inline flags, a link, the five highlights and
// attachment chips, and the same note with a selection across paragraphs.
#include "FeatureUI/NoteEditor/NoteEditorSession.h"
#include "SceneFixture.h"
#include "SceneHooks.h"

#include <QQmlEngine>
#include <QTimer>

namespace vantle {

namespace {

using Style = NoteParagraph::Style;

// The flags are positional in the order bold, italic, underline, strike, so a call that wants a
// later one spells out the earlier ones: run("struck", false, false, false, true) sets
// strikethrough alone.
NoteRun run(const QString& text, bool bold = false, bool italic = false, bool underline = false, bool strike = false)
{
    NoteRun value = NoteRun::plain(text);
    value.bold = bold;
    value.italic = italic;
    value.underline = underline;
    value.strikethrough = strike;
    return value;
}

NoteRun highlighted(const QString& text, NoteEmphasis emphasis)
{
    NoteRun value = NoteRun::plain(text);
    value.emphasis = emphasis;
    return value;
}

// Builds a run that carries an attachment and sets no text of its own. Either the pending file or
// the identifier is filled in, not both.
NoteRun chip(NoteAttachment::Kind kind, std::optional<QString> altText, bool pending)
{
    NoteAttachment attachment;
    attachment.kind = kind;
    attachment.typeUTI = QStringLiteral("public.data");
    attachment.altText = std::move(altText);
    // The identifier is derived from the kind alone, so two chips of one kind that are not pending
    // would share it. The sample has one such chip, the hashtag, and its table names its
    // identifier "T1" by hand.
    if (pending)
        attachment.pending = NoteAttachment::Pending::file(QUrl(QStringLiteral("file:///home/me/Budget.pdf")));
    else
        attachment.identifier = QStringLiteral("A-%1").arg(int(kind));
    NoteRun value;
    value.attachment = attachment;
    return value;
}

NoteParagraph paragraph(Style style, QList<NoteRun> runs, qint64 indent = 0, bool quote = false)
{
    return NoteParagraph { style, indent, quote, std::move(runs) };
}

// The order of the paragraphs is part of the contract with NoteScene::prepare(), which picks them
// by index. Counting from zero, 3 is the line with the inline flags, 4 the highlights and 5 the
// line with the two chips. Add new paragraphs after those, or adjust the indexes there.
NoteDocument sampleNote()
{
    NoteRun link = NoteRun::plain(QStringLiteral("the project page"));
    link.link = QStringLiteral("https://example.org/vantle");
    NoteAttachment table;
    table.kind = NoteAttachment::Kind::table;
    table.typeUTI = QStringLiteral("com.apple.notes.table");
    table.identifier = QStringLiteral("T1");
    table.table = NoteTable({ { "Item", "Cost" }, { "Paint", "42" } }, std::nullopt, std::nullopt);
    NoteRun tableRun;
    tableRun.attachment = table;
    // The divider is an ordinary body paragraph whose only run is the divider text, and the table
    // is a body paragraph whose only run is an attachment. The last paragraph holds one empty run,
    // which covers an empty line.
    return NoteDocument { {
        paragraph(Style::title(), { run("Renovation plan") }),
        paragraph(Style::heading(), { run("Kitchen") }),
        paragraph(Style::subheading(), { run("Before the weekend") }),
        paragraph(Style::body(),
            { run("Some "), run("bold", true), run(", "), run("italic", false, true), run(", "), run("underlined", false, false, true),
                run(" and "), run("struck", false, false, false, true), run(" words; see "), link, run(".") }),
        paragraph(Style::body(),
            { highlighted("purple", NoteEmphasis::purple), run(" "), highlighted("pink", NoteEmphasis::pink), run(" "),
                highlighted("orange", NoteEmphasis::orange), run(" "), highlighted("mint", NoteEmphasis::mint), run(" "),
                highlighted("blue", NoteEmphasis::blue) }),
        paragraph(Style::body(),
            { run("Tagged "), chip(NoteAttachment::Kind::hashtag, QStringLiteral("#home"), false), run(" with the quote "),
                chip(NoteAttachment::Kind::pdf, QStringLiteral("Budget.pdf"), true), run(" attached") }),
        paragraph(Style::monospaced(), { run("measure twice, cut once") }),
        paragraph(Style::bulleted(), { run("Sand the cabinet doors") }),
        paragraph(Style::bulleted(), { run("Prime both sides and leave them to dry overnight before painting") }, 1),
        paragraph(Style::numbered(), { run("Pick the colour") }),
        paragraph(Style::numbered(), { run("Order the paint") }),
        paragraph(Style::checklist(true), { run("Book the skip") }),
        paragraph(Style::checklist(false), { run("Call the electrician") }),
        paragraph(Style::body(), { run("Measure the wall before ordering anything.") }, 0, true),
        paragraph(Style::body(), { tableRun }),
        paragraph(Style::body(), { run(NoteParagraph::dividerText()) }),
        paragraph(Style::body(), { run("") }),
    } };
}

// Owns the session by value, so the pointer QML reads through the constant property stays the same
// and is valid as long as the scene object lives.
class NoteScene : public QObject
{
    Q_OBJECT
    Q_PROPERTY(vantle::NoteEditorSession* session READ session CONSTANT FINAL)

public:
    explicit NoteScene(bool withSelection)
        : m_withSelection(withSelection)
    {
        // Opened in the constructor so the paragraphs are there before QML first reads the
        // session.
        m_session.open(sampleNote());
    }

    [[nodiscard]] NoteEditorSession* session() { return &m_session; }

    // Once the views exist: a selection from inside the body text into the highlights' line.
    Q_INVOKABLE void prepare()
    {
        if (!m_withSelection)
            return;
        const auto& paragraphs = m_session.paragraphs();
        // Equal offsets make this a caret at 24. Counting the characters of the runs, "underlined"
        // starts at 19, so the caret sits after "under".
        m_session.requestFocus(paragraphs.at(3).id, { 24, 24 });
        // Emitted on the session's behalf. Direct connections to the signal run before the next
        // line, so they finish before the selection is made.
        emit m_session.paragraphsChanged();
        // Runs from the caret position to offset 6 of paragraph 5, just after "Tagged". The
        // highlights in paragraph 4 lie wholly inside it.
        m_session.selection()->select({ paragraphs.at(3).id, 24 }, { paragraphs.at(5).id, 6 }, false);
    }

private:
    NoteEditorSession m_session;
    bool m_withSelection = false;
};

const SceneHookRegistration noteEditorScenes([](SceneFixture& fixture, const QString& scene) {
    // A prefix test, so each name that starts this way gets the sample note, while only the exact
    // selection name makes prepare() do anything.
    if (!scene.startsWith(QLatin1String("note-paragraphs")))
        return;
    auto holder = std::make_shared<NoteScene>(scene == QLatin1String("note-paragraphs-selection"));
    qmlRegisterSingletonInstance("Vantle.Scenes", 1, 0, "NoteScene", holder.get());
    // The QML registration takes a bare pointer and no ownership. Without this shared reference
    // the scene would be destroyed when the lambda returns, and QML would be left with a dangling
    // pointer.
    fixture.keep(holder);
});

} // namespace

} // namespace vantle

#include "NoteEditorScenes.moc"
