/*
 * Holds the state of an editor that either creates a text clip or edits an existing one. Setting
 * the history or the clip id takes a snapshot of the clip, and the title, source line and save
 * check all work from that snapshot. Saving passes the text to the history in a coroutine and ends
 * in a close request or a failure signal. A clip too long to edit gets a preview instead, and can
 * be copied or deleted, after which closing is requested.
 */
#include "FeatureUI/Clipboard/ClipTextEditorModel.h"

#include "CoreModels/CalendarHelper.h"
#include "FeatureUI/Clipboard/ClipText.h"
#include "FeatureUI/Clipboard/ClipboardHistory.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "Platform/Clock.h"

#include <QLocale>

namespace vantle {

ClipTextEditorModel::ClipTextEditorModel(QObject* parent)
    : QObject(parent)
{ }

void ClipTextEditorModel::setHistory(ClipboardHistory* history)
{
    if (m_history == history)
        return;
    m_history = history;
    capture();
}

void ClipTextEditorModel::setClipID(qint64 id)
{
    if (m_clipID == id)
        return;
    m_clipID = id;
    capture();
}

// Runs again after either setter, so their order does not matter. Text typed so far is replaced.
// Without a history, with id 0, or for a clip that is not text, no item is held and the model
// behaves as for a new clip.
void ClipTextEditorModel::capture()
{
    m_item = m_history && m_clipID != 0 ? m_history->item(m_clipID) : std::nullopt;
    if (m_item && m_item->kind != ClipboardKind::text)
        m_item.reset();
    // A text too long to edit is never put into the editor.
    m_text = m_item && !isTooLong() ? m_item->text : QString();
    emit targetChanged();
    emit textChanged();
}

QString ClipTextEditorModel::targetID() const
{
    return m_item ? QStringLiteral("edit-") + QString::number(m_item->id) : QStringLiteral("create");
}

QString ClipTextEditorModel::title() const
{
    return m_item ? QStringLiteral("Edit Clip") : QStringLiteral("New Clip");
}

QString ClipTextEditorModel::sourceText() const
{
    if (!m_item)
        return QStringLiteral("Typed in Vantle");
    // The snapshot can outlive the history, so the default clock steps in when the history is
    // gone.
    const QDateTime now = m_history ? m_history->clock()->now() : MinuteClock::defaultClock()->now();
    const CalendarHelper calendar = CalendarHelper::current();
    // An empty application name still takes its place in the line.
    QStringList parts;
    if (m_item->sourceAppName)
        parts << *m_item->sourceAppName;
    parts << QStringLiteral("Copied ") + ClipText::relativeTime(m_item->copiedAt, now, calendar);
    // Added beside the copy time, not in place of it: "Copied yesterday · Edited 5 minutes ago".
    if (m_item->editedAt)
        parts << QStringLiteral("Edited ") + ClipText::relativeTime(*m_item->editedAt, now, calendar);
    return parts.join(QString::fromUtf8(" \u00B7 "));
}

QString ClipTextEditorModel::sourceBundleID() const
{
    return m_item ? m_item->sourceBundleID.value_or(QString()) : QString();
}

void ClipTextEditorModel::setText(const QString& text)
{
    // Stops a two-way binding from echoing the same text back and forth.
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}

QString ClipTextEditorModel::preview() const
{
    if (!isTooLong())
        return {};
    // Dereferences the item unchecked, so isTooLong() must be true only while an item is held.
    return m_item->text.left(kPreviewLength) + QString::fromUtf8("\u2026");
}

QString ClipTextEditorModel::tooLongText() const
{
    if (!isTooLong())
        return {};
    // Measured in UTF-8 bytes with decimal units: 1,500,000 bytes reads "1.5 MB" in an English
    // locale.
    const QString size = QLocale().formattedDataSize(m_item->text.toUtf8().size(), 1, QLocale::DataSizeSIFormat);
    return QStringLiteral("This clip is too long to edit here (%1 of text). You can copy it or delete it.").arg(size);
}

void ClipTextEditorModel::copyClip()
{
    if (!isTooLong() || !m_history)
        return;
    QPointer<ClipTextEditorModel> self(this);
    // The lambda captures nothing because the closure is destroyed at the end of this statement,
    // while the coroutine may still be suspended. Parameters are copied into the coroutine's frame
    // and live on. A QCoro task starts at once, so the check of m_history above still holds when
    // `target` is used. The model may be destroyed during the wait and is checked afterwards.
    [](QPointer<ClipTextEditorModel> model, QPointer<ClipboardHistory> target, ClipboardItem item) -> QCoro::Task<void> {
        QCoro::Task<void> copying = target->copy(item);
        co_await std::move(copying);
        if (model)
            emit model->closeRequested();
    }(self, m_history, *m_item);
}

void ClipTextEditorModel::deleteClip()
{
    if (!isTooLong() || !m_history)
        return;
    QPointer<ClipTextEditorModel> self(this);
    // Takes its state as parameters for the same reason as copyClip().
    [](QPointer<ClipTextEditorModel> model, QPointer<ClipboardHistory> target, ClipboardItem item) -> QCoro::Task<void> {
        QCoro::Task<void> removing = target->remove(item);
        co_await std::move(removing);
        if (model)
            emit model->closeRequested();
    }(self, m_history, *m_item);
}

// White space alone is refused, but the text itself is saved untrimmed, so "abc" changed to "abc "
// counts as an edit. A new clip has nothing to differ from.
bool ClipTextEditorModel::canSave() const
{
    if (isTooLong() || m_text.trimmed().isEmpty())
        return false;
    return !m_item || m_text != m_item->text;
}

void ClipTextEditorModel::save()
{
    if (!canSave() || !m_history || m_saving)
        return;
    // Set before the coroutine starts, since that may finish without suspending and clear the
    // flag; set afterwards, it would stay true and block later saves.
    m_saving = true;
    emit savingChanged();
    QPointer<ClipTextEditorModel> self(this);
    QPointer<ClipboardHistory> history = m_history;
    // Item and text go in by value, so typing or switching clips during the write does not change
    // what is stored.
    [](QPointer<ClipTextEditorModel> model, QPointer<ClipboardHistory> target, std::optional<ClipboardItem> item,
        QString text) -> QCoro::Task<void> {
        bool written = false;
        if (item) {
            QCoro::Task<bool> editing = target->edit(*item, text);
            written = co_await std::move(editing);
        } else {
            QCoro::Task<bool> creating = target->create(text);
            written = co_await std::move(creating);
        }
        // The write has already completed here; without a model there is just nobody to notify.
        if (!model)
            co_return;
        // Cleared before the outcome is signalled, so a handler of saveFailed can call save()
        // again straight away.
        model->m_saving = false;
        emit model->savingChanged();
        if (written)
            emit model->closeRequested();
        else
            emit model->saveFailed();
    }(self, history, m_item, m_text);
}

} // namespace vantle

#include "moc_ClipTextEditorModel.cpp"
