/*
 * Applies formatting and insertion commands to the focused paragraph and reports its format back
 * to the interface. The usual path is to take focusedIndex(), copy the session's paragraph list,
 * change the copy and hand it back through setParagraphs(). Without a focused paragraph most
 * commands do nothing, so chooseCommandParagraph() can be called first to pick one. Some commands
 * then call markEdited() to get the note saved, and several end in restoreFocus() to keep the
 * caret where it was.
 */
#include "FeatureUI/NoteEditor/NoteContentController.h"

#include "FeatureUI/NoteEditor/NoteBlocks.h"

#include <algorithm>

namespace vantle {

namespace T = NoteEditorTransform;

std::optional<qsizetype> NoteContentController::focusedIndex() const
{
    return m_session.focusedIndex();
}

bool NoteContentController::focusedIsChecklist() const
{
    const auto index = focusedIndex();
    return index && m_session.paragraphs().at(*index).style.isChecklist();
}

namespace {

// Blocks are skipped because text commands need a paragraph with editable text. A list of blocks,
// or an empty one, gives no index.
std::optional<qsizetype> firstTextParagraph(const T::Paragraphs& paragraphs)
{
    const auto found = std::find_if(paragraphs.begin(), paragraphs.end(), [](const NoteEditorParagraph& p) { return !p.isBlock(); });
    return found == paragraphs.end() ? std::nullopt : std::optional<qsizetype>(found - paragraphs.begin());
}

} // namespace

bool NoteContentController::hasCommandParagraph() const
{
    // Both optionals are tested for holding a value, so a paragraph at index 0 counts.
    return focusedIndex() || firstTextParagraph(m_session.paragraphs());
}

// Leaves an existing focus alone; otherwise reports the first text paragraph as focused, so that
// later calls to focusedIndex() can find it. When hasCommandParagraph() is false, nothing happens.
void NoteContentController::chooseCommandParagraph()
{
    if (focusedIndex())
        return;
    if (const auto first = firstTextParagraph(m_session.paragraphs()))
        m_session.onFocus(m_session.paragraphs().at(*first).id);
}

void NoteContentController::toggleChecklist()
{
    const auto index = focusedIndex();
    if (!index)
        return;
    T::Paragraphs paragraphs = m_session.paragraphs();
    paragraphs[*index] = T::togglingChecklist(paragraphs.at(*index));
    m_session.setParagraphs(paragraphs);
    restoreFocus();
}

void NoteContentController::toggleCheckedItem()
{
    const auto index = focusedIndex();
    if (!index)
        return;
    T::Paragraphs paragraphs = m_session.paragraphs();
    NoteEditorParagraph& paragraph = paragraphs[*index];
    // Other styles pass through unchanged, yet the list is still set and the note still marked as
    // edited.
    if (paragraph.style.isChecklist())
        paragraph.style = NoteParagraph::Style::checklist(!paragraph.style.checked);
    m_session.setParagraphs(paragraphs);
    markEdited();
}

void NoteContentController::insertTable()
{
    const auto index = focusedIndex();
    if (!index)
        return;
    T::Paragraphs paragraphs = m_session.paragraphs();
    // Starts as two rows of two empty cells. The paragraph is kept in a local because its ID is
    // needed again after the insert, to put the focus in the first cell.
    const NoteEditorParagraph table
        = T::tableParagraph(NoteTable({ { QString(), QString() }, { QString(), QString() } }, std::nullopt, std::nullopt));
    paragraphs.insert(*index + 1, table);
    m_session.setParagraphs(paragraphs);
    m_session.requestTableFocus(table.id, 0, 0);
}

// Places a divider below the focused paragraph and moves the caret to the start of the paragraph
// after it, adding an empty body paragraph when no suitable one follows.
void NoteContentController::insertDivider()
{
    const auto index = focusedIndex();
    if (!index)
        return;
    T::Paragraphs paragraphs = m_session.paragraphs();
    const qsizetype at = *index + 1;
    paragraphs.insert(at, T::dividerParagraph());
    const qsizetype next = at + 1;
    // At the end of the note there is nothing to land on. With three paragraphs and the last one
    // focused, the divider goes to index 3, next is 4 and the size is now 4, so a paragraph is
    // added at 4.
    bool needsParagraph = next >= paragraphs.size();
    if (!needsParagraph) {
        const NoteEditorParagraph& following = paragraphs.at(next);
        using Kind = NoteParagraph::Style::Kind;
        // Divider-like runs count as a divider only in these plain text styles; a list or
        // checklist item with the same runs is treated as text that can hold the caret.
        const bool textStyle = following.style.kind == Kind::title || following.style.kind == Kind::heading
            || following.style.kind == Kind::subheading || following.style.kind == Kind::body || following.style.kind == Kind::monospaced;
        // Decided before the insert below, since inserting into the list can invalidate the
        // reference to the following paragraph.
        needsParagraph = following.isAttachmentOnly() || (textStyle && NoteParagraph::isDivider(following.runs));
    }
    if (needsParagraph)
        paragraphs.insert(next, NoteEditorParagraph(QUuid::createUuid(), NoteParagraph::Style::body(), 0, false, {}));
    m_session.setParagraphs(paragraphs, NoteEditorPosition { next, 0 });
}

namespace {

// An unknown name gives no value, which makes setParagraphStyle() leave the note untouched. The
// names must match those popoverStyleName() returns, or the interface could not send back a style
// it was shown.
std::optional<NoteParagraph::Style> popoverStyleNamed(const QString& name)
{
    using S = NoteParagraph::Style;
    static const QList<std::pair<QString, S>> styles {
        { QStringLiteral("title"), S::title() },
        { QStringLiteral("heading"), S::heading() },
        { QStringLiteral("subheading"), S::subheading() },
        { QStringLiteral("body"), S::body() },
        { QStringLiteral("monospaced"), S::monospaced() },
        { QStringLiteral("bulleted"), S::bulleted() },
        { QStringLiteral("dashed"), S::dashed() },
        { QStringLiteral("numbered"), S::numbered() },
        { QStringLiteral("checklist"), S::checklist(false) },
    };
    for (const auto& [key, style] : styles)
        if (key == name)
            return style;
    return std::nullopt;
}

// Reverse of popoverStyleNamed(), except that a checklist loses its checked state. Body shares the
// final return, which also catches a kind outside the listed ones.
QString popoverStyleName(NoteParagraph::Style style)
{
    using K = NoteParagraph::Style::Kind;
    switch (style.kind) {
    case K::title:
        return QStringLiteral("title");
    case K::heading:
        return QStringLiteral("heading");
    case K::subheading:
        return QStringLiteral("subheading");
    case K::body:
        break;
    case K::monospaced:
        return QStringLiteral("monospaced");
    case K::bulleted:
        return QStringLiteral("bulleted");
    case K::dashed:
        return QStringLiteral("dashed");
    case K::numbered:
        return QStringLiteral("numbered");
    case K::checklist:
        return QStringLiteral("checklist");
    }
    return QStringLiteral("body");
}

// Maps a name to a member pointer of NoteRun, so toggleInline() needs one path for all four
// styles.
std::optional<T::StyleField> inlineFieldNamed(const QString& name)
{
    if (name == QLatin1String("bold"))
        return &NoteRun::bold;
    if (name == QLatin1String("italic"))
        return &NoteRun::italic;
    if (name == QLatin1String("underline"))
        return &NoteRun::underline;
    if (name == QLatin1String("strikethrough"))
        return &NoteRun::strikethrough;
    return std::nullopt;
}

} // namespace

void NoteContentController::setStyle(const QString& style)
{
    setParagraphStyle(style);
}

void NoteContentController::setParagraphStyle(const QString& style)
{
    const auto index = focusedIndex();
    const std::optional<NoteParagraph::Style> wanted = popoverStyleNamed(style);
    if (!index || !wanted)
        return;
    T::Paragraphs paragraphs = m_session.paragraphs();
    paragraphs[*index] = T::togglingStyle(paragraphs.at(*index), *wanted);
    m_session.setParagraphs(paragraphs);
    markEdited();
    restoreFocus();
}

void NoteContentController::toggleBlockQuote()
{
    const auto index = focusedIndex();
    if (!index)
        return;
    T::Paragraphs paragraphs = m_session.paragraphs();
    paragraphs[*index] = T::togglingBlockQuote(paragraphs.at(*index));
    m_session.setParagraphs(paragraphs);
    restoreFocus();
}

void NoteContentController::toggleInline(const QString& name)
{
    const std::optional<T::StyleField> field = inlineFieldNamed(name);
    if (!field || !focusedIndex())
        return;
    // The note is marked only when the session reports that the toggle took effect; focus is
    // restored in both cases.
    if (m_session.toggleInlineStyle(*field))
        markEdited();
    restoreFocus();
}

void NoteContentController::setHighlight(int emphasis)
{
    const auto index = focusedIndex();
    if (!index)
        return;
    // A number outside purple to blue leaves this empty, and the empty value is what gets applied
    // over the range in place of a colour.
    std::optional<NoteEmphasis> value;
    if (emphasis >= int(NoteEmphasis::purple) && emphasis <= int(NoteEmphasis::blue))
        value = NoteEmphasis(emphasis);
    const T::UnitRange range = m_session.effectiveRange(*index);
    T::Paragraphs paragraphs = m_session.paragraphs();
    paragraphs[*index].runs = T::applyingInlineStyle(paragraphs.at(*index).runs, range, T::settingEmphasis(value));
    m_session.setParagraphs(paragraphs);
    markEdited();
    restoreFocus();
}

void NoteContentController::markEdited()
{
    // A command that changed nothing (bold over an empty paragraph, the
    // check command on body text) still leaves the note to be saved.
    if (!m_isDirty) {
        m_isDirty = true;
        ++m_editGeneration;
        emit stateChanged();
    }
    scheduleQuietSave();
}

// With nothing focused the map holds only "available" set to false, so readers must check that key
// before the others.
QVariantMap NoteContentController::format() const
{
    const auto index = focusedIndex();
    if (!index)
        return { { QStringLiteral("available"), false } };
    const NoteEditorParagraph& paragraph = m_session.paragraphs().at(*index);
    const T::UnitRange range = m_session.effectiveRange(*index);
    // Stays -1 unless a single colour is on for the range; the loop stops at the first match. It
    // relies on the emphasis values running without gaps from purple to blue.
    int highlight = -1;
    for (int e = int(NoteEmphasis::purple); e <= int(NoteEmphasis::blue); ++e) {
        const NoteEmphasis emphasis = NoteEmphasis(e);
        if (T::isStyleOn(paragraph.runs, range, [emphasis](const NoteRun& run) { return run.emphasis == emphasis; })) {
            highlight = e;
            break;
        }
    }
    return {
        { QStringLiteral("available"), true },
        { QStringLiteral("bold"), T::isStyleOn(paragraph.runs, range, T::fieldIsOn(&NoteRun::bold)) },
        { QStringLiteral("italic"), T::isStyleOn(paragraph.runs, range, T::fieldIsOn(&NoteRun::italic)) },
        { QStringLiteral("underline"), T::isStyleOn(paragraph.runs, range, T::fieldIsOn(&NoteRun::underline)) },
        { QStringLiteral("strikethrough"), T::isStyleOn(paragraph.runs, range, T::fieldIsOn(&NoteRun::strikethrough)) },
        { QStringLiteral("highlight"), highlight },
        { QStringLiteral("style"), popoverStyleName(paragraph.style) },
        { QStringLiteral("blockQuote"), paragraph.isBlockQuote },
    };
}

void NoteContentController::restoreFocus()
{
    const auto index = focusedIndex();
    // An active session selection is left alone, because focusing one paragraph could disturb it.
    if (!index || m_session.selection()->isActive())
        return;
    m_session.focus(m_session.paragraphs().at(*index).id, m_session.selectedRange());
}

void NoteContentController::insertFileAttachment(const QUrl& url)
{
    if (!url.isLocalFile())
        return;
    const auto [kind, identifier] = NoteBlocks::typeOfFile(url);
    T::Paragraphs paragraphs = m_session.paragraphs();
    const auto index = focusedIndex();
    // Goes below the focused paragraph, or to the end when none is focused: in a list of five,
    // focus at 1 inserts at 2 and no focus inserts at 5.
    paragraphs.insert(index ? *index + 1 : paragraphs.size(), T::fileParagraph(url, kind, identifier));
    m_session.setParagraphs(paragraphs);
}

} // namespace vantle
