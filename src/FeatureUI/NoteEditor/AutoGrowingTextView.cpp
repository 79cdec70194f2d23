/*
 * Keeps a QML text edit and one paragraph of the host in step. update() writes the host's runs
 * into the document, and the two document slots send typed changes back; m_editingInternally marks
 * the class's own writes so that neither direction echoes the other. Keys come in through
 * eventFilter(), become commands, and go to the shared selection first, then to the paragraph's
 * own handling, and otherwise on to the text edit. Nothing is synced until host, paragraph id and
 * document are set and textEditCompleted() has been called.
 */
#include "FeatureUI/NoteEditor/AutoGrowingTextView.h"

#include "FeatureUI/NoteEditor/NoteClipboardPayload.h"
#include "FeatureUI/NoteEditor/NoteEditHistory.h"
#include "FeatureUI/NoteEditor/NoteHtmlPaste.h"
#include "FeatureUI/NoteEditor/NoteParagraphHost.h"
#include "FeatureUI/NoteEditor/NoteTextSelection.h"
#include "Platform/Alert/AlertSound.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QQuickTextDocument>
#include <QQuickWindow>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <cmath>

namespace vantle {

namespace {

using NoteEditorTransform::UnitRange;

// The form in which the host's runs are compared with those read back from the document.
QList<NoteRun> canonical(const QList<NoteRun>& runs)
{
    return NoteEditorTransform::mergedRuns(NoteEditorTransform::nonEmpty(runs));
}

// Besides the newline characters this looks for U+2028 and U+2029, which
// QTextCursor::selectedText() uses for line and block breaks.
bool containsParagraphBreak(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\n' || u == u'\r' || u == 0x2028 || u == 0x2029)
            return true;
    }
    return false;
}

QString plainTextOf(const QList<NoteRun>& runs)
{
    QString text;
    for (const NoteRun& run : runs)
        text += run.text;
    return text;
}

} // namespace

AutoGrowingTextView::AutoGrowingTextView(QObject* parent)
    : QObject(parent)
{ }

AutoGrowingTextView::~AutoGrowingTextView()
{
    if (m_selection)
        m_selection->unregisterView(this);
}

// The text edit is reached by property, signal and method names, through the meta-object, rather
// than through its class. A signal it lacks is skipped.
void AutoGrowingTextView::setTextEdit(QQuickItem* item)
{
    if (item == m_textEdit)
        return;
    if (m_textEdit)
        m_textEdit->removeEventFilter(this);
    m_textEdit = item;
    if (m_textEdit) {
        m_textEdit->installEventFilter(this);
        connect(m_textEdit, &QQuickItem::activeFocusChanged, this, [this](bool focused) {
            // The surrounding flickable is looked up anew on each focus change, so a row that was
            // moved to another parent finds the right one.
            watchFlickable(focused);
            if (focused) {
                // The host is told only if it does not count this paragraph as focused already, so
                // focus that it asked for is not reported back to it.
                if (m_host && !m_host->isFocused(m_paragraphId))
                    m_host->onFocus(m_paragraphId);
            } else if (m_selection) {
                m_selection->lineDidResign(this);
            }
        });
        // A focus request that came while the item had no window is still pending in the host and
        // is tried again here.
        connect(m_textEdit, &QQuickItem::windowChanged, this, [this] { applyFocusRequest(); });
        connect(m_textEdit, &QQuickItem::widthChanged, this, [this] { updatePreferredHeight(); });
        // The selection report waits for a later turn, once per burst of changes.
        const QMetaObject* meta = m_textEdit->metaObject();
        // Found by exact signature, as are the other slots connected below: renaming one, or
        // hiding it from the meta-object, breaks the connection at run time and not at build time.
        const QMetaMethod report = metaObject()->method(metaObject()->indexOfMethod("queueSelectionReport()"));
        for (const char* signal : { "selectionStartChanged()", "selectionEndChanged()", "cursorPositionChanged()" }) {
            const int index = meta->indexOfSignal(signal);
            if (index >= 0)
                QObject::connect(m_textEdit, meta->method(index), this, report);
        }
        const int cursorRectangle = meta->indexOfSignal("cursorRectangleChanged()");
        if (cursorRectangle >= 0)
            QObject::connect(
                m_textEdit, meta->method(cursorRectangle), this, metaObject()->method(metaObject()->indexOfMethod("caretMoved()")));
        const int contentSize = meta->indexOfSignal("contentSizeChanged()");
        if (contentSize >= 0)
            QObject::connect(
                m_textEdit, meta->method(contentSize), this, metaObject()->method(metaObject()->indexOfMethod("contentSizeChanged()")));
        connectDocument();
    }
    emit textEditChanged();
    update();
}

