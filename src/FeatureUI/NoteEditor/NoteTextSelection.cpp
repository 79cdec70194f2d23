/*
 * Keeps one text selection that can run across several paragraph views. Its state is an anchor and
 * a focus, each a paragraph id with an offset, and it counts as active when the two lie in
 * different paragraphs. Mouse and keyboard input ends up in select(), which gives the anchor's
 * view a real selected range and has the other covered views paint theirs; clear() undoes both.
 * Editing methods resolve the ends to an ordered span over the current paragraph list, build a
 * changed list with the NoteEditorTransform functions and pass it to commit(). Those that remove
 * or insert text call clear() first, because the old ends may not fit the new list.
 */
#include "FeatureUI/NoteEditor/NoteTextSelection.h"

#include "FeatureUI/NoteEditor/AutoGrowingTextView.h"
#include "FeatureUI/NoteEditor/NoteClipboardPayload.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QQuickItem>
#include <QTextBoundaryFinder>

#include <limits>

namespace vantle {

namespace T = NoteEditorTransform;
using T::UnitRange;

NoteTextSelection::NoteTextSelection(QObject* parent)
    : QObject(parent)
{ }

QString NoteTextSelection::pasteboardType()
{
    return NoteClipboardPayload::mimeType;
}

bool NoteTextSelection::isActive() const
{
    // Two ends in one paragraph do not count: that selection belongs to the view itself, so
    // methods that need an active span decline it.
    return m_anchor && m_focus && m_anchor->paragraphID != m_focus->paragraphID;
}

void NoteTextSelection::setEnds(std::optional<Position> anchor, std::optional<Position> focus)
{
    // Activity depends on both ends, so it is compared before and after both are stored. Moving
    // the focus between two paragraphs that both differ from the anchor's emits nothing.
    const bool wasActive = isActive();
    m_anchor = anchor;
    m_focus = focus;
    if (wasActive != isActive())
        emit activeChanged();
}

AutoGrowingTextView* NoteTextSelection::viewOf(const QUuid& id) const
{
    const auto found = m_views.constFind(id);
    // Null means either no entry for the id or an entry whose pointer is null, so callers check
    // the result before using it.
    return found == m_views.constEnd() ? nullptr : found->data();
}

void NoteTextSelection::registerView(AutoGrowingTextView* view)
{
    if (!view || view->paragraphId().isNull())
        return;
    // A second view with the same paragraph id replaces the first one here.
    m_views.insert(view->paragraphId(), view);
}

void NoteTextSelection::unregisterView(AutoGrowingTextView* view)
{
    if (!view || view->paragraphId().isNull())
        return;
    const QUuid id = view->paragraphId();
    const auto found = m_views.constFind(id);
    // A replacement view may already be registered under this id. Comparing the pointer keeps a
    // late call for the old view from removing the new one.
    if (found == m_views.constEnd() || !*found || found->data() != view)
        return;
    // Both entries go before clear() runs, so clear() finds no view for this id and leaves the
    // departing one untouched.
    m_views.remove(id);
    m_painted.remove(id);
    if ((m_anchor && m_anchor->paragraphID == id) || (m_focus && m_focus->paragraphID == id))
        clear();
}

void NoteTextSelection::textDidReload(AutoGrowingTextView* view)
{
    if (!isActive() || !view)
        return;
    const QUuid id = view->paragraphId();
    // The anchor's paragraph shows its part as the view's own selected range, not as painting, so
    // there is nothing to repaint.
    if (m_anchor->paragraphID == id)
        return;
    if (m_painted.contains(id)) {
        const auto ranges = selectedRanges();
        // The ranges are computed again because the reloaded text may have another length. A
        // paragraph no longer covered gets nullopt, which removes its painting.
        paint(id, ranges.contains(id) ? std::optional(ranges.value(id)) : std::nullopt);
    }
}

QList<AutoGrowingTextView*> NoteTextSelection::lines() const
{
    // Asks for the paragraphs' views before any is looked up. Listeners must register theirs
    // during the emit to be found by the loop below.
    emit everyViewWanted();
    QList<AutoGrowingTextView*> result;
    // Walking the paragraph list gives document order, which moved() and selectAll() depend on for
    // the first, last and neighbouring lines. Hash order would not do.
    for (const NoteEditorParagraph& paragraph : paragraphs())
        if (AutoGrowingTextView* view = viewOf(paragraph.id); view && view->isInWindow())
            result.append(view);
    return result;
}

std::optional<NoteTextSelection::Span> NoteTextSelection::currentSpan(bool requiringActive) const
{
    // selectedRanges() passes false because select() also handles two ends within one paragraph.
    if (requiringActive && !isActive())
        return std::nullopt;
    if (!m_anchor || !m_focus)
        return std::nullopt;
    Span span;
    span.paragraphs = paragraphs();
    const auto resolve = [&span](const Position& position) -> std::optional<NoteEditorPosition> {
        // Ids are looked up in the current list each time, since indexes shift with edits. A
        // stored offset of 12 in a paragraph now 8 units long resolves to 8; an end whose
        // paragraph is gone yields no span at all.
        for (qsizetype i = 0; i < span.paragraphs.size(); ++i)
            if (span.paragraphs.at(i).id == position.paragraphID)
                return NoteEditorPosition { i, std::clamp<qint64>(position.offset, 0, T::unitLength(span.paragraphs.at(i).runs)) };
        return std::nullopt;
    };
    const auto anchor = resolve(*m_anchor);
    const auto focus = resolve(*m_focus);
    if (!anchor || !focus)
        return std::nullopt;
    // The focus may come before the anchor, as after dragging upwards. Anchor at paragraph 3
    // offset 2 and focus at paragraph 1 offset 5 give start (1, 5) and end (3, 2).
    span.start = *focus < *anchor ? *focus : *anchor;
    span.end = *focus < *anchor ? *anchor : *focus;
    return span;
}

QHash<QUuid, UnitRange> NoteTextSelection::selectedRanges() const
{
    QHash<QUuid, UnitRange> result;
    const auto span = currentSpan(false);
    if (!span)
        return result;
    emit everyViewWanted();
    // The first paragraph is covered from the start offset, the last up to the end offset and
    // those between in full. A span from (1, 5) to (3, 2) over views of length 9, 4 and 7 gives
    // 5–9, 0–4 and 0–2.
    for (qint64 i = span->start.paragraph; i <= span->end.paragraph; ++i) {
        const QUuid id = span->paragraphs.at(i).id;
        AutoGrowingTextView* view = viewOf(id);
        if (!view)
            continue;
        const qint64 length = view->textLength();
        const qint64 lower = i == span->start.paragraph ? std::min(span->start.offset, length) : 0;
        const qint64 upper = i == span->end.paragraph ? std::min(span->end.offset, length) : length;
        result.insert(id, UnitRange { lower, std::max(lower, upper) });
    }
    return result;
}

void NoteTextSelection::select(const Position& anchorEnd, const Position& focusEnd, bool reveal)
{
    // Callers pass *m_anchor by reference, and setEnds() and clear() change that member while the
    // value is still needed, so copies are taken first.
    const Position anchor = anchorEnd;
    const Position focus = focusEnd;
    emit everyViewWanted();
    AutoGrowingTextView* anchorView = viewOf(anchor.paragraphID);
    if (!anchorView) {
        clear();
        return;
    }
    // The old anchor's view still shows its own selected range, which the painting loop below does
    // not touch, so it is collapsed to a caret here.
    if (m_anchor && m_anchor->paragraphID != anchor.paragraphID)
        collapseSelection(*m_anchor);
    // The ends must be stored before selectedRanges(), which reads them from the members.
    setEnds(anchor, focus);
    const auto ranges = selectedRanges();
    const qint64 clamped = std::clamp<qint64>(anchor.offset, 0, anchorView->textLength());
    const UnitRange anchorRange = ranges.value(anchor.paragraphID, UnitRange { clamped, clamped });
    // Remembered so that ownsSelection() can later tell whether the view still has the range set
    // here.
    m_anchorRange = anchorRange;
    anchorView->setSelectedRange(anchorRange);
    QSet<QUuid> covered;
    for (auto it = ranges.constBegin(); it != ranges.constEnd(); ++it)
        if (it.key() != anchor.paragraphID)
            covered.insert(it.key());
    // Going over the union also reaches paragraphs that dropped out. With B and C painted before
    // and B covered now, B is repainted and C gets nullopt.
    for (const QUuid& id : m_painted | covered)
        paint(id, covered.contains(id) ? std::optional(ranges.value(id)) : std::nullopt);
    m_painted = covered;
    if (reveal)
        if (AutoGrowingTextView* view = viewOf(focus.paragraphID))
            view->reveal(std::clamp<qint64>(focus.offset, 0, view->textLength()));
}

void NoteTextSelection::paint(const QUuid& id, std::optional<UnitRange> range)
{
    if (AutoGrowingTextView* view = viewOf(id))
        view->paintSelection(range);
}

void NoteTextSelection::clear()
{
    // This has to run while the ends are still set. A selection within one paragraph is left as it
    // is in its view.
    if (isActive())
        collapseSelection(*m_anchor);
    for (const QUuid& id : std::as_const(m_painted))
        paint(id, std::nullopt);
    m_painted.clear();
    setEnds(std::nullopt, std::nullopt);
    m_anchorRange.reset();
}

void NoteTextSelection::collapseSelection(const Position& position)
{
    if (AutoGrowingTextView* view = viewOf(position.paragraphID)) {
        const qint64 offset = std::clamp<qint64>(position.offset, 0, view->textLength());
        view->setSelectedRange({ offset, offset });
    }
}

void NoteTextSelection::placeCaret(const Position& where)
{
    const Position position = where; // may name one of the ends that clear() drops
    // clear() may collapse the same view to the anchor's offset, so it runs before the new caret
    // is set. With the ends gone, a lineDidResign() during takeFocus() finds no anchor and returns
    // early.
    clear();
    emit everyViewWanted();
    AutoGrowingTextView* view = viewOf(position.paragraphID);
    if (!view || !view->isInWindow())
        return;
    view->takeFocus();
    const qint64 offset = std::clamp<qint64>(position.offset, 0, view->textLength());
    view->setSelectedRange({ offset, offset });
    view->reveal(offset);
}

// Reacts to the anchor's view alone, and the selection survives while another registered view has
// active focus.
void NoteTextSelection::lineDidResign(AutoGrowingTextView* view)
{
    // A press in a sibling paragraph is tracked by the selection area before
    // focus moves; only a focus change elsewhere ends the selection.
    if (!view || !m_anchor || m_anchor->paragraphID != view->paragraphId())
        return;
    for (const auto& other : std::as_const(m_views))
        if (other && other != view && other->hasActiveFocus())
            return;
    clear();
}

// Returns true when the command is used up here and false when it is left to the caller. Extending
// steps come before the isActive() check because they are how a selection first grows out of a
// single paragraph.
bool NoteTextSelection::handleCommand(TextCommand command, AutoGrowingTextView* view)
{
    std::optional<Step> step;
    switch (command) {
    case TextCommand::moveLeftAndModifySelection:
        step = Step::backward;
        break;
    case TextCommand::moveRightAndModifySelection:
        step = Step::forward;
        break;
    case TextCommand::moveUpAndModifySelection:
        step = Step::up;
        break;
    case TextCommand::moveDownAndModifySelection:
        step = Step::down;
        break;
    case TextCommand::moveToBeginningOfDocumentAndModifySelection:
        step = Step::documentStart;
        break;
    case TextCommand::moveToEndOfDocumentAndModifySelection:
        step = Step::documentEnd;
        break;
    default:
        break;
    }
    if (step)
        return extend(*step, view);
    if (!isActive())
        return false;
    const auto span = currentSpan(true);
    if (!span)
        return false;
    switch (command) {
    case TextCommand::insertNewline:
        return replaceSelection(QStringLiteral("\n"));
    case TextCommand::insertTab:
        indent(1);
        return true;
    case TextCommand::insertBacktab:
        indent(-1);
        return true;
    case TextCommand::cancelOperation:
        if (m_focus)
            placeCaret(*m_focus);
        return true;
    default:
        break;
    }
    if (isDeleteCommand(command))
        return deleteSelection();
    // Remaining selection-changing commands are reported as handled although nothing happens,
    // which keeps the selection across paragraphs as it stands.
    if (isModifySelectionCommand(command))
        return true;
    if (!isMoveCommand(command))
        return false;
    // A plain move drops the selection and puts the caret at one edge. For a span from (1, 5) to
    // (3, 2), a backward move lands at (1, 5) and other moves at (3, 2).
    const NoteEditorPosition end = isBackwardMove(command) ? span->start : span->end;
    placeCaret({ span->paragraphs.at(end.paragraph).id, end.offset });
    return true;
}

bool NoteTextSelection::deleteSelection()
{
    const auto span = currentSpan(true);
    if (!span)
        return false;
    // The caret is taken from the paragraph at the start index of the result, so deleting() has to
    // leave one there. The start position stays usable because the removal begins at it.
    const T::Paragraphs remaining = T::deleting(span->paragraphs, span->start, span->end);
    clear();
    commit(remaining, Position { remaining.at(span->start.paragraph).id, span->start.offset });
    return true;
}

bool NoteTextSelection::copySelection()
{
    const auto span = currentSpan(true);
    if (!span)
        return false;
    const T::Paragraphs copied = T::copiedParagraphs(span->paragraphs, span->start, span->end);
    // Two forms are offered: plain text for other programs and an encoded document that paste()
    // prefers. The clipboard takes ownership in setMimeData(), so the object is not deleted here.
    auto* data = new QMimeData;
    data->setText(T::plainText(copied));
    data->setData(pasteboardType(), NoteClipboardPayload::encode(T::makeDocument(copied)));
    QGuiApplication::clipboard()->setMimeData(data);
    return true;
}

bool NoteTextSelection::cutSelection()
{
    // Nothing is deleted unless the copy went through.
    if (!copySelection())
        return false;
    return deleteSelection();
}

bool NoteTextSelection::paste(AutoGrowingTextView* view)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const std::optional<NoteDocument> document
        = data && data->hasFormat(pasteboardType()) ? NoteClipboardPayload::decode(data->data(pasteboardType())) : std::nullopt;
    if (document) {
        T::Paragraphs list;
        NoteEditorPosition start;
        NoteEditorPosition end;
        // An active span is replaced as a whole. Otherwise the target is the selected range of the
        // given view, which needs that view's paragraph to be in the list.
        if (const auto span = currentSpan(true)) {
            list = span->paragraphs;
            start = span->start;
            end = span->end;
        } else {
            list = paragraphs();
            if (list.isEmpty() || !view)
                return false;
            qsizetype index = -1;
            for (qsizetype i = 0; i < list.size() && index < 0; ++i)
                if (list.at(i).id == view->paragraphId())
                    index = i;
            if (index < 0)
                return false;
            const UnitRange range = view->selectedRange();
            start = { index, range.lower };
            end = { index, range.upper };
        }
        // Deleting comes first, and the insertion then uses the same start. With a plain caret,
        // start equals end and the range to delete is empty.
        const T::Paragraphs remaining = T::deleting(list, start, end);
        const T::Paragraphs incoming = T::makeParagraphs(T::sanitizingPasted(*document, sameNoteAttachments()));
        const T::Insertion inserted = T::inserting(incoming, remaining, start);
        clear();
        commit(inserted.paragraphs, Position { inserted.paragraphs.at(inserted.caret.paragraph).id, inserted.caret.offset });
        return true;
    }
    // Reached when there is no decodable payload. Plain text is taken only for an active
    // selection; otherwise false leaves it to the caller.
    if (isActive() && data && data->hasText())
        return replaceSelection(data->text());
    return false;
}

