/*
 * Holds the open note as a list of paragraphs and turns keys, pastes and view events into edits of
 * it. An edit changes a copy of m_paragraphs and hands it to setParagraphs(), which may ask for a
 * caret and then calls adopt() to store the list, record it, refresh the rows and emit the
 * signals. Undo, redo and edits over a selection of several paragraphs come back along the same
 * path through callbacks set in the constructor. Focus is a pending request that a paragraph's
 * view collects by id and acknowledges; table focus is a separate pending value, and setting one
 * clears the other.
 */
#include "FeatureUI/NoteEditor/NoteEditorSession.h"

#include "FeatureUI/NoteEditor/NoteBlocks.h"
#include "FeatureUI/NoteEditor/NoteRunRendering.h"
#include "FeatureUI/NoteEditor/NoteTableGrid.h"
#include "Platform/Paths.h"
#include "Theming/Theme.h"

#include <QFileInfo>
#include <QSaveFile>

#include <QVariantMap>

#include <algorithm>
#include <limits>

namespace vantle {

namespace T = NoteEditorTransform;

NoteEditorSession::NoteEditorSession(QObject* parent)
    : NoteEditorSession(Options {}, parent)
{ }

// The role names given to m_rows are the keys makeRow() fills, so a new role has to be added in
// both places.
NoteEditorSession::NoteEditorSession(Options options, QObject* parent)
    : NoteParagraphHost(parent)
    , m_options(options)
    , m_rows({ QStringLiteral("paragraphId"), QStringLiteral("paragraphStyle"), QStringLiteral("checked"), QStringLiteral("indent"),
          QStringLiteral("quote"), QStringLiteral("number"), QStringLiteral("block"), QStringLiteral("divider"),
          QStringLiteral("blockLabel"), QStringLiteral("isTable"), QStringLiteral("kind"), QStringLiteral("symbol"),
          QStringLiteral("imageSource"), QStringLiteral("imageSize"), QStringLiteral("imageCaption"), QStringLiteral("altText"),
          QStringLiteral("digits") })
{
    connect(Theme::instance(), &Theme::tokensChanged, this, &NoteParagraphHost::lookChanged);
    m_history.paragraphs = [this] { return m_paragraphs; };
    // A restored snapshot goes through adopt() like an edit and is recorded again there; the
    // history expects that report and drops it, so undo does not become a step of its own.
    m_history.restore = [this](const T::Paragraphs& snapshot, std::optional<NoteEditorPosition> caret) { setParagraphs(snapshot, caret); };
    m_selection.paragraphs = [this] { return m_paragraphs; };
    // The caret is requested before adopt(), because the paragraphsChanged that adopt() emits is
    // when views look for a pending request.
    m_selection.commit = [this](const T::Paragraphs& paragraphs, std::optional<NoteTextSelection::Position> caret) {
        if (caret)
            requestFocus(caret->paragraphID, { caret->offset, caret->offset });
        adopt(paragraphs);
    };
    // The stored document is offered along with the live list, since an attachment cut after
    // opening is no longer in the live paragraphs.
    m_selection.sameNoteAttachments = [this] {
        QList<NoteDocument> documents;
        if (m_stored)
            documents.append(*m_stored);
        return T::attachmentIndex(documents, m_paragraphs);
    };
}

void NoteEditorSession::open(const NoteDocument& document)
{
    // Emitted before anything changes, so a listener still finds the previous note's paragraphs
    // and can read them through document().
    emit opening();
    m_selection.clear();
    const T::Paragraphs old = m_paragraphs;
    m_paragraphs = T::makeParagraphs(document);
    if (m_paragraphs.isEmpty() && m_options.emptyNoteGetsParagraph)
        m_paragraphs.append(NoteEditorParagraph(QUuid::createUuid(), NoteParagraph::Style::body(), 0, false, {}));
    m_stored = document;
    m_history.reset(m_paragraphs);
    // reset() makes the history expect the opened list as its next report. This call delivers it
    // at once, so opening leaves nothing to undo and the expectation does not linger until the
    // first real edit.
    m_history.record(old, m_paragraphs, now());
    m_focused = QUuid();
    m_focusRequest.reset();
    // Tokens handed out for the previous note must not be matched against acknowledgements that
    // belong to this one.
    m_handedTokens.clear();
    m_tableFocus = QVariant();
    m_selected = {};
    // Opening bypasses adopt() on purpose: that would set m_changed and emit edited() for a note
    // nobody has touched yet.
    m_changed = false;
    refreshRows();
    emit paragraphsChanged();
}

// Built from the live paragraphs, so it includes edits made since open(); m_stored plays no part.
NoteDocument NoteEditorSession::document() const
{
    return T::makeDocument(m_paragraphs);
}

qsizetype NoteEditorSession::indexOf(const QUuid& id) const
{
    // Every view asks after every edit: the index of the last row refresh
    // answers when it still holds, a scan otherwise.
    if (const auto found = m_indexes.constFind(id);
        found != m_indexes.constEnd() && *found < m_paragraphs.size() && m_paragraphs.at(*found).id == id)
        return *found;
    // The scan also covers the moment between replacing m_paragraphs and refreshing m_indexes.
    // Where an id occurs twice the scan gives the first place, and -1 means the id is not in the
    // note.
    for (qsizetype i = 0; i < m_paragraphs.size(); ++i)
        if (m_paragraphs.at(i).id == id)
            return i;
    return -1;
}

void NoteEditorSession::setParagraphs(const T::Paragraphs& paragraphs, std::optional<NoteEditorPosition> caret)
{
    // A position the new list does not hold places no caret.
    if (caret && caret->paragraph >= 0 && caret->paragraph < paragraphs.size())
        requestFocus(paragraphs.at(caret->paragraph).id, { caret->offset, caret->offset });
    // With no caret given, the focused paragraph, its selection and a pending request stay as they
    // were, which is what typing needs.
    adopt(paragraphs);
}

// The one place where an edit takes effect. The rows are refreshed before paragraphsChanged goes
// out, so that listeners asking for rows or indexes get those of the new list.
void NoteEditorSession::adopt(const T::Paragraphs& paragraphs)
{
    const T::Paragraphs old = m_paragraphs;
    m_paragraphs = paragraphs;
    // Set even when the new list equals the old one; the argument of edited() below tells whether
    // the content really differs.
    m_changed = true;
    m_history.record(old, m_paragraphs, now());
    refreshRows();
    emit paragraphsChanged();
    emit edited(!(old == m_paragraphs));
}

// Emits nothing itself: focus() or adopt() must follow with paragraphsChanged for the views to
// notice.
void NoteEditorSession::requestFocus(const QUuid& id, T::UnitRange range)
{
    // One kind of focus is pending at a time.
    m_tableFocus = QVariant();
    m_focused = id;
    m_selected = range;
    // The fresh token tells two requests for the same paragraph and range apart, so asking again
    // after the first was handled works as a new request.
    m_focusRequest = FocusRequest { QUuid::createUuid(), id, range };
}

// For caret moves that change no text: nothing is recorded in the history and the rows stay as
// they are.
void NoteEditorSession::focus(const QUuid& id, T::UnitRange range)
{
    requestFocus(id, range);
    emit paragraphsChanged();
}

QVariant NoteEditorSession::table(const QString& id) const
{
    const qsizetype index = indexOf(QUuid(id));
    // An unknown id and a paragraph that is not a table both give an invalid QVariant.
    if (index < 0)
        return {};
    const std::optional<NoteTable> value = m_paragraphs.at(index).table();
    return value ? QVariant::fromValue(*value) : QVariant();
}

void NoteEditorSession::setTable(const QString& id, const QVariant& table)
{
    const qsizetype index = indexOf(QUuid(id));
    if (index < 0 || !table.canConvert<NoteTable>())
        return;
    T::Paragraphs paragraphs = m_paragraphs;
    paragraphs[index].setTable(table.value<NoteTable>());
    // Catches two cases: an unchanged table, and a paragraph that is no table, whose setTable()
    // ignored the write. Neither becomes an edit.
    if (paragraphs == m_paragraphs)
        return;
    setParagraphs(paragraphs);
}

void NoteEditorSession::removeParagraph(const QString& id)
{
    const qsizetype index = indexOf(QUuid(id));
    if (index < 0)
        return;
    // Working on a copy matters here, because the predicate below reads the id from the untouched
    // member list while removeIf() shifts the copy's elements.
    T::Paragraphs paragraphs = m_paragraphs;
    // Every paragraph of that id goes; focus and selection stay as they are.
    paragraphs.removeIf([&](const NoteEditorParagraph& paragraph) { return paragraph.id == m_paragraphs.at(index).id; });
    // A note always keeps one paragraph to type into.
    if (paragraphs.isEmpty())
        paragraphs.append(NoteEditorParagraph(QUuid::createUuid(), NoteParagraph::Style::body(), 0, false, {}));
    setParagraphs(paragraphs);
}

namespace {

QString rowImageSizeName(std::optional<NoteAttachment::ViewSize> size)
{
    // An image without a stored size counts as large.
    switch (size.value_or(NoteAttachment::ViewSize::large)) {
    case NoteAttachment::ViewSize::small:
        return QStringLiteral("small");
    case NoteAttachment::ViewSize::medium:
        return QStringLiteral("medium");
    case NoteAttachment::ViewSize::large:
        break;
    }
    return QStringLiteral("large");
}

// The row kind: the first that applies of table, image, chip, divider, text.
QString rowKindOf(const NoteEditorParagraph& paragraph)
{
    // Tables and images are attachment-only paragraphs as well, so both tests have to come before
    // the chip test, which would otherwise claim them.
    if (paragraph.table())
        return QStringLiteral("table");
    if (paragraph.image())
        return QStringLiteral("image");
    if (paragraph.isAttachmentOnly())
        return QStringLiteral("chip");
    if (paragraph.isDivider())
        return QStringLiteral("divider");
    return QStringLiteral("text");
}

// What a block says where it shows as a chip: a table is a "Table", an image
// its alternative text or "Image", any other attachment its chip label.
QString blockLabelOf(const NoteEditorParagraph& paragraph, const NoteAttachment& attachment)
{
    if (paragraph.table())
        return QStringLiteral("Table");
    // An empty alternative text is treated like a missing one, so the label is not blank.
    if (const auto image = paragraph.image())
        return image->altText && !image->altText->isEmpty() ? *image->altText : QStringLiteral("Image");
    return chipLabel(attachment);
}

} // namespace

// A number of 0 stands for a paragraph without a list number. `digits` is the width of the note's
// largest number and is the same for every row of one refresh.
KeyedListModel::Row NoteEditorSession::makeRow(const NoteEditorParagraph& paragraph, int number, int digits)
{
    const QString id = paragraph.id.toString(QUuid::WithoutBraces);
    const std::optional<NoteAttachment> attachment
        = paragraph.isAttachmentOnly() ? paragraph.runs.front().attachment : std::optional<NoteAttachment>();
    const std::optional<QUrl> source = attachment ? NoteBlocks::imageSource(*attachment) : std::nullopt;
    // An attachment that is pending and has no identifier yet shows its chip label as a caption.
    const bool captioned = attachment && attachment->pending && !attachment->identifier;
    // The indent is clamped before it is narrowed from 64 bits to int: -3 becomes 0 and 5000
    // becomes 1000, so a huge stored value cannot wrap around.
    return { id,
        {
            { QStringLiteral("paragraphId"), id },
            { QStringLiteral("paragraphStyle"), int(paragraph.style.kind) },
            { QStringLiteral("checked"), paragraph.style.checked },
            { QStringLiteral("indent"), int(std::clamp<qint64>(paragraph.indent, 0, 1000)) },
            { QStringLiteral("quote"), paragraph.isBlockQuote },
            { QStringLiteral("number"), number },
            { QStringLiteral("block"), paragraph.isBlock() },
            { QStringLiteral("divider"), paragraph.isDivider() },
            { QStringLiteral("blockLabel"), attachment ? blockLabelOf(paragraph, *attachment) : QString() },
            { QStringLiteral("isTable"), paragraph.table().has_value() },
            { QStringLiteral("kind"), rowKindOf(paragraph) },
            { QStringLiteral("symbol"), attachment ? NoteRunRendering::chipSymbol(*attachment) : QString() },
            { QStringLiteral("imageSource"), source ? *source : QUrl() },
            { QStringLiteral("imageSize"), rowImageSizeName(paragraph.imageViewSize()) },
            { QStringLiteral("imageCaption"), captioned ? chipLabel(*attachment) : QString() },
            { QStringLiteral("altText"), attachment && attachment->altText ? *attachment->altText : QString() },
            { QStringLiteral("digits"), digits },
        } };
}

// Returns true when no row had to change. On false the caller must do the full rebuild; nothing
// has been modified by then.
bool NoteEditorSession::refreshChangedRowsInPlace(const QList<std::optional<int>>& numbers, int digits)
{
    // Typing changes one paragraph's runs and none of the list's order: when
    // every paragraph sits where the last refresh put it and every changed
    // one still makes the row it had, the rows and the indexes stand as they
    // are, and a keystroke costs no diff of the whole note.
    if (m_paragraphs.size() != m_indexes.size())
        return false;
    // Changed paragraphs are collected first and written to the cache after the loop, so an early
    // false leaves the cache as the full rebuild expects it.
    QList<NoteEditorParagraph> changed;
    for (qsizetype i = 0; i < m_paragraphs.size(); ++i) {
        const NoteEditorParagraph& paragraph = m_paragraphs.at(i);
        // An id the index does not know gives -1, which equals no position, so a new paragraph
        // ends the shortcut just as a moved one does.
        if (m_indexes.value(paragraph.id, -1) != i)
            return false;
        const auto cached = m_rowCache.constFind(paragraph.id);
        if (cached == m_rowCache.constEnd() || cached->number != numbers.at(i).value_or(0) || cached->digits != digits)
            return false;
        if (cached->paragraph == paragraph)
            continue;
        // The paragraph differs, but its row may not: typing in a body paragraph alters runs the
        // row does not carry, while ticking a checklist item alters `checked` and fails here.
        if (!(makeRow(paragraph, cached->number, digits) == cached->row))
            return false;
        changed.append(paragraph);
    }
    // Without this the cache would keep the older runs, and later refreshes would build the row
    // again for a paragraph that had not changed since.
    for (const NoteEditorParagraph& paragraph : std::as_const(changed))
        m_rowCache[paragraph.id].paragraph = paragraph;
    return true;
}

void NoteEditorSession::refreshRows()
{
    const QList<std::optional<int>> numbers = T::numbers(m_paragraphs);
    // Starts at 1 so that a note without numbered paragraphs still gets a width of one digit.
    int largest = 1;
    for (const std::optional<int>& number : numbers)
        largest = std::max(largest, number.value_or(1));
    // With numbers 1 to 9 this is 1; a tenth item makes it 2. Since each row carries the width,
    // that step rebuilds all the rows, not just the new one.
    const int digits = int(QString::number(largest).size());
    if (refreshChangedRowsInPlace(numbers, digits))
        return;
    QList<KeyedListModel::Row> rows;
    // A new cache is filled rather than the old one updated, so entries of removed paragraphs drop
    // out when it replaces m_rowCache.
    QHash<QUuid, CachedRow> cache;
    cache.reserve(m_paragraphs.size());
    m_indexes.clear();
    m_indexes.reserve(m_paragraphs.size());
    for (qsizetype i = 0; i < m_paragraphs.size(); ++i) {
        const NoteEditorParagraph& paragraph = m_paragraphs.at(i);
        m_indexes.insert(paragraph.id, i);
        const int number = numbers.at(i).value_or(0);
        // An unchanged paragraph (its runs still the shared list) keeps its row.
        if (const auto cached = m_rowCache.constFind(paragraph.id);
            cached != m_rowCache.constEnd() && cached->number == number && cached->digits == digits && cached->paragraph == paragraph) {
            rows.append(cached->row);
            cache.insert(paragraph.id, *cached);
            continue;
        }
        rows.append(makeRow(paragraph, number, digits));
        cache.insert(paragraph.id, CachedRow { paragraph, number, digits, rows.last() });
    }
    m_rowCache = std::move(cache);
    m_rows.setRows(rows);
}

void NoteEditorSession::setImageSize(const QString& id, const QString& size)
{
    const qsizetype index = indexOf(QUuid::fromString(id));
    if (index < 0 || !m_paragraphs.at(index).image())
        return;
    // A name other than small or medium means large.
    NoteAttachment::ViewSize wanted = NoteAttachment::ViewSize::large;
    if (size == QLatin1String("small"))
        wanted = NoteAttachment::ViewSize::small;
    else if (size == QLatin1String("medium"))
        wanted = NoteAttachment::ViewSize::medium;
    T::Paragraphs next = m_paragraphs;
    next[index].setImageViewSize(wanted);
    setParagraphs(next);
}

std::optional<QUuid> NoteEditorSession::focusedParagraphID() const
{
    return m_focused.isNull() ? std::nullopt : std::optional<QUuid>(m_focused);
}

std::optional<qsizetype> NoteEditorSession::focusedIndex() const
{
    if (m_focused.isNull())
        return std::nullopt;
    // The focused paragraph may have been removed, as removeParagraph() leaves m_focused alone;
    // the id then finds no index and counts as no focus.
    const qsizetype index = indexOf(m_focused);
    return index < 0 ? std::nullopt : std::optional<qsizetype>(index);
}

bool NoteEditorSession::toggleInlineStyle(T::StyleField field)
{
    // A selection that spans paragraphs decides, and commits itself.
    if (m_selection.toggleInlineStyle(field))
        return true;
    const auto index = focusedIndex();
    if (!index)
        return false;
    // With a bare caret this is the whole paragraph: a caret at 4 in ten units of text toggles the
    // style over 0 to 10.
    const T::UnitRange range = effectiveRange(*index);
    T::Paragraphs next = m_paragraphs;
    // The current state over the range decides the direction, so the same command switches the
    // style on and, used again, off.
    const bool on = T::isStyleOn(next.at(*index).runs, range, T::fieldIsOn(field));
    next[*index].runs = T::applyingInlineStyle(next.at(*index).runs, range, T::settingField(field, !on));
    setParagraphs(next);
    return true;
}

T::UnitRange NoteEditorSession::effectiveRange(qsizetype index) const
{
    if (index < 0 || index >= m_paragraphs.size())
        return {};
    const qint64 length = T::unitLength(m_paragraphs.at(index).runs);
    if (m_selected.upper == m_selected.lower)
        return { 0, length };
    // The stored selection can reach past the text, so it is clamped: 3 to 9 in a paragraph of 5
    // units becomes 3 to 5. The bound is at least 1, which lets a range of 0 to 1 survive in an
    // empty paragraph instead of collapsing.
    const qint64 bound = std::max<qint64>(length, 1);
    return { std::clamp<qint64>(m_selected.lower, 0, bound), std::clamp<qint64>(m_selected.upper, 0, bound) };
}

void NoteEditorSession::focusEndOfNote()
{
    // A last paragraph that holds text just takes the caret, with no edit. After a block, or in a
    // list with no paragraphs, there is nowhere to type, so an empty paragraph is appended as an
    // undoable change.
    if (!m_paragraphs.isEmpty() && !m_paragraphs.last().isBlock()) {
        const qint64 end = T::unitLength(m_paragraphs.last().runs);
        focus(m_paragraphs.last().id, { end, end });
        return;
    }
    T::Paragraphs next = m_paragraphs;
    next.append(NoteEditorParagraph(QUuid::createUuid(), NoteParagraph::Style::body(), 0, false, {}));
    setParagraphs(next, NoteEditorPosition { next.size() - 1, 0 });
}

void NoteEditorSession::toggleChecked(const QString& id)
{
    const qsizetype index = indexOf(QUuid::fromString(id));
    if (index < 0)
        return;
    T::Paragraphs next = m_paragraphs;
    next[index] = T::togglingChecked(next.at(index));
    setParagraphs(next);
}

std::optional<NoteEditorParagraph> NoteEditorSession::paragraph(const QUuid& id) const
{
    const qsizetype index = indexOf(id);
    if (index < 0)
        return std::nullopt;
    return m_paragraphs.at(index);
}

void NoteEditorSession::setRuns(const QUuid& id, const QList<NoteRun>& runs)
{
    setRuns(runs, indexOf(id));
}

void NoteEditorSession::setRuns(const QList<NoteRun>& runs, qsizetype index)
{
    if (!isValid(index))
        return;
    T::Paragraphs next = m_paragraphs;
    // Taken before the runs are replaced, because the shortcut is judged from the text before and
    // after the keystroke.
    const QString oldText = next.at(index).plainText();
    next[index].runs = runs.isEmpty() ? QList<NoteRun> { NoteRun {} } : runs;
    // Stays empty for ordinary typing, so the view keeps its own caret. Only a list shortcut,
    // which rewrites the paragraph under the view, asks for the caret at the start.
    std::optional<NoteEditorPosition> caret;
    if (const auto shortcut = T::applyingTypedListShortcut(next.at(index), oldText)) {
        next[index] = *shortcut;
        caret = NoteEditorPosition { index, 0 };
    }
    setParagraphs(next, caret);
}

// Hands a request to its paragraph once. The token is remembered, so a view asking again on the
// next paragraphsChanged gets nothing, while the request itself stays pending until
// onFocusRequestHandled().
std::optional<T::UnitRange> NoteEditorSession::focusRequest(const QUuid& id) const
{
    if (!m_focusRequest || m_focusRequest->paragraphID != id)
        return std::nullopt;
    std::deque<QUuid>& handed = m_handedTokens[id];
    if (std::find(handed.begin(), handed.end(), m_focusRequest->token) != handed.end())
        return std::nullopt;
    handed.push_back(m_focusRequest->token);
    return m_focusRequest->range;
}

void NoteEditorSession::onFocus(const QUuid& id)
{
    // A repeated report for the same paragraph must not reach the reset below, which would lose
    // the current selection.
    if (m_focused == id)
        return;
    m_focused = id;
    m_selected = {};
    // A text paragraph took the caret: no table request stays pending.
    m_tableFocus = QVariant();
    emit paragraphsChanged();
}

QList<int> NoteEditorSession::requestedRows() const
{
    QList<QUuid> ids;
    if (m_focusRequest)
        ids.append(m_focusRequest->paragraphID);
    // The table request keeps its paragraph id as text without braces, so it is parsed back to a
    // QUuid for the lookup.
    if (m_tableFocus.isValid())
        ids.append(QUuid(m_tableFocus.toMap().value(QStringLiteral("paragraphId")).toString()));
    QList<int> rows;
    for (const QUuid& id : ids) {
        // A request whose paragraph has left the note gives no row.
        if (const auto at = m_indexes.constFind(id); at != m_indexes.constEnd())
            rows.append(int(*at));
    }
    return rows;
}

void NoteEditorSession::requestTableFocus(const QUuid& id, int row, int column)
{
    // The caret is about to sit in a cell, so no text paragraph counts as focused; focusedIndex()
    // then gives nothing, and inline styles are not applied to the paragraph that had the caret
    // before.
    m_focused = QUuid();
    m_focusRequest.reset();
    m_tableFocus = QVariantMap {
        { QStringLiteral("paragraphId"), id.toString(QUuid::WithoutBraces) },
        { QStringLiteral("token"), QUuid::createUuid().toString(QUuid::WithoutBraces) },
        { QStringLiteral("row"), row },
        { QStringLiteral("column"), column },
    };
    emit paragraphsChanged();
}

void NoteEditorSession::onFocusRequestHandled(const QUuid& id)
{
    const auto handed = m_handedTokens.find(id);
    if (handed == m_handedTokens.end() || handed->empty())
        return;
    // Acknowledgements are matched in the order of handing out. If requests A and B were both
    // handed to this paragraph, the first call takes A and leaves B pending, and the second takes
    // B and clears it.
    const QUuid token = handed->front();
    handed->pop_front();
    if (handed->empty())
        m_handedTokens.erase(handed);
    // A newer request, even for the same paragraph, stays.
    if (m_focusRequest && m_focusRequest->token == token)
        m_focusRequest.reset();
}

bool NoteEditorSession::onReturn(const QUuid& id, qint64 caret)
{
    return handleReturn(indexOf(id), caret);
}

// Returns whether the key was dealt with; an index outside the note gives false.
bool NoteEditorSession::handleReturn(qsizetype index, qint64 offset)
{
    if (!isValid(index))
        return false;
    T::Paragraphs next = m_paragraphs;
    // An empty list item leaves the list, a bare lettered prefix is cleared;
    // the caret stays where it is.
    if (const auto exited = T::exitingListStyleIfEmpty(next.at(index))) {
        next[index] = *exited;
        setParagraphs(next);
        return true;
    }
    const auto [first, second] = T::splitParagraph(next.at(index), offset, true);
    next[index] = first;
    next.insert(index + 1, second);
    // Both halves are in place before the caret is set, since the position refers to the new list:
    // splitting paragraph 3 puts the caret in paragraph 4, at the start of its content.
    setParagraphs(next, NoteEditorPosition { index + 1, T::contentStart(second) });
    return true;
}

bool NoteEditorSession::onBackspaceAtStart(const QUuid& id)
{
    return handleBackspace(indexOf(id));
}

bool NoteEditorSession::handleBackspace(qsizetype index)
{
    if (!isValid(index))
        return false;
    T::Paragraphs next = m_paragraphs;
    // The quote goes first, then the list style; the caret stays at the start.
    if (const auto removed = T::removingLeadingStyle(next.at(index))) {
        next[index] = *removed;
        setParagraphs(next);
        return true;
    }
    // Checked after the style removal, so a list item or quote at the very top can still lose its
    // style. With nothing left to remove, the key is reported as not handled.
    if (index == 0)
        return false;
    const NoteEditorParagraph& previous = next.at(index - 1);
    if (takesCaret(previous)) {
        // Into the table's last cell; the note stays as it is.
        requestTableFocus(previous.id, std::numeric_limits<int>::max(), std::numeric_limits<int>::max());
        return true;
    }
    if (previous.isBlock()) {
        // The caret stays at the start of this paragraph, one place up.
        next.remove(index - 1);
        setParagraphs(next);
        return true;
    }
    // Measured before the merge, which makes the previous paragraph longer: joining "cd" onto "ab"
    // puts the caret at 2, between the two texts.
    const qint64 joint = T::unitLength(previous.runs);
    next[index - 1] = T::merging(previous, next.at(index));
    next.remove(index);
    setParagraphs(next, NoteEditorPosition { index - 1, joint });
    return true;
}

bool NoteEditorSession::onDeleteAtEnd(const QUuid& id)
{
    return handleDeleteForward(indexOf(id));
}

bool NoteEditorSession::handleDeleteForward(qsizetype index)
{
    // The last paragraph has nothing after it to pull in, so the key is reported as not handled.
    if (!isValid(index) || index + 1 >= m_paragraphs.size())
        return false;
    T::Paragraphs next = m_paragraphs;
    // A reference into `next`, good only until that list is modified; the branches below read it
    // before they remove or replace anything.
    const NoteEditorParagraph& following = next.at(index + 1);
    if (takesCaret(following)) {
        requestTableFocus(following.id, 0, 0);
        return true;
    }
    if (following.isBlock()) {
        // The caret stays at the end of this paragraph.
        next.remove(index + 1);
        setParagraphs(next);
        return true;
    }
    // The merged text reloads into this paragraph's view: put the caret
    // back at the join.
    const qint64 joint = T::unitLength(next.at(index).runs);
    next[index] = T::merging(next.at(index), following);
    next.remove(index + 1);
    setParagraphs(next, NoteEditorPosition { index, joint });
    return true;
}

void NoteEditorSession::onInsertLines(const QUuid& id, T::UnitRange range, const QString& text)
{
    insertLines(text, indexOf(id), range);
}

void NoteEditorSession::insertLines(const QString& text, qsizetype index, T::UnitRange replacing)
{
    if (!isValid(index))
        return;
    // The insertion is worked out from the paragraph and the replaced range together, so its
    // result stands in for the whole paragraph.
    replaceWithInsertion(index, T::insertingText(text, m_paragraphs.at(index), replacing));
}

void NoteEditorSession::onInsertRunLines(const QUuid& id, T::UnitRange range, const QList<NoteRun>& runs)
{
    const qsizetype index = indexOf(id);
    if (!isValid(index))
        return;
    replaceWithInsertion(index, T::insertingLines(T::runLines(runs), m_paragraphs.at(index), range));
}

void NoteEditorSession::onInsertParagraphs(const QUuid& id, T::UnitRange range, const T::Paragraphs& paragraphs)
{
    const qsizetype index = indexOf(id);
    if (!isValid(index) || paragraphs.isEmpty())
        return;
    // The replaced range goes first. Its lower end survives the deletion, so it can serve as the
    // insertion point: replacing 2 to 5 deletes those units and then inserts at 2.
    const T::Paragraphs remaining = T::deleting(m_paragraphs, { index, range.lower }, { index, range.upper });
    const T::Insertion inserted = T::inserting(paragraphs, remaining, { index, range.lower });
    setParagraphs(inserted.paragraphs, inserted.caret);
}

QString NoteEditorSession::pastedPictureName(const QDateTime& moment)
{
    // Hyphens take the place of colons in the time, so 14:05:09 local time ends the name as
    // 14-05-09.
    return QStringLiteral("Pasted Picture ") + moment.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
}

bool NoteEditorSession::onPastePicture(const QUuid& id, const QImage& image)
{
    const qsizetype index = indexOf(id);
    if (!m_options.takesPastedPictures || !isValid(index) || image.isNull())
        return false;
    // The picture waits in a file of its own until the note is saved, which
    // copies it into the library like any chosen photo.
    const QString folder = Paths::appCacheDir() + QStringLiteral("/Pasted Pictures");
    // The mode 0700 asks for a folder open to its owner alone.
    if (!Paths::ensureDirectory(folder, 0700))
        return false;
    // Named as the desktop names a screenshot, by the moment it came in; a
    // second paste within the same second gets a number rather than taking
    // the first one's file.
    const QString stem = pastedPictureName(now());
    QString path = folder + u'/' + stem + QStringLiteral(".png");
    for (int number = 2; QFileInfo::exists(path); ++number)
        path = folder + u'/' + stem + u' ' + QString::number(number) + QStringLiteral(".png");
    QSaveFile file(path);
    // The steps run in order and stop at the first failure. Permissions are narrowed before
    // picture data is written, and QSaveFile puts the file at its final path only on commit(), so
    // a failed save leaves no partial picture and the note unchanged.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || !image.save(&file, "PNG") || !file.commit())
        return false;
    const QUrl url = QUrl::fromLocalFile(path);
    const auto [kind, identifier] = NoteBlocks::typeOfFile(url);
    T::Paragraphs next = m_paragraphs;
    // Into an empty line the picture takes its place; else it goes after the paragraph.
    const NoteEditorParagraph& target = next.at(index);
    // Decided before `next` is changed, because `target` refers into that list.
    const bool emptyLine = !target.isBlock() && target.plainText().isEmpty();
    if (emptyLine)
        next[index] = T::fileParagraph(url, kind, identifier);
    else
        next.insert(index + 1, T::fileParagraph(url, kind, identifier));
    // The caret goes past the picture, so the next typing lands after it: in
    // the text that follows, or in a new empty paragraph where a block or
    // the note's end follows.
    const qsizetype after = emptyLine ? index + 1 : index + 2;
    // Pasting into an empty line at 3 leaves the picture at 3 and makes `after` 4; after text at 3
    // the picture is at 4 and `after` is 5. When `after` equals the list's size, the insert
    // appends.
    if (after >= next.size() || next.at(after).isBlock())
        next.insert(after, NoteEditorParagraph(QUuid::createUuid(), NoteParagraph::Style::body(), 0, false, {}));
    setParagraphs(next, NoteEditorPosition { after, 0 });
    return true;
}

void NoteEditorSession::replaceWithInsertion(qsizetype index, const T::TextInsertion& inserted)
{
    T::Paragraphs next = m_paragraphs;
    next.remove(index);
    for (qsizetype k = 0; k < inserted.paragraphs.size(); ++k)
        next.insert(index + k, inserted.paragraphs.at(k));
    // The caret goes into the last inserted paragraph: three paragraphs put in at 4 take places 4
    // to 6, and the caret lands in 6.
    setParagraphs(next, NoteEditorPosition { index + inserted.paragraphs.size() - 1, inserted.caret });
}

void NoteEditorSession::onIndent(const QUuid& id, bool outdent)
{
    indent(indexOf(id), outdent);
}

void NoteEditorSession::indent(qsizetype index, bool outdent)
{
    if (!isValid(index))
        return;
    T::Paragraphs next = m_paragraphs;
    next[index] = T::indenting(next.at(index), outdent ? -1 : 1);
    // Shift+Tab at level 0 changes nothing, and a key that changes nothing is no edit.
    if (next == m_paragraphs)
        return;
    setParagraphs(next);
}

bool NoteEditorSession::moveFocus(qsizetype index, int delta)
{
    if (!isValid(index))
        return false;
    // Walks on past blocks that take no caret: with such a block at 1, moving down from 0 reaches
    // the text at 2. Running off either end gives false and leaves the focus where it was.
    for (qsizetype t = index + delta; isValid(t); t += delta) {
        const NoteEditorParagraph& target = m_paragraphs.at(t);
        if (takesCaret(target)) {
            // From above the first row, from below the last; the first column.
            requestTableFocus(target.id, delta < 0 ? std::numeric_limits<int>::max() : 0, 0);
            return true;
        }
        if (!target.isBlock()) {
            const qint64 caret = delta < 0 ? T::unitLength(target.runs) : 0;
            focus(target.id, { caret, caret });
            return true;
        }
    }
    return false;
}

bool NoteEditorSession::onMoveUp(const QUuid& id)
{
    return moveFocus(indexOf(id), -1);
}

bool NoteEditorSession::onMoveDown(const QUuid& id)
{
    return moveFocus(indexOf(id), 1);
}

// Searches inward from the chosen edge for the first text paragraph. Tables are skipped here like
// other blocks, unlike in moveFocus().
bool NoteEditorSession::onMoveToNoteEdge(const QUuid& id, bool end)
{
    const int step = end ? -1 : 1;
    for (qsizetype t = end ? m_paragraphs.size() - 1 : 0; isValid(t); t += step) {
        const NoteEditorParagraph& target = m_paragraphs.at(t);
        if (target.isBlock())
            continue;
        // The caret is already in the outermost text paragraph, so false leaves the move within it
        // to the caller.
        if (target.id == id)
            return false;
        const qint64 caret = end ? T::unitLength(target.runs) : 0;
        focus(target.id, { caret, caret });
        return true;
    }
    return false;
}

void NoteEditorSession::onSelectionChange(const QUuid& id, T::UnitRange range)
{
    // Only the focused paragraph's view speaks for the selection.
    if (id != m_focused || range == m_selected)
        return;
    // effectiveRange() reads this range when an inline style is toggled. No paragraph changed, so
    // a signal of its own goes out instead of paragraphsChanged.
    m_selected = range;
    emit selectionChanged();
}

} // namespace vantle

#include "moc_NoteEditorSession.cpp"