void AutoGrowingTextView::connectDocument()
{
    auto* quickDocument = m_textEdit ? m_textEdit->property("textDocument").value<QQuickTextDocument*>() : nullptr;
    m_document = quickDocument ? quickDocument->textDocument() : nullptr;
    if (!m_document)
        return;
    // Undo is served by the host's history in undoOrRedo(), which covers more than this one
    // document, so the document records none of its own.
    m_document->setUndoRedoEnabled(false);
    NoteAttachmentChipHandler::install(*m_document);
    // Qt emits contentsChange before contentsChanged. The first slot records what was inserted,
    // the second uses it and sends the runs to the host.
    connect(m_document, &QTextDocument::contentsChange, this, &AutoGrowingTextView::documentContentsChange);
    connect(m_document, &QTextDocument::contentsChanged, this, &AutoGrowingTextView::documentContentsChanged);
}

void AutoGrowingTextView::textEditCompleted()
{
    m_complete = true;
    update();
}

void AutoGrowingTextView::queueSelectionReport()
{
    if (m_selectionReportQueued)
        return;
    m_selectionReportQueued = true;
    // The range is read when the timer fires, not when it was queued, so a burst of changes yields
    // one report of the final selection. The flag is cleared first, so a change made during the
    // report queues another.
    QTimer::singleShot(0, this, [this] {
        m_selectionReportQueued = false;
        if (m_host)
            m_host->onSelectionChange(m_paragraphId, selectedRange());
    });
}

void AutoGrowingTextView::setParagraphIdText(const QString& id)
{
    // Text that is not a UUID gives a null id, for which update() does nothing.
    setParagraphId(QUuid::fromString(id));
}

void AutoGrowingTextView::setParagraphId(const QUuid& id)
{
    if (id == m_paragraphId)
        return;
    // The view leaves the selection under its old id and joins again under the new one, so the
    // change of id has to stand between the two calls.
    if (m_selection)
        m_selection->unregisterView(this);
    m_paragraphId = id;
    // Forgetting the shown style makes the next update() rewrite the document even if both
    // paragraphs hold equal runs.
    m_shownStyle.reset();
    if (m_selection)
        m_selection->registerView(this);
    emit paragraphIdChanged();
    update();
}

void AutoGrowingTextView::setHost(NoteParagraphHost* host)
{
    if (host == m_host)
        return;
    if (m_host)
        disconnect(m_host, nullptr, this, nullptr);
    m_host = host;
    if (m_host) {
        connect(m_host, &NoteParagraphHost::paragraphsChanged, this, &AutoGrowingTextView::update);
        // A new look changes the fonts but neither style nor runs, so update() would see no
        // difference unless the shown style is dropped.
        connect(m_host, &NoteParagraphHost::lookChanged, this, [this] {
            m_shownStyle.reset();
            update();
        });
    }
    m_shownStyle.reset();
    emit hostChanged();
    update();
}

void AutoGrowingTextView::setSelection(NoteTextSelection* selection)
{
    if (selection == m_selection)
        return;
    if (m_selection) {
        m_selection->unregisterView(this);
        disconnect(m_selection, nullptr, this, nullptr);
    }
    m_selection = selection;
    if (m_selection) {
        m_selection->registerView(this);
        connect(m_selection, &NoteTextSelection::activeChanged, this, &AutoGrowingTextView::caretHiddenChanged);
    }
    emit selectionChanged();
    // caretHidden() is derived from the selection, so replacing the selection can change it too.
    emit caretHiddenChanged();
}

bool AutoGrowingTextView::caretHidden() const
{
    return m_selection && m_selection->isActive();
}

NoteParagraph::Style AutoGrowingTextView::style() const
{
    if (m_host)
        if (const auto paragraph = m_host->paragraph(m_paragraphId))
            return paragraph->style;
    return NoteParagraph::Style::body();
}

QFont AutoGrowingTextView::styleFont() const
{
    return NoteRunRendering::font(style(), m_host ? m_host->look() : NoteRunRendering::Look {});
}

QList<NoteRun> AutoGrowingTextView::hostRuns() const
{
    if (m_host)
        if (const auto paragraph = m_host->paragraph(m_paragraphId))
            return paragraph->runs;
    // A paragraph the host does not know reads as one default run instead of an empty list.
    return { NoteRun {} };
}

QTextDocument* AutoGrowingTextView::document() const
{
    return m_document;
}

UnitRange AutoGrowingTextView::selectedRange() const
{
    if (!m_textEdit)
        return {};
    const qint64 start = m_textEdit->property("selectionStart").toInt();
    const qint64 end = m_textEdit->property("selectionEnd").toInt();
    // Put in order here, so callers can rely on lower <= upper.
    return { std::min(start, end), std::max(start, end) };
}

void AutoGrowingTextView::setSelectedRange(UnitRange range)
{
    if (!m_textEdit)
        return;
    const qint64 length = textLength();
    // Cut to the text: with a length of 5, the range 3 to 9 becomes 3 to 5, and 8 to 9 becomes a
    // caret at 5.
    const int lower = int(std::clamp<qint64>(range.lower, 0, length));
    const int upper = int(std::clamp<qint64>(range.upper, lower, length));
    if (lower == upper)
        m_textEdit->setProperty("cursorPosition", lower);
    else
        QMetaObject::invokeMethod(m_textEdit, "select", Q_ARG(int, lower), Q_ARG(int, upper));
}