bool NoteTextSelection::selectAll(AutoGrowingTextView* view)
{
    const QList<AutoGrowingTextView*> shown = lines();
    // With fewer than two lines there is nothing to select across paragraphs, so the caller keeps
    // the command.
    if (shown.size() < 2 || !view || !view->isInWindow())
        return false;
    // The first line gets the focus because it will hold the anchor.
    shown.front()->takeFocus();
    select({ shown.front()->paragraphId(), 0 }, { shown.back()->paragraphId(), shown.back()->textLength() }, false);
    return true;
}

bool NoteTextSelection::replaceSelection(const QString& text)
{
    const auto span = currentSpan(true);
    if (!span)
        return false;
    T::Paragraphs remaining = T::deleting(span->paragraphs, span->start, span->end);
    const qsizetype index = span->start.paragraph;
    const T::TextInsertion inserted = T::insertingText(text, remaining.at(index), { span->start.offset, span->start.offset });
    remaining.remove(index);
    // The text may become several paragraphs, which take the place of the one just removed. Three
    // of them at index 2 fill 2, 3 and 4, and the paragraph that was at 3 moves to 5. The caret
    // belongs to the last one inserted.
    for (qsizetype k = 0; k < inserted.paragraphs.size(); ++k)
        remaining.insert(index + k, inserted.paragraphs.at(k));
    clear();
    commit(remaining, Position { inserted.paragraphs.last().id, inserted.caret });
    return true;
}

