/*
 * Checks how the editor's session and toolbar change paragraphs, move the caret and mark the note
 * dirty. Most tests are tables: a note is written in a text shorthand, parsed into a document,
 * opened in a new fixture, acted on, and described back into the shorthand for comparison. The
 * caret is read from the session's pending focus request, not from a view. The remaining tests
 * cover undo, focus request tokens, selection commits and the row model.
 */
#include "FeatureUI/Notch/Notes/NotchNoteEditorController.h"
#include "NotchNoteEditorFixture.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <functional>

namespace vantle {
namespace {

using namespace notchnotes;
namespace T = NoteEditorTransform;
using Style = NoteParagraph::Style;
using Controller = NotchNoteEditorController;

// "style[:x][>indent][q]|text": the shorthand the tables write paragraphs in;
// attachments read "[kind]" and "---" is a divider line.
NoteParagraph parse(const QString& spec)
{
    // Only the first bar splits, so the text itself may contain more.
    const qsizetype bar = spec.indexOf(QLatin1Char('|'));
    QString head = spec.left(bar);
    const QString text = spec.mid(bar + 1);
    NoteParagraph paragraph;
    // Suffixes come off from the right, so the order in a spec is fixed: checked mark, indent,
    // quote. "checklist>1q" loses the q, then gives indent 1, then leaves "checklist";
    // "checklist:x>2" gives indent 2 before ":x" is seen.
    if (head.endsWith(QLatin1Char('q'))) {
        paragraph.isBlockQuote = true;
        head.chop(1);
    }
    if (const qsizetype gt = head.indexOf(QLatin1Char('>')); gt >= 0) {
        paragraph.indent = head.mid(gt + 1).toInt();
        head = head.left(gt);
    }
    const bool checked = head.endsWith(QStringLiteral(":x"));
    if (checked)
        head.chop(2);
    static const QHash<QString, Style> styles {
        { "title", Style::title() },
        { "heading", Style::heading() },
        { "body", Style::body() },
        { "bulleted", Style::bulleted() },
        { "dashed", Style::dashed() },
        { "numbered", Style::numbered() },
        { "checklist", Style::checklist(false) },
    };
    // An unlisted name silently becomes body. That includes "subheading" and "mono", which
    // describe can print but this table does not read.
    paragraph.style = styles.value(head, Style::body());
    if (paragraph.style.isChecklist())
        paragraph.style.checked = checked;
    if (text == QLatin1String("[image]") || text == QLatin1String("[table]") || text == QLatin1String("[audio]")) {
        NoteAttachment attachment;
        attachment.kind = text == QLatin1String("[image]") ? NoteAttachment::Kind::image
            : text == QLatin1String("[table]")             ? NoteAttachment::Kind::table
                                                           : NoteAttachment::Kind::audio;
        // A new identifier each time, so two attachments in one note never share one.
        attachment.identifier = QUuid::createUuid().toString(QUuid::WithoutBraces);
        attachment.typeUTI = QStringLiteral("public.data");
        if (attachment.kind == NoteAttachment::Kind::table)
            attachment.table = NoteTable {};
        NoteRun run;
        run.attachment = attachment;
        paragraph.runs = { run };
    } else if (text == QLatin1String("---")) {
        // The divider is stored as three line characters and describe prints the stored text.
        // Specs therefore say "---" while expected results say "body|───".
        paragraph.runs = { NoteRun::plain(QStringLiteral("───")) };
    } else {
        paragraph.runs = { NoteRun::plain(text) };
    }
    return paragraph;
}

// The way back from parse, for comparing results as text. Run texts are joined, so inline styles
// and run boundaries do not show; tests of bold or italic must look at the runs.
QString describe(const NoteEditorParagraph& paragraph)
{
    static const QHash<Style::Kind, QString> names {
        { Style::Kind::title, "title" },
        { Style::Kind::heading, "heading" },
        { Style::Kind::subheading, "subheading" },
        { Style::Kind::body, "body" },
        { Style::Kind::monospaced, "mono" },
        { Style::Kind::bulleted, "bulleted" },
        { Style::Kind::dashed, "dashed" },
        { Style::Kind::numbered, "numbered" },
        { Style::Kind::checklist, "checklist" },
    };
    // A paragraph holding just an attachment prints its kind alone, without style, indent or
    // quote. Kinds other than image and table all print as "[audio]".
    if (paragraph.isAttachmentOnly()) {
        const NoteAttachment::Kind kind = paragraph.runs.front().attachment->kind;
        return kind == NoteAttachment::Kind::image ? "[image]" : kind == NoteAttachment::Kind::table ? "[table]" : "[audio]";
    }
    QString result = names.value(paragraph.style.kind);
    if (paragraph.style.isChecklist() && paragraph.style.checked)
        result += QStringLiteral(":x");
    if (paragraph.indent > 0)
        result += QStringLiteral(">%1").arg(paragraph.indent);
    if (paragraph.isBlockQuote)
        result += QLatin1Char('q');
    result += QLatin1Char('|');
    for (const NoteRun& run : paragraph.runs)
        result += run.text;
    return result;
}

NoteDocument documentFrom(const QStringList& specs)
{
    NoteDocument document;
    for (const QString& spec : specs)
        document.paragraphs.append(parse(spec));
    return document;
}

QStringList described(const Controller& editor)
{
    QStringList result;
    for (const NoteEditorParagraph& paragraph : editor.paragraphs())
        result.append(describe(paragraph));
    return result;
}

// Where the last focus request put the caret: paragraph index and offset.
std::optional<std::pair<qsizetype, qint64>> caret(Controller& editor)
{
    // No pending request gives nullopt, which the tables use for "the action asked for no caret
    // move".
    const auto& request = editor.session()->pendingFocusRequest();
    if (!request)
        return std::nullopt;
    for (qsizetype i = 0; i < editor.paragraphs().size(); ++i) {
        if (editor.paragraphs().at(i).id == request->paragraphID)
            return std::pair { i, request->range.lower };
    }
    // The request names a paragraph that is not in the list. Index -1 makes the comparison fail
    // visibly, where nullopt would look like no request at all.
    return std::pair { qsizetype(-1), request->range.lower };
}

using Caret = std::optional<std::pair<qsizetype, qint64>>;

// One row of the key table: the note before, the action, and what must hold after it. The name is
// more than a label, because the checks after the loop's action pick their expectations by its
// first word.
struct KeyCase {
    const char* name;
    QStringList before;
    std::function<bool(Controller&)> act;
    // Compared with what act returns: whether the session handled the key itself.
    bool consumed;
    QStringList after;
    Caret caretAt;
};

Caret at(qsizetype paragraph, qint64 offset)
{
    return std::pair { paragraph, offset };
}

TEST(NotchNoteEditorKeys, ParagraphOperations)
{
    // These helpers return callables that capture their numbers by value, since they run later,
    // once the case's editor exists.
    const auto ret = [](qsizetype p, qint64 o) { return [p, o](Controller& e) { return e.session()->handleReturn(p, o); }; };
    // Presses repeatedly and returns the result of the last press only. The three quote rows use
    // it to stop after one, two and three presses on the same note.
    const auto back = [](qsizetype p, int times = 1) {
        return [p, times](Controller& e) {
            bool consumed = false;
            for (int i = 0; i < times; ++i)
                consumed = e.session()->handleBackspace(p);
            return consumed;
        };
    };
    const auto del = [](qsizetype p) { return [p](Controller& e) { return e.session()->handleDeleteForward(p); }; };
    const auto move = [](qsizetype p, int d) { return [p, d](Controller& e) { return e.session()->moveFocus(p, d); }; };
    // Caret offsets count from the start of the paragraph, including a typed letter prefix. Return
    // after "a. one" makes "b. " with the caret at 3, behind the prefix, and Return at 0 before
    // "a. text" also lands at 3. A merge puts the caret at the join: "Top" plus "Item" gives
    // "TopItem" with offset 3, the length of the upper text.
    const QList<KeyCase> cases {
        { "Return mid-heading", { "heading|Hello" }, ret(0, 3), true, { "heading|Hel", "body|lo" }, at(1, 0) },
        { "Return at 0 of a bullet", { "bulleted|Item" }, ret(0, 0), true, { "bulleted|", "bulleted|Item" }, at(1, 0) },
        { "Return at 0 before a lettered prefix", { "body|a. text" }, ret(0, 0), true, { "body|", "body|a. text" }, at(1, 3) },
        { "Return after a checked item", { "checklist:x|Done" }, ret(0, 4), true, { "checklist:x|Done", "checklist|" }, at(1, 0) },
        { "Return in an empty list item leaves the list", { "body|x", "numbered>2|" }, ret(1, 0), true, { "body|x", "body|" },
            std::nullopt },
        { "Return continues a lettered list", { "body|a. one" }, ret(0, 6), true, { "body|a. one", "body|b. " }, at(1, 3) },
        { "Return on a bare prefix clears it", { "body|b. " }, ret(0, 3), true, { "body|" }, std::nullopt },
        { "Return after z ends the lettering", { "body|z. end" }, ret(0, 6), true, { "body|z. end", "body|" }, at(1, 0) },
        { "Return inside the prefix", { "body|a. one" }, ret(0, 1), true, { "body|a", "body|. one" }, at(1, 0) },
        { "Backspace drops the quote first", { "body|Top", "checklist>1q|Item" }, back(1), true, { "body|Top", "checklist>1|Item" },
            std::nullopt },
        { "then the list style and indent", { "body|Top", "checklist>1q|Item" }, back(1, 2), true, { "body|Top", "body|Item" },
            std::nullopt },
        { "then merges at the join", { "body|Top", "checklist>1q|Item" }, back(1, 3), true, { "body|TopItem" }, at(0, 3) },
        { "Backspace after a chip removes it", { "[image]", "body|Text" }, back(1), true, { "body|Text" }, std::nullopt },
        { "Backspace after a divider removes it", { "body|---", "body|Text" }, back(1), true, { "body|Text" }, std::nullopt },
        { "Backspace at the very start", { "body|First" }, back(0), false, { "body|First" }, std::nullopt },
        { "Delete at the end of the last", { "body|Last" }, del(0), false, { "body|Last" }, std::nullopt },
        { "Delete before a table", { "body|One", "[table]", "body|Two" }, del(0), true, { "body|One", "body|Two" }, std::nullopt },
        { "Delete joins and drops the style", { "body|One", "heading|Two" }, del(0), true, { "body|OneTwo" }, at(0, 3) },
        { "Up from the first", { "body|One" }, move(0, -1), false, { "body|One" }, std::nullopt },
        { "Down from the last", { "body|One" }, move(0, 1), false, { "body|One" }, std::nullopt },
        { "Up skips chips to the end of the text", { "body|Text", "[image]", "[table]", "body|Below" }, move(3, -1), true,
            { "body|Text", "[image]", "[table]", "body|Below" }, at(0, 4) },
        { "Up with only chips above", { "[image]", "[audio]", "body|Below" }, move(2, -1), false, { "[image]", "[audio]", "body|Below" },
            std::nullopt },
        { "Down lands at the start", { "body|One", "body|---", "body|Two" }, move(0, 1), true, { "body|One", "body|───", "body|Two" },
            at(2, 0) },
        { "Shift-Tab at indent 0", { "body|One" },
            [](Controller& e) {
                // The second argument chooses the direction: true moves out, false moves in. The
                // case returns true itself because the call's outcome is judged by the paragraphs
                // and the dirty flag.
                e.session()->indent(0, true);
                return true;
            },
            true, { "body|One" }, std::nullopt },
        { "Tab", { "bulleted|One" },
            [](Controller& e) {
                e.session()->indent(0, false);
                return true;
            },
            true, { "bulleted>1|One" }, std::nullopt },
        { "typed dash makes a dashed item", { "body|x" },
            [](Controller& e) {
                // The two typed characters "- " turn into the style and leave the text, so the
                // caret goes to 0 in front of "x".
                e.session()->setRuns({ NoteRun::plain(QStringLiteral("- x")) }, 0);
                return true;
            },
            true, { "dashed|x" }, at(0, 0) },
        { "typed dash in a quote is text", { "bodyq|x" },
            [](Controller& e) {
                e.session()->setRuns({ NoteRun::plain(QStringLiteral("- x")) }, 0);
                return true;
            },
            true, { "bodyq|- x" }, std::nullopt },
        { "three pasted lines", { "body|Hello" },
            [](Controller& e) {
                // The range 2 to 2 is a bare caret, so nothing is replaced. "Hello" splits into
                // "He" and "llo"; the first line joins the front, the last line joins the rest,
                // and the caret follows the pasted "C" at offset 1 of paragraph 2.
                e.session()->insertLines(QStringLiteral("A\nB\nC"), 0, { 2, 2 });
                return true;
            },
            true, { "body|HeA", "body|B", "body|Cllo" }, at(2, 1) },
        { "a stale position changes nothing", { "body|One" }, ret(5, 0), false, { "body|One" }, std::nullopt },
    };
    for (const KeyCase& c : cases) {
        // A new fixture per case, so no focus request, undo step or dirty flag carries over from
        // the one before.
        NotchEditorFixture f(documentFrom(c.before));
        f.open(1);
        // Taken before the action, to compare with the first paragraph afterwards.
        const QUuid firstID = f.editor->paragraphs().front().id;
        const bool consumed = c.act(*f.editor);
        EXPECT_EQ(consumed, c.consumed) << c.name;
        EXPECT_EQ(described(*f.editor), c.after) << c.name;
        EXPECT_EQ(caret(*f.editor), c.caretAt) << c.name;
        // A Shift+Tab at level 0 changes nothing, so it leaves nothing to save either.
        const bool changedNothing = !c.consumed || QLatin1String(c.name).startsWith(QLatin1String("Up"))
            || QLatin1String(c.name).startsWith(QLatin1String("Down")) || QLatin1String(c.name) == QLatin1String("Shift-Tab at indent 0");
        // Rows whose names start with "Up" or "Down" move only the caret and must leave the note
        // clean. Renaming a row, or giving an editing row such a name, changes what is expected
        // here.
        EXPECT_EQ(f.editor->isDirty(), !changedNothing) << c.name;
        if (c.consumed && QLatin1String(c.name).startsWith(QLatin1String("Return"))) {
            // Holds even for Return at offset 0: the emptied upper paragraph keeps the id,
            // although the text moves to the lower one.
            EXPECT_EQ(f.editor->paragraphs().front().id, firstID) << c.name << ": the split paragraph keeps its id";
        }
    }
}

TEST(NotchNoteEditorKeys, EachChangeIsOneUndoStepAndUndoPlacesTheCaret)
{
    NotchEditorFixture f(documentFrom({ "body|One", "body|Two" }));
    f.open(1);
    NoteEditorSession& session = *f.editor->session();
    // Offset 3 is the end of "One", so the split adds an empty paragraph and makes three. A single
    // undo must bring back two.
    session.handleReturn(0, 3);
    ASSERT_EQ(f.editor->paragraphs().size(), 3);
    ASSERT_TRUE(session.history()->undo());
    EXPECT_EQ(described(*f.editor), (QStringList { "body|One", "body|Two" }));
    // Undo is a change like any other: the note stays dirty even though its text is as it was
    // loaded.
    EXPECT_TRUE(f.editor->isDirty());

    // A position the snapshot lacks moves no caret.
    session.focus(f.editor->paragraphs().at(1).id, { 1, 1 });
    const auto focused = session.focusedParagraphID();
    // The snapshot has two paragraphs, so position 7 matches none of them and the focus set just
    // before has to stay.
    session.history()->restore(f.editor->paragraphs(), NoteEditorPosition { 7, 0 });
    EXPECT_EQ(session.focusedParagraphID(), focused);
}

TEST(NotchNoteEditorKeys, FocusEndOfNote)
{
    struct Case {
        const char* name;
        QStringList before;
        QStringList after;
        Caret caretAt;
        bool dirty;
    };
    // An attachment or a divider offers no place to type, so a body paragraph is added after it
    // and the note becomes dirty; an empty note gets its first paragraph the same way. A last
    // paragraph that takes text is reused, even an empty list item, and the note stays clean. In
    // "Hello" the caret goes to 5, the text's length.
    const QList<Case> cases {
        { "empty note", {}, { "body|" }, at(0, 0), true },
        { "ends in an image", { "body|x", "[image]" }, { "body|x", "[image]", "body|" }, at(2, 0), true },
        { "ends in a divider", { "body|---" }, { "body|───", "body|" }, at(1, 0), true },
        { "ends in an empty list item", { "checklist|" }, { "checklist|" }, at(0, 0), false },
        { "ends in text", { "body|Hello" }, { "body|Hello" }, at(0, 5), false },
    };
    for (const Case& c : cases) {
        NotchEditorFixture f(documentFrom(c.before));
        f.open(1);
        f.editor->focusEndOfNote();
        EXPECT_EQ(described(*f.editor), c.after) << c.name;
        EXPECT_EQ(caret(*f.editor), c.caretAt) << c.name;
        EXPECT_EQ(f.editor->isDirty(), c.dirty) << c.name;
    }
}

TEST(NotchNoteEditorKeys, FocusRequestsCarryTokens)
{
    NotchEditorFixture f(documentFrom({ "body|One" }));
    f.open(1);
    NoteEditorSession& session = *f.editor->session();
    const QUuid id = f.editor->paragraphs().front().id;
    session.focus(id, { 1, 1 });
    // Copied out now, because the next focus call replaces the request and its token.
    const QUuid first = session.pendingFocusRequest()->token;
    ASSERT_TRUE(session.focusRequest(id).has_value()); // the row's view applies it
    // Read again before its report (the row updated by typed keys): the
    // caret the keys moved stays where they put it.
    EXPECT_FALSE(session.focusRequest(id).has_value());
    session.focus(id, { 1, 1 });
    EXPECT_NE(session.pendingFocusRequest()->token, first);
    // The second request has not been read by a row yet, so this report can only belong to the
    // first and must not clear the newer one.
    session.onFocusRequestHandled(id); // the late report of the first request
    EXPECT_TRUE(session.pendingFocusRequest().has_value());
    // Reading the request and then reporting it is the order that clears it.
    ASSERT_TRUE(session.focusRequest(id).has_value());
    session.onFocusRequestHandled(id);
    EXPECT_FALSE(session.pendingFocusRequest().has_value());
    EXPECT_FALSE(session.focusRequest(QUuid::createUuid()).has_value()) << "another row gets no request";

    // Selection reports count only from the focused paragraph.
    session.onSelectionChange(QUuid::createUuid(), { 0, 2 });
    // The report came from an unknown paragraph, so the range is still the one given to focus.
    EXPECT_EQ(session.selectedRange(), (T::UnitRange { 1, 1 }));
}

TEST(NotchNoteEditorToolbar, InlineAndParagraphToggles)
{
    struct Case {
        const char* name;
        QStringList before;
        T::UnitRange selection;
        std::function<void(Controller&)> act;
        QStringList after;
    };
    // Builds an action that presses one inline button, once by default. The style name is kept as
    // a pointer, so pass a string literal.
    const auto press = [](const char* style, int times = 1) {
        return [style, times](Controller& e) {
            for (int i = 0; i < times; ++i)
                e.toggleInlineNamed(QLatin1String(style));
        };
    };
    // Changing from one list kind to another keeps the indent: a checked item at level 2 becomes a
    // bullet at level 2. Turning a list off gives plain body at level 0, whatever the level was.
    // The title pressed twice ends as body, since the style it had before the list is not brought
    // back.
    const QList<Case> cases {
        { "Bulleted on a checklist item", { "checklist:x>2|Do" }, {}, [](Controller& e) { e.toggleBulleted(); }, { "bulleted>2|Do" } },
        { "Checklist on a bullet", { "bulleted>1|Do" }, {}, [](Controller& e) { e.toggleChecklist(); }, { "checklist>1|Do" } },
        { "Bulleted off", { "bulleted>3|Do" }, {}, [](Controller& e) { e.toggleBulleted(); }, { "body|Do" } },
        { "Checklist off", { "checklist:x>1|Do" }, {}, [](Controller& e) { e.toggleChecklist(); }, { "body|Do" } },
        { "Bulleted on a title, twice", { "title|T" }, {},
            [](Controller& e) {
                e.toggleBulleted();
                e.toggleBulleted();
            },
            { "body|T" } },
        { "Checklist on a numbered item", { "numbered|N" }, {}, [](Controller& e) { e.toggleChecklist(); }, { "checklist|N" } },
    };
    for (const Case& c : cases) {
        NotchEditorFixture f(documentFrom(c.before));
        f.open(1);
        // The toolbar acts on the focused paragraph, so without this call the action would change
        // nothing.
        f.editor->session()->focus(f.editor->paragraphs().front().id, c.selection);
        c.act(*f.editor);
        EXPECT_EQ(described(*f.editor), c.after) << c.name;
        EXPECT_TRUE(f.editor->isDirty()) << c.name;
    }

    // Caret only: the whole paragraph, on then off.
    NotchEditorFixture f(documentFrom({ "body|Hello" }));
    f.open(1);
    f.editor->session()->focus(f.editor->paragraphs().front().id, { 2, 2 });
    press("bold")(*f.editor);
    EXPECT_TRUE(f.editor->paragraphs().front().runs.front().bold);
    EXPECT_TRUE(f.editor->boldOn());
    press("bold")(*f.editor);
    EXPECT_FALSE(f.editor->paragraphs().front().runs.front().bold);

    // A partly bold selection: all bold, then plain.
    f.editor->session()->focus(f.editor->paragraphs().front().id, { 0, 2 });
    // Only the first of the two selected characters is made bold. A mixed selection counts as off,
    // so the first press makes both bold and the second clears them.
    QList<NoteRun> runs = T::applyingInlineStyle(f.editor->paragraphs().front().runs, { 0, 1 }, T::settingField(&NoteRun::bold, true));
    f.editor->session()->setRuns(runs, 0);
    press("bold")(*f.editor);
    EXPECT_TRUE(T::isStyleOn(f.editor->paragraphs().front().runs, { 0, 2 }, T::fieldIsOn(&NoteRun::bold)));
    press("bold")(*f.editor);
    EXPECT_FALSE(T::isStyleOn(f.editor->paragraphs().front().runs, { 0, 1 }, T::fieldIsOn(&NoteRun::bold)));
}

TEST(NotchNoteEditorToolbar, NoFocusDisablesEverythingAndEmptyParagraphsShowOff)
{
    NotchEditorFixture f(documentFrom({ "body|Hello", "body|" }));
    f.open(1);
    // Opening a note focuses no paragraph, so the toolbar starts out disabled and the three
    // toggles below must have no effect.
    EXPECT_FALSE(f.editor->toolbarEnabled());
    f.editor->toggleInlineNamed(QStringLiteral("bold"));
    f.editor->toggleBulleted();
    f.editor->toggleChecklist();
    EXPECT_FALSE(f.editor->isDirty());
    EXPECT_FALSE(f.editor->boldOn() || f.editor->bulletedOn() || f.editor->checklistOn());

    f.editor->session()->focus(f.editor->paragraphs().at(1).id, { 0, 0 });
    EXPECT_TRUE(f.editor->toolbarEnabled());
    EXPECT_EQ(f.editor->session()->effectiveRange(1), (T::UnitRange { 0, 0 }));
    // Enabled does not mean on: an empty paragraph has no styled characters, so the buttons are
    // usable but show off.
    EXPECT_FALSE(f.editor->boldOn() || f.editor->italicOn() || f.editor->underlineOn() || f.editor->strikethroughOn());

    // A selection past the end is cut at the length; in an empty paragraph it stays within 0...1.
    f.editor->session()->focus(f.editor->paragraphs().at(0).id, { 3, 40 });
    // "Hello" has 5 units, so 3 to 40 becomes 3 to 5.
    EXPECT_EQ(f.editor->session()->effectiveRange(0), (T::UnitRange { 3, 5 }));
    f.editor->session()->focus(f.editor->paragraphs().at(1).id, { 0, 4 });
    // The upper bound is 1, not 0, although the paragraph has no text: 0 to 4 becomes 0 to 1.
    EXPECT_EQ(f.editor->session()->effectiveRange(1), (T::UnitRange { 0, 1 }));
}

TEST(NotchNoteEditorToolbar, SelectionCommitsAreAdoptedAsEdits)
{
    // A selection across paragraphs hands its result back through commit.
    NotchEditorFixture f(documentFrom({ "body|One", "body|Two" }));
    f.open(1);
    // A copy, so the editor does not see the italic run until commit passes the whole list back.
    T::Paragraphs next = f.editor->paragraphs();
    next[1].runs = T::applyingInlineStyle(next.at(1).runs, { 0, 2 }, T::settingField(&NoteRun::italic, true));
    // The caret is given by paragraph id, not index; the check below finds it again as paragraph
    // 1, offset 2.
    f.editor->session()->selection()->commit(next, NoteTextSelection::Position { next.at(1).id, 2 });
    EXPECT_EQ(f.editor->paragraphs(), next);
    EXPECT_TRUE(f.editor->isDirty());
    EXPECT_EQ(caret(*f.editor), at(1, 2));
    // One live wake means that a save is waiting, so a commit takes the same path to saving as
    // typed text.
    EXPECT_EQ(f.wakes->live(), 1) << "the change reaches the save debounce";
    EXPECT_TRUE(f.editor->session()->history()->canUndo());
}

TEST(NotchNoteEditorRows, RowsCarryNumbersChipsAndDividers)
{
    // The checks below use row numbers, so a new paragraph belongs at the end, or the indexes have
    // to move with it.
    NotchEditorFixture f(documentFrom({ "numbered|a", "numbered>1|b", "bulleted|c", "numbered|d", "dashed|e", "[image]", "[table]",
        "[audio]", "body|---", "bulleted|---", "checklist:x|f" }));
    f.open(1);
    NoteEditorSession& session = *f.editor->session();
    // Watches the model's signals while it lives, so the toggle further down is checked for
    // consistency as well. Problems are logged as warnings.
    QAbstractItemModelTester tester(session.rows(), QAbstractItemModelTester::FailureReportingMode::Warning);
    KeyedListModel* rows = session.rows();
    // Finds the role by name and reads the model anew on each call, so the same expression shows
    // the state before and after an edit.
    const auto value = [&](int row, const char* role) { return rows->data(rows->index(row), rows->role(QLatin1String(role))); };
    ASSERT_EQ(rows->rowCount(), 11);
    EXPECT_EQ(value(0, "number").toInt(), 1);
    // The count runs on across levels: "a" is 1 and the indented "b" is 2. The bullet in row 2
    // then ends the run, so "d" starts again at 1.
    EXPECT_EQ(value(1, "number").toInt(), 2) << "an indent does not break the count";
    EXPECT_EQ(value(3, "number").toInt(), 1) << "a bullet between restarts the count";
    EXPECT_EQ(value(5, "blockLabel").toString(), "Image");
    EXPECT_EQ(value(5, "symbol").toString(), "photo");
    EXPECT_EQ(value(6, "blockLabel").toString(), "Table");
    EXPECT_EQ(value(6, "symbol").toString(), "tablecells");
    EXPECT_EQ(value(7, "symbol").toString(), NoteRunRendering::symbol(NoteAttachment::Kind::audio));
    EXPECT_EQ(value(8, "kind").toString(), "divider");
    EXPECT_EQ(value(9, "kind").toString(), "text") << "a list item is never a divider";
    EXPECT_TRUE(value(10, "checked").toBool());

    // Editing one paragraph keeps every other row in place.
    const QPersistentModelIndex kept(rows->index(2));
    // Addressed by paragraph id as text, taken from the row itself, not by row number.
    session.toggleChecked(value(10, "paragraphId").toString());
    EXPECT_FALSE(value(10, "checked").toBool());
    EXPECT_TRUE(f.editor->isDirty());
    EXPECT_EQ(kept.row(), 2);
}

} // namespace
} // namespace vantle