qint64 AutoGrowingTextView::textLength() const
{
    // The document counts a closing paragraph separator the text does not hold.
    return m_document ? std::max(0, m_document->characterCount() - 1) : 0;
}

QString AutoGrowingTextView::text() const
{
    return m_document ? m_document->toPlainText() : QString();
}

bool AutoGrowingTextView::isComposing() const
{
    return m_textEdit && m_textEdit->property("inputMethodComposing").toBool();
}

bool AutoGrowingTextView::isInWindow() const
{
    return m_textEdit && m_textEdit->window();
}

bool AutoGrowingTextView::hasActiveFocus() const
{
    return m_textEdit && m_textEdit->hasActiveFocus();
}

void AutoGrowingTextView::takeFocus()
{
    if (m_textEdit && !m_textEdit->hasActiveFocus())
        m_textEdit->forceActiveFocus(Qt::OtherFocusReason);
}

QRectF AutoGrowingTextView::caretRect(qint64 offset) const
{
    if (!m_textEdit)
        return {};
    QRectF rect;
    // The result is in the text edit's own coordinates; reveal() maps it to the flickable's
    // content.
    QMetaObject::invokeMethod(
        m_textEdit, "positionToRectangle", Q_RETURN_ARG(QRectF, rect), Q_ARG(int, int(std::clamp<qint64>(offset, 0, textLength()))));
    return rect;
}

QRectF AutoGrowingTextView::usedRect() const
{
    if (!m_textEdit)
        return {};
    return { 0, 0, m_textEdit->property("contentWidth").toReal(), m_textEdit->property("contentHeight").toReal() };
}

qint64 AutoGrowingTextView::offsetAt(QPointF point) const
{
    if (!m_textEdit || textLength() == 0)
        return 0;
    int position = 0;
    QMetaObject::invokeMethod(m_textEdit, "positionAt", Q_RETURN_ARG(int, position), Q_ARG(qreal, point.x()), Q_ARG(qreal, point.y()));
    return std::clamp<qint64>(position, 0, textLength());
}

QQuickItem* AutoGrowingTextView::enclosingFlickable() const
{
    QQuickItem* flickable = m_textEdit ? m_textEdit->parentItem() : nullptr;
    // Matched by class name, because the flickable's C++ class is not part of Qt's public API.
    while (flickable && !flickable->inherits("QQuickFlickable"))
        flickable = flickable->parentItem();
    return flickable;
}

void AutoGrowingTextView::watchFlickable(bool watch)
{
    // Old connections go first, so gaining focus repeatedly does not make the slots run more than
    // once per signal.
    for (const auto& connection : std::as_const(m_flickableConnections))
        disconnect(connection);
    m_flickableConnections.clear();
    m_followsCaret = false;
    QQuickItem* flickable = watch ? enclosingFlickable() : nullptr;
    if (!flickable)
        return;
    const QMetaObject* meta = flickable->metaObject();
    const auto watchSignal = [&](const char* signal, const char* slot) {
        const int index = meta->indexOfSignal(signal);
        if (index >= 0)
            m_flickableConnections.append(
                QObject::connect(flickable, meta->method(index), this, metaObject()->method(metaObject()->indexOfMethod(slot))));
    };
    watchSignal("contentHeightChanged()", "followCaret()");
    watchSignal("heightChanged()", "followCaret()");
    watchSignal("contentYChanged()", "flickableScrolled()");
}

void AutoGrowingTextView::caretMoved()
{
    // A pointer drag moves the caret as it selects, and scrolls by itself;
    // only a caret moved by keys or by an edit is brought into view.
    if (!hasActiveFocus() || m_editingInternally || QGuiApplication::mouseButtons() != Qt::NoButton
        || (m_selection && m_selection->isActive()))
        return;
    // Set before revealing, so that later changes of the flickable's height or content height
    // bring the caret back into view until something else scrolls.
    m_followsCaret = true;
    reveal(m_textEdit->property("cursorPosition").toInt());
}

void AutoGrowingTextView::followCaret()
{
    if (m_followsCaret && hasActiveFocus())
        reveal(m_textEdit->property("cursorPosition").toInt());
}

void AutoGrowingTextView::flickableScrolled()
{
    // A scroll that did not come from reveal() ends the following; otherwise the next change in
    // layout would pull the view back to the caret.
    if (!m_revealing)
        m_followsCaret = false;
}