void NoteTextSelection::indent(qint64 delta)
{
    const auto span = currentSpan(true);
    if (!span)
        return;
    T::Paragraphs changed = span->paragraphs;
    // Block paragraphs are passed over. The selection is not cleared, so the same paragraphs can
    // be indented again.
    for (qint64 i = span->start.paragraph; i <= span->end.paragraph; ++i)
        if (!changed.at(i).isBlock())
            changed[i] = T::indenting(changed.at(i), delta);
    // Without this comparison, a call that alters nothing would still commit.
    if (changed != span->paragraphs)
        commit(changed, std::nullopt);
}

bool NoteTextSelection::toggleInlineStyle(T::StyleField field)
{
    const auto span = currentSpan(true);
    if (!span)
        return false;
    // The state is read once for the whole span and its opposite applied throughout, so a mixed
    // selection does not have its parts flipped separately.
    const bool on = T::isStyleOn(span->paragraphs, span->start, span->end, T::fieldIsOn(field));
    commit(T::applyingInlineStyle(span->paragraphs, span->start, span->end, T::settingField(field, !on)), std::nullopt);
    return true;
}

bool NoteTextSelection::ownsSelection(AutoGrowingTextView* view) const
{
    // True while the view's range is still the one select() or extend() recorded. If 5–9 was
    // recorded and the view now has a caret at 6, the stored anchor is out of date and must not be
    // extended.
    return view && m_focus && m_anchor && m_anchor->paragraphID == view->paragraphId() && m_anchorRange
        && *m_anchorRange == view->selectedRange();
}

std::optional<NoteTextSelection::Position> NoteTextSelection::extensionAnchor(AutoGrowingTextView* view, const Position& target) const
{
    if (!view || view->paragraphId().isNull() || viewOf(view->paragraphId()) != view)
        return std::nullopt;
    if (ownsSelection(view) && m_anchor)
        return m_anchor;
    const UnitRange range = view->selectedRange();
    const T::Paragraphs list = paragraphs();
    qsizetype i = -1;
    qsizetype j = -1;
    for (qsizetype k = 0; k < list.size(); ++k) {
        if (list.at(k).id == view->paragraphId())
            i = k;
        if (list.at(k).id == target.paragraphID)
            j = k;
    }
    if (i < 0 || j < 0)
        return std::nullopt;
    // Without a stored anchor, the end of the view's range that faces away from the target stays
    // fixed. For range 4–9, a target in a later paragraph or at offset 6 of this one anchors at 4;
    // one in an earlier paragraph or at offset 2 anchors at 9.
    const bool forward = j > i || (j == i && target.offset >= range.lower);
    return Position { view->paragraphId(), forward ? range.lower : range.upper };
}

void NoteTextSelection::press(AutoGrowingTextView* view, qint64 offset, bool extendSelection, AutoGrowingTextView* origin)
{
    if (!view)
        return;
    const Position target { view->paragraphId(), offset };
    std::optional<Position> anchor;
    // When given, origin supplies the selection to extend instead of the pressed view.
    if (extendSelection)
        anchor = extensionAnchor(origin ? origin : view, target);
    // A fresh press puts both ends at one point, which is not active until a drag or an extending
    // step reaches another paragraph.
    if (!anchor) {
        clear();
        anchor = target;
    }
    view->takeFocus();
    select(*anchor, target, false);
}