// Scrolls by the least that brings the caret line into view. With contentY 100 and a height of
// 200, a caret from 310 to 330 gives 330 - 200 = 130, while a caret whose top is at 80 gives 80. A
// caret already in view changes nothing.
void AutoGrowingTextView::reveal(qint64 offset)
{
    QQuickItem* flickable = enclosingFlickable();
    if (!flickable)
        return;
    auto* content = flickable->property("contentItem").value<QQuickItem*>();
    if (!content)
        return;
    const QRectF caret = m_textEdit->mapRectToItem(content, caretRect(offset));
    const qreal contentY = flickable->property("contentY").toReal();
    const qreal height = flickable->height();
    qreal target = contentY;
    if (caret.top() < contentY)
        target = caret.top();
    else if (caret.bottom() > contentY + height)
        target = caret.bottom() - height;
    // Content shorter than the view gives 0, which also keeps the clamp's bounds in order.
    const qreal maximum = std::max<qreal>(0, flickable->property("contentHeight").toReal() - height);
    target = std::clamp<qreal>(target, 0, maximum);
    // qFuzzyCompare is unreliable when a value is 0, hence the added 1 on both sides.
    if (!qFuzzyCompare(target + 1, contentY + 1)) {
        // contentYChanged fires inside setProperty; the flag tells flickableScrolled() that this
        // scroll is our own.
        m_revealing = true;
        flickable->setProperty("contentY", target);
        m_revealing = false;
    }
}

void AutoGrowingTextView::paintSelection(std::optional<UnitRange> range)
{
    // An empty or reversed range counts as none, so the comparison below sees no change between
    // the two.
    if (range && range->upper <= range->lower)
        range.reset();
    if (range == m_paintedRange)
        return;
    m_paintedRange = range;
    emit paintedRectsChanged();
}

// Gives one rectangle per laid-out line that the range touches. If lines cover 0 to 8 and 8 to 15,
// the range 3 to 12 yields 3 to 8 on the first and 8 to 12 on the second.
QVariantList AutoGrowingTextView::paintedRects() const
{
    QVariantList rects;
    if (!m_paintedRange || !m_document)
        return rects;
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        QTextLayout* layout = block.layout();
        if (!layout)
            continue;
        const QPointF origin = layout->position();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            // Line offsets are relative to their block while the painted range counts from the
            // start of the document; cursorToX() below needs the block's offsets again.
            const qint64 lineStart = block.position() + line.textStart();
            const qint64 lineEnd = lineStart + line.textLength();
            const qint64 lower = std::max(m_paintedRange->lower, lineStart);
            const qint64 upper = std::min(m_paintedRange->upper, lineEnd);
            if (upper <= lower)
                continue;
            const qreal left = line.cursorToX(int(lower - block.position()));
            const qreal right = line.cursorToX(int(upper - block.position()));
            rects.append(QRectF(origin.x() + left, origin.y() + line.y(), right - left, line.height()));
        }
    }
    return rects;
}

// Brings the document in line with the host. It may be called at any time and as often as wanted:
// with nothing changed it writes nothing and only looks for a pending focus request.
void AutoGrowingTextView::update()
{
    // The text edit sets its own (empty) text when it completes: sync after that.
    if (!m_host || m_paragraphId.isNull() || !m_document || !m_textEdit || !m_complete)
        return;
    const auto paragraph = m_host->paragraph(m_paragraphId);
    if (!paragraph)
        return;
    // With no shown style recorded this is false, which forces the write. That is how a new host,
    // look or paragraph id gets rendered.
    const bool styleUnchanged = m_shownStyle && *m_shownStyle == paragraph->style;
    m_shownStyle = paragraph->style;
    // Writing during input method composition would replace the text being composed. Comparing
    // with the host's last seen runs first spares reading the whole document on each call.
    if (!m_editingInternally && !isComposing() && (!styleUnchanged || m_comparedRuns != paragraph->runs)) {
        m_comparedRuns = paragraph->runs;
        const QList<NoteRun> wanted = canonical(paragraph->runs);
        // After typing, the document already holds what the host has; leaving it untouched then
        // keeps the caret and the layout.
        if (!styleUnchanged || NoteRunRendering::runs(*m_document) != wanted) {
            // Read before the write, which replaces the text and with it the selection.
            const UnitRange selected = selectedRange();
            m_editingInternally = true;
            NoteRunRendering::write(*m_document, paragraph->runs, paragraph->style, m_host->look());
            m_editingInternally = false;
            // Read back rather than copied from the host, because documentContentsChanged()
            // compares against runs read in the same way.
            m_shownRuns = NoteRunRendering::runs(*m_document);
            const qint64 length = textLength();
            const qint64 lower = std::min(selected.lower, length);
            // Keeps the start and as much of the length as fits: a selection of 4 to 9 in a text
            // now 6 long becomes 4 to 6.
            setSelectedRange({ lower, lower + std::min(length - lower, selected.upper - selected.lower) });
            if (!styleUnchanged)
                emit styleFontChanged();
            updatePreferredHeight();
            if (m_selection)
                m_selection->textDidReload(this);
            if (m_paintedRange)
                emit paintedRectsChanged();
        }
        applyTypingFormatIfEmpty();
    }
    // Comes after the sync, so the requested offsets are clamped to the new text and not to the
    // old one.
    applyFocusRequest();
}

void AutoGrowingTextView::applyTypingFormatIfEmpty()
{
    if (!m_document || textLength() > 0 || !m_host)
        return;
    // An empty paragraph has no characters to carry a format, so the block's own format decides
    // how the first typed letter looks.
    const QTextCharFormat typing = NoteRunRendering::typingFormat(style(), m_host->look());
    QTextCursor cursor(m_document);
    m_editingInternally = true;
    cursor.setBlockCharFormat(typing);
    m_editingInternally = false;
}

void AutoGrowingTextView::applyFocusRequest()
{
    // Without a window the item cannot take focus; the request stays with the host until
    // windowChanged tries again.
    if (!m_host || !isInWindow())
        return;
    const auto request = m_host->focusRequest(m_paragraphId);
    if (!request)
        return;
    const qint64 length = textLength();
    const qint64 start = std::clamp<qint64>(request->lower, 0, length);
    const qint64 end = std::clamp<qint64>(request->upper, start, length);
    takeFocus();
    setSelectedRange({ start, end });
    // The row may not have its place yet (rows above it are still being
    // laid out after a long paste): it is revealed again as they settle.
    m_followsCaret = hasActiveFocus();
    reveal(start);
    // Handled at once: keys already queued behind the request (typing
    // right after Return) must not find it pending and move the caret back.
    m_host->onFocusRequestHandled(m_paragraphId);
}

void AutoGrowingTextView::updatePreferredHeight()
{
    if (!m_textEdit)
        return;
    // Reported before the height check, since a new wrap can move the painted lines while the
    // height stays the same.
    if (m_paintedRange)
        emit paintedRectsChanged();
    const qreal content = m_textEdit->property("contentHeight").toReal();
    const qreal line = QFontMetricsF(styleFont()).lineSpacing();
    // At least one line high, so an empty paragraph keeps its place, and rounded up to whole
    // units: content of 19.2 with a line of 17 gives 20.
    const qreal height = std::ceil(std::max(content, line));
    if (qFuzzyCompare(height, m_preferredHeight))
        return;
    m_preferredHeight = height;
    emit preferredHeightChanged();
}

// Runs before documentContentsChanged() and looks at what was inserted. It notes the range for
// pending style toggles, and catches paragraph breaks, which have to become separate paragraphs of
// the note. Pure deletions are of no interest here and go straight to the second slot.
void AutoGrowingTextView::documentContentsChange(int position, int removed, int added)
{
    if (m_editingInternally || !m_document || added <= 0 || !m_shownStyle)
        return;
    QTextCursor cursor(m_document);
    cursor.setPosition(position);
    // The reported count can include the document's closing separator, which lies beyond the last
    // selectable position.
    cursor.setPosition(std::min(position + added, int(textLength())), QTextCursor::KeepAnchor);
    QString inserted = cursor.selectedText();
    // A format-only change reports the same stretch removed and added.
    if (removed == added && plainTextOf(m_shownRuns).mid(position, removed) == inserted)
        return;
    m_lastInsertion = UnitRange { position, position + added };
    if (!containsParagraphBreak(inserted))
        return;
    // A paragraph break never stays in a paragraph's document (typed by an
    // input method, dropped, or pasted by the text edit itself): put the runs
    // back and hand the text to the editor as lines.
    inserted.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    // Keeps documentContentsChanged() from sending the runs with the break to the host before the
    // timer has put the old ones back.
    m_breakPending = true;
    // Counted in the text as it was before the change, which is the text the deferred step
    // restores. Typing over "b" in "abcd" gives 1 to 2.
    const UnitRange replaced { position, position + removed };
    // Deferred because the document is still in the middle of reporting this change. Either object
    // may be gone by then, so both are checked again.
    QTimer::singleShot(0, this, [this, replaced, inserted] {
        m_breakPending = false;
        if (!m_document || !m_host)
            return;
        m_editingInternally = true;
        // m_shownRuns still holds the runs from before the insertion, since the second slot
        // returned early.
        NoteRunRendering::write(*m_document, m_shownRuns, style(), m_host->look());
        m_editingInternally = false;
        // Forgetting the compared runs makes the next update() check the document against the host
        // again.
        m_comparedRuns.reset();
        m_host->onInsertLines(m_paragraphId, replaced, inserted);
    });
}