std::optional<NoteTextSelection::Position> NoteTextSelection::positionAtScenePoint(QPointF point) const
{
    AutoGrowingTextView* best = nullptr;
    qreal bestDistance = std::numeric_limits<qreal>::infinity();
    int bestSide = 0;
    for (AutoGrowingTextView* view : lines()) {
        QQuickItem* item = view->textEdit();
        const QRectF frame = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        // Only the vertical distance counts, and it stays 0 inside a frame. For y 105 between
        // frames 50–100 and 112–140 the distances are 5 and 7, so the upper view wins and the
        // result is its end. On a tie the earlier line is kept.
        qreal distance = 0;
        int side = 0;
        if (point.y() < frame.top()) {
            distance = frame.top() - point.y();
            side = -1;
        } else if (point.y() > frame.bottom()) {
            distance = point.y() - frame.bottom();
            side = 1;
        }
        if (distance < bestDistance) {
            best = view;
            bestDistance = distance;
            bestSide = side;
        }
    }
    if (!best)
        return std::nullopt;
    if (bestSide < 0)
        return Position { best->paragraphId(), 0 };
    if (bestSide > 0)
        return Position { best->paragraphId(), best->textLength() };
    return Position { best->paragraphId(), best->offsetAt(best->textEdit()->mapFromScene(point)) };
}