void AutoGrowingTextView::documentContentsChanged()
{
    // Also returns before the first sync, when no style has been shown, so the text edit's initial
    // text does not overwrite the host's runs.
    if (m_editingInternally || m_breakPending || !m_document || !m_host || !m_shownStyle)
        return;
    // Deleting leaves no insertion behind, so the toggles wait for the next typed text.
    if (m_lastInsertion && m_typingToggles.any()) {
        // Styles toggled with nothing selected apply to what was typed next.
        QTextCursor cursor(m_document);
        cursor.setPosition(int(m_lastInsertion->lower));
        cursor.setPosition(int(std::min<qint64>(m_lastInsertion->upper, textLength())), QTextCursor::KeepAnchor);
        QTextCharFormat format;
        // Bold is stored as a property of its own beside the font weight. Switching it off returns
        // to the weight of the paragraph's style, which need not be normal.
        if (m_typingToggles.bold) {
            format.setProperty(NoteRunAttribute::bold, *m_typingToggles.bold);
            format.setFontWeight(*m_typingToggles.bold ? QFont::Bold : styleFont().weight());
        }
        if (m_typingToggles.italic)
            format.setFontItalic(*m_typingToggles.italic);
        if (m_typingToggles.underline)
            format.setFontUnderline(*m_typingToggles.underline);
        if (m_typingToggles.strikethrough)
            format.setFontStrikeOut(*m_typingToggles.strikethrough);
        // Merging a format reports another change of the document; the flag stops that from
        // entering this slot again.
        m_editingInternally = true;
        cursor.mergeCharFormat(format);
        m_editingInternally = false;
        // Used once: text typed afterwards takes its format from the characters before it.
        m_typingToggles = {};
    }
    m_lastInsertion.reset();
    const QList<NoteRun> runs = NoteRunRendering::runs(*m_document);
    if (runs == m_shownRuns)
        return;
    m_shownRuns = runs;
    // The host's paragraphsChanged signal is connected to update(); the flag keeps an update
    // during this call from writing to the document while the edit is being handled.
    m_editingInternally = true;
    m_host->setRuns(m_paragraphId, runs);
    m_editingInternally = false;
    updatePreferredHeight();
    // The editor may have changed the runs further (a list shortcut), or kept
    // them: compare whatever it holds with what was typed.
    m_comparedRuns.reset();
    update();
}

// Accepting a shortcut override makes Qt deliver the key as a normal key press instead of
// triggering a shortcut. The commands listed are claimed for the editor, and cancelling is claimed
// just while the shared selection is active, so that otherwise it reaches whoever else handles it.
bool AutoGrowingTextView::overridesShortcut(const QKeyEvent& event) const
{
    const auto command = textCommand(event);
    if (!command)
        return false;
    switch (*command) {
    case TextCommand::undo:
    case TextCommand::redo:
    case TextCommand::toggleBold:
    case TextCommand::toggleItalic:
    case TextCommand::toggleUnderline:
    case TextCommand::copy:
    case TextCommand::cut:
    case TextCommand::paste:
    case TextCommand::selectAll:
        return true;
    case TextCommand::cancelOperation:
        return m_selection && m_selection->isActive();
    default:
        return false;
    }
}

// Returning true hides the event from the text edit. During input method composition keys pass
// through untouched, as they belong to the text being composed.
bool AutoGrowingTextView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_textEdit)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!isComposing() && overridesShortcut(*key)) {
            key->accept();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (isComposing())
            break;
        const auto command = textCommand(*key);
        if (!command) {
            const QString typed = key->text();
            // Judged by the first character, with Control and Meta combinations left out, since
            // those are commands and not typing.
            const bool printable
                = !typed.isEmpty() && typed.at(0).isPrint() && !(key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
            // A typed character replaces an active shared selection, which may span paragraphs and
            // which the text edit knows nothing about. Without one the text edit inserts it as
            // usual.
            if (printable && m_selection && m_selection->isActive() && m_selection->replaceSelection(typed))
                return true;
            break;
        }
        // A command nobody takes goes on to the text edit: moving left in the middle of the text,
        // for example, is its own business.
        if (perform(*command)) {
            key->accept();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
        // A click can move the caret, so styles toggled for the old position are dropped. The
        // click itself still reaches the text edit.
        m_typingToggles = {};
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Drag enter and drag move events both derive from QDropEvent, so one cast serves the two.
        auto* drag = static_cast<QDropEvent*>(event);
        if (drag->mimeData() && (drag->mimeData()->hasText() || drag->mimeData()->hasHtml())) {
            drag->acceptProposedAction();
            return true;
        }
        break;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        // Goes in at the pointer and not at the selection, and through the same path as a paste.
        if (drop->mimeData() && insertMimeData(*drop->mimeData(), offsetAt(drop->position()))) {
            drop->acceptProposedAction();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// The commands in the switch are consumed even if they had nothing to do, so the text edit's own
// undo and paste do not run after them. The remaining ones are offered to the shared selection,
// then to ownCommand(), and the result tells whether the key was used.
bool AutoGrowingTextView::perform(TextCommand command)
{
    switch (command) {
    case TextCommand::undo:
        undoOrRedo(false);
        return true;
    case TextCommand::redo:
        undoOrRedo(true);
        return true;
    case TextCommand::toggleBold:
        toggleInlineStyle(&NoteRun::bold);
        return true;
    case TextCommand::toggleItalic:
        toggleInlineStyle(&NoteRun::italic);
        return true;
    case TextCommand::toggleUnderline:
        toggleInlineStyle(&NoteRun::underline);
        return true;
    case TextCommand::copy:
        // The text edit's own copy is the fallback for when the shared selection copied nothing;
        // cut and select all work the same way.
        if (!(m_selection && m_selection->copySelection()) && m_textEdit)
            QMetaObject::invokeMethod(m_textEdit, "copy");
        return true;
    case TextCommand::cut:
        if (!(m_selection && m_selection->cutSelection()) && m_textEdit)
            QMetaObject::invokeMethod(m_textEdit, "cut");
        return true;
    case TextCommand::paste:
        if (!(m_selection && m_selection->paste(this)))
            if (const QMimeData* data = QGuiApplication::clipboard()->mimeData())
                insertMimeData(*data);
        return true;
    case TextCommand::selectAll:
        if (!(m_selection && m_selection->selectAll(this)) && m_textEdit)
            QMetaObject::invokeMethod(m_textEdit, "selectAll");
        return true;
    default:
        break;
    }
    if (m_selection && m_selection->handleCommand(command, this))
        return true;
    return ownCommand(command);
}

// Handles what reaches beyond the paragraph: splitting, joining, indenting and moving to a
// neighbour. False leaves the key to the text edit, which is the usual answer away from the
// paragraph's edges.
bool AutoGrowingTextView::ownCommand(TextCommand command)
{
    if (!m_host)
        return false;
    const UnitRange selected = selectedRange();
    const bool empty = selected.lower == selected.upper;
    switch (command) {
    case TextCommand::insertNewline:
        if (!empty && m_document) {
            QTextCursor cursor(m_document);
            cursor.setPosition(int(selected.lower));
            cursor.setPosition(int(selected.upper), QTextCursor::KeepAnchor);
            // The change is reported at once, so the host already has the shortened runs when
            // onReturn() splits them at the selection's start.
            cursor.removeSelectedText();
        }
        return m_host->onReturn(m_paragraphId, selected.lower);
    case TextCommand::deleteBackward:
        // At offset 0 there is nothing left to delete in this paragraph, so the host decides; with
        // a selection the text edit deletes that instead.
        return empty && selected.lower == 0 && m_host->onBackspaceAtStart(m_paragraphId);
    case TextCommand::deleteForward:
        return empty && selected.lower == textLength() && m_host->onDeleteAtEnd(m_paragraphId);
    case TextCommand::insertTab:
        m_host->onIndent(m_paragraphId, false);
        return true;
    case TextCommand::insertBacktab:
        m_host->onIndent(m_paragraphId, true);
        return true;
    case TextCommand::moveUp: {
        const auto edges = caretLineEdges();
        // No known line edges, as in an empty paragraph, counts as being on the first line; the
        // same holds for the last line in moving down.
        return (!edges || edges->first) && m_host->onMoveUp(m_paragraphId);
    }
    case TextCommand::moveDown: {
        const auto edges = caretLineEdges();
        return (!edges || edges->second) && m_host->onMoveDown(m_paragraphId);
    }
    case TextCommand::moveLeft:
        // Moving left from the very start uses the host's upward move, and moving right from the
        // end its downward one.
        return empty && selected.lower == 0 && m_host->onMoveUp(m_paragraphId);
    case TextCommand::moveRight:
        return empty && selected.lower == textLength() && m_host->onMoveDown(m_paragraphId);
    case TextCommand::moveToBeginningOfDocument:
        return m_host->onMoveToNoteEdge(m_paragraphId, false);
    case TextCommand::moveToEndOfDocument:
        return m_host->onMoveToNoteEdge(m_paragraphId, true);
    default:
        return false;
    }
}

// Tells whether the caret is on the first and on the last laid-out line. In a text wrapped to
// three lines a caret in the top one gives true and false; with a single line both are true.
// Looking at one block is enough, because paragraph breaks do not stay in the document.
std::optional<std::pair<bool, bool>> AutoGrowingTextView::caretLineEdges() const
{
    if (!m_document || textLength() == 0)
        return std::nullopt;
    const QTextBlock block = m_document->firstBlock();
    QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() == 0)
        return std::nullopt;
    const int caret = int(std::clamp<qint64>(m_textEdit->property("cursorPosition").toInt(), 0, textLength()));
    const QTextLine line = layout->lineForTextPosition(caret - block.position());
    if (!line.isValid())
        return std::nullopt;
    return std::pair { line.lineNumber() == 0, line.lineNumber() == layout->lineCount() - 1 };
}

void AutoGrowingTextView::undoOrRedo(bool redo)
{
    if (isComposing())
        return;
    // The shared selection refers to the text as it is now, so it is cleared before the history
    // changes that text.
    if (m_selection)
        m_selection->clear();
    NoteEditHistory* history = m_host ? m_host->history() : nullptr;
    if (history && (redo ? history->redo() : history->undo()))
        return;
    // Reached when there is no history or when it reports that it had nothing to do.
    AlertSound::beep();
}

void AutoGrowingTextView::toggleInlineStyle(NoteEditorTransform::StyleField field)
{
    if (m_selection && m_selection->toggleInlineStyle(field))
        return;
    ownToggleInlineStyle(field);
}

void AutoGrowingTextView::ownToggleInlineStyle(NoteEditorTransform::StyleField field)
{
    if (!m_host || !m_document)
        return;
    const UnitRange range = selectedRange();
    const QList<NoteRun> runs = NoteRunRendering::runs(*m_document);
    if (range.lower == range.upper) {
        // Nothing selected: only what is typed next changes.
        const auto [before, after] = NoteEditorTransform::splitRuns(runs, range.lower);
        // The run before the caret is the one typing would continue; at the start of the paragraph
        // a default run stands in.
        const NoteRun current = before.isEmpty() ? NoteRun {} : before.last();
        const auto flip = [&](std::optional<bool>& toggle, bool NoteRun::*member) {
            // Starts from the pending toggle if there is one, else from the current run. After
            // bold text the first toggle sets bold to false and the second sets it back to true.
            if (field == member)
                toggle = !toggle.value_or(current.*member);
        };
        flip(m_typingToggles.bold, &NoteRun::bold);
        flip(m_typingToggles.italic, &NoteRun::italic);
        flip(m_typingToggles.underline, &NoteRun::underline);
        flip(m_typingToggles.strikethrough, &NoteRun::strikethrough);
        return;
    }
    // The state of the selected stretch as a whole decides, and the entire range is then set to
    // the opposite.
    const bool on = NoteEditorTransform::isStyleOn(runs, range, NoteEditorTransform::fieldIsOn(field));
    const QList<NoteRun> changed = NoteEditorTransform::applyingInlineStyle(runs, range, NoteEditorTransform::settingField(field, !on));
    // Covers both the host's change and the rewrite, so neither update() nor the document slots
    // act on a half-finished state.
    m_editingInternally = true;
    m_host->setRuns(m_paragraphId, changed);
    NoteRunRendering::write(*m_document, changed, style(), m_host->look());
    m_shownRuns = NoteRunRendering::runs(*m_document);
    // The rewrite loses the selection. A change of style leaves the text's length alone, so the
    // same offsets still fit.
    setSelectedRange(range);
    m_editingInternally = false;
    update();
}

// Inserts pasted or dropped content in the first form that fits: picture, list paragraphs, several
// lines, or text within this paragraph. The first three are left to the host because they go
// beyond one paragraph. False means that nothing here could be used, and a drop is then passed on
// to the text edit.
bool AutoGrowingTextView::insertMimeData(const QMimeData& data, std::optional<qint64> at)
{
    if (!m_document || !m_host)
        return false;
    QList<NoteRun> incoming;
    NoteEditorTransform::Paragraphs pastedParagraphs;
    // HTML comes before plain text, so that formatting survives when the source offers both.
    if (data.hasHtml()) {
        pastedParagraphs = NoteHtmlPaste::paragraphs(data.html());
        incoming = NoteHtmlPaste::joinedRuns(pastedParagraphs);
    } else if (data.hasText())
        incoming = { NoteRun::plain(data.text()) };
    else if (!data.hasImage())
        return false;
    const QString text = plainTextOf(incoming);
    // A picture with no text beside it (a copied image, a screenshot) goes
    // in as a picture; HTML that only wraps it has no text of its own.
    if (text.trimmed().isEmpty() && data.hasImage())
        return m_host->onPastePicture(m_paragraphId, qvariant_cast<QImage>(data.imageData()));
    // A drop brings its own position and replaces nothing; a paste replaces the selection.
    const UnitRange range = at ? UnitRange { *at, *at } : selectedRange();
    // A list keeps its items' styles; other lines continue the paragraph
    // they go into, as typed lines would.
    if (NoteHtmlPaste::hasListParagraphs(pastedParagraphs)) {
        m_host->onInsertParagraphs(m_paragraphId, range, pastedParagraphs);
        return true;
    }
    if (containsParagraphBreak(text)) {
        m_host->onInsertRunLines(m_paragraphId, range, incoming);
        return true;
    }
    // Counts as handled although nothing is inserted, so the text edit does not try the same data
    // itself.
    if (text.isEmpty())
        return true;
    QTextCursor cursor(m_document);
    cursor.setPosition(int(std::min(range.lower, textLength())));
    cursor.setPosition(int(std::min(range.upper, textLength())), QTextCursor::KeepAnchor);
    // Joins removal and insertion into one reported change, so the host receives the finished runs
    // once and not an intermediate state.
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    NoteRunRendering::insert(cursor, incoming, style(), m_host->look());
    cursor.endEditBlock();
    // Leaves the caret behind the inserted text with nothing selected.
    setSelectedRange({ cursor.position(), cursor.position() });
    return true;
}

} // namespace vantle

#include "moc_AutoGrowingTextView.cpp"