void NoteTextSelection::dragTo(QPointF scenePoint)
{
    // A drag means nothing until press() or another method has set an anchor, which then stays
    // fixed while the focus follows the pointer.
    if (!m_anchor)
        return;
    if (const auto position = positionAtScenePoint(scenePoint))
        select(*m_anchor, *position, false);
}

bool NoteTextSelection::extend(Step step, AutoGrowingTextView* view)
{
    if (!view || view->paragraphId().isNull())
        return false;
    const bool owns = ownsSelection(view);
    // The view's own selection is adopted, with the focus at the end the step moves towards. Range
    // 4–9 gives anchor 4 and focus 9 for a forward step, and the reverse for a backward one.
    if (!owns) {
        const UnitRange range = view->selectedRange();
        const bool forward = step == Step::forward || step == Step::down || step == Step::documentEnd;
        const Position lower { view->paragraphId(), range.lower };
        const Position upper { view->paragraphId(), range.upper };
        if (m_anchor && m_anchor->paragraphID != view->paragraphId())
            clear();
        setEnds(forward ? lower : upper, forward ? upper : lower);
        m_anchorRange = range;
    }
    const auto next = m_focus ? moved(*m_focus, step) : std::nullopt;
    // At the edge of the document an active selection still uses up the key; otherwise the view
    // gets to handle it.
    if (!next || !m_anchor)
        return owns ? isActive() : false;
    // A step that stays inside the paragraph is left to the view. Once the selection is owned,
    // steps back into the anchor's paragraph go through select(), so painting elsewhere is
    // removed.
    if (!owns && next->paragraphID == m_anchor->paragraphID)
        return false;
    select(*m_anchor, *next, true);
    return true;
}

std::optional<NoteTextSelection::Position> NoteTextSelection::moved(const Position& position, Step step) const
{
    const QList<AutoGrowingTextView*> shown = lines();
    qsizetype n = -1;
    for (qsizetype i = 0; i < shown.size() && n < 0; ++i)
        if (shown.at(i)->paragraphId() == position.paragraphID)
            n = i;
    if (n < 0)
        return std::nullopt;
    AutoGrowingTextView* view = shown.at(n);
    const QString text = view->text();
    const qint64 length = view->textLength();
    const qint64 offset = std::clamp<qint64>(position.offset, 0, length);
    switch (step) {
    case Step::backward: {
        // Moving by grapheme keeps an offset from landing inside a surrogate pair or between a
        // letter and its combining mark: from 2 after "e" plus a combining accent, it goes to 0.
        // If the finder reports no boundary, the step is one unit.
        if (offset >= 1) {
            QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
            finder.setPosition(int(offset));
            const qint64 previous = finder.toPreviousBoundary();
            return Position { position.paragraphID, previous < 0 ? offset - 1 : previous };
        }
        if (n == 0)
            return std::nullopt;
        // Crossing a paragraph edge is a step of its own: it lands at the very end of the previous
        // line without passing over a character.
        return Position { shown.at(n - 1)->paragraphId(), shown.at(n - 1)->textLength() };
    }
    case Step::forward: {
        if (offset < length) {
            QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
            finder.setPosition(int(offset));
            const qint64 next = finder.toNextBoundary();
            return Position { position.paragraphID, next < 0 ? offset + 1 : next };
        }
        if (n + 1 >= shown.size())
            return std::nullopt;
        return Position { shown.at(n + 1)->paragraphId(), 0 };
    }
    case Step::documentStart:
        return Position { shown.front()->paragraphId(), 0 };
    case Step::documentEnd:
        return Position { shown.back()->paragraphId(), shown.back()->textLength() };
    case Step::up:
    case Step::down: {
        const bool down = step == Step::down;
        const QRectF caret = view->caretRect(offset);
        const QRectF used = view->usedRect();
        // Probes one unit beyond the caret. If that is still within the used area, the paragraph
        // has another visual line there and the focus stays in it.
        const qreal y = down ? caret.bottom() + 1 : caret.top() - 1;
        if (used.top() < y && y < used.bottom())
            return Position { position.paragraphID, view->offsetAt({ caret.left(), y }) };
        const qsizetype target = down ? n + 1 : n - 1;
        if (target >= 0 && target < shown.size()) {
            AutoGrowingTextView* other = shown.at(target);
            // Going through scene coordinates keeps the caret's horizontal place even when the two
            // views start at different x positions.
            const QPointF scene = view->textEdit()->mapToScene({ caret.left(), caret.center().y() });
            const QPointF local = other->textEdit()->mapFromScene(scene);
            const QRectF otherUsed = other->usedRect();
            // One unit inside the near edge picks the neighbour's first visual line when going
            // down and its last when going up.
            const qreal targetY = down ? otherUsed.top() + 1 : otherUsed.bottom() - 1;
            return Position { other->paragraphId(), other->offsetAt({ local.x(), targetY }) };
        }
        // With no neighbour, the focus first runs to the paragraph's edge and then stops. At
        // offset 7 of 12, down gives 12, and down again gives nullopt.
        if (down)
            return offset == length ? std::nullopt : std::optional(Position { position.paragraphID, length });
        return offset == 0 ? std::nullopt : std::optional(Position { position.paragraphID, 0 });
    }
    }
    return std::nullopt;
}

} // namespace vantle

#include "moc_NoteTextSelection.cpp"
