/*
 * Supplies the note-level display strings and commands: date line, title, folder moves, deletion,
 * pinning, reminders and sharing as text. Metadata comes from m_note, while text is read from
 * m_session, so sharing uses the editor's current paragraphs. Moves and deletion go out through
 * callbacks on m_page; pinning, opening and reminder creation run as tasks handed to start(). A
 * reminder takes two steps: requestCreateReminder() fills m_reminderTitle and raises the prompt,
 * then createReminder() sends whatever that title holds by then.
 */
#include "FeatureUI/NoteEditor/NoteContentController.h"

#include "Actions/Action.h"
#include "CoreModels/CalendarHelper.h"
#include "CoreModels/DateText.h"
#include "CoreModels/ItemRef.h"
#include "CoreModels/ReminderDraft.h"
#include "Providers/FeatureSwitches.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrlQuery>

namespace vantle {

namespace T = NoteEditorTransform;

QString NoteContentController::dateLine() const
{
    if (!m_note || !m_note->modificationDate)
        return {};
    return DateText::format(*m_note->modificationDate, u"yMMMMdjm", CalendarHelper::current());
}

QString NoteContentController::noteTitle() const
{
    if (!m_note || m_note->title.isEmpty())
        return QStringLiteral("New Note");
    return m_note->title;
}

bool NoteContentController::canPin() const
{
    return m_model.accessMode().isFull() && FeatureSwitches::shared().isOn(FeatureSwitch::notesNativeWrites);
}

// Empty until the note has an account ID, because candidates must match that account. The folder
// the note already sits in is left out; a note without a folder ID skips that test, so each
// regular folder of its account qualifies.
QList<NoteFolder> NoteContentController::eligibleFolders() const
{
    QList<NoteFolder> result;
    if (!m_note || !m_note->accountID)
        return result;
    for (const NoteFolder& folder : m_model.folders()) {
        if (folder.kind != NoteFolder::Kind::regular || !(folder.accountID == *m_note->accountID))
            continue;
        if (m_note->folderID && folder.id == *m_note->folderID)
            continue;
        result.append(folder);
    }
    return result;
}

QVariantList NoteContentController::moveTargets() const
{
    QVariantList result;
    for (const NoteFolder& folder : eligibleFolders())
        result.append(QVariantMap { { QStringLiteral("id"), folder.id.appleScriptID }, { QStringLiteral("name"), folder.name } });
    return result;
}

// Looks the ID up in a freshly built eligible list, so an ID from an older moveTargets() result
// that no longer qualifies does nothing.
void NoteContentController::moveToFolder(const QString& folderID)
{
    for (const NoteFolder& folder : eligibleFolders()) {
        if (folder.id.appleScriptID == folderID) {
            if (m_page.onMove)
                m_page.onMove(folder);
            return;
        }
    }
}

void NoteContentController::deleteNote()
{
    if (m_page.onDelete)
        m_page.onDelete();
}

void NoteContentController::togglePin()
{
    if (!m_note || !m_writes.setPinned)
        return;
    auto pin = m_writes.setPinned;
    // The lambda captures nothing and takes its values as parameters: those are kept in the
    // coroutine frame, while captures would die with the temporary lambda at the end of this
    // statement. The model goes in by reference, so it has to outlive the task. The target state
    // is settled here, before any waiting: an unpinned note asks for true.
    start([](decltype(pin) pin, NotesModelAccess& model, NotesObjectID id, bool pinned) -> QCoro::Task<void> {
        QCoro::Task<void> pinning = pin(model, std::move(id), pinned);
        co_await std::move(pinning);
    }(pin, m_model, m_note->id, !m_note->isPinned));
}

void NoteContentController::openInNotes()
{
    if (!m_note || !m_writes.openInNotes)
        return;
    auto open = m_writes.openInNotes;
    start([](decltype(open) open, NotesObjectID id) -> QCoro::Task<void> {
        QCoro::Task<void> opening = open(std::move(id));
        co_await std::move(opening);
    }(open, m_note->id));
}

void NoteContentController::setReminderTitle(const QString& title)
{
    if (title == m_reminderTitle)
        return;
    m_reminderTitle = title;
    emit reminderChanged();
}

void NoteContentController::setShowReminderPrompt(bool show)
{
    if (show == m_showReminderPrompt)
        return;
    m_showReminderPrompt = show;
    emit reminderChanged();
}

// Nothing focused leaves the title empty, and the prompt is raised all the same for the user to
// fill in.
void NoteContentController::requestCreateReminder()
{
    QString title;
    if (const auto index = focusedIndex()) {
        const NoteEditorParagraph& paragraph = m_session.paragraphs().at(*index);
        const T::UnitRange selected = m_session.selectedRange();
        if (selected.upper <= selected.lower) {
            // The paragraph's text without its attachments.
            for (const NoteRun& run : paragraph.runs)
                if (!run.attachment)
                    title += run.text;
        } else {
            // The second split counts from the start of the first one's remainder, so it takes a
            // length, not the upper bound. In "Buy milk today" with 4 to 8 selected, the first
            // split leaves "milk today" and the second, at 8 - 4 = 4, keeps "milk".
            const QList<NoteRun> after = T::splitRuns(paragraph.runs, selected.lower).second;
            const QList<NoteRun> inside = T::splitRuns(after, selected.upper - selected.lower).first;
            for (const NoteRun& run : inside)
                if (!run.attachment)
                    title += run.text;
        }
    }
    m_reminderTitle = title;
    m_showReminderPrompt = true;
    emit reminderChanged();
}

void NoteContentController::createReminder()
{
    const QString title = m_reminderTitle.trimmed();
    // A title of spaces trims to nothing and ends here without a reminder.
    if (title.isEmpty() || !m_note)
        return;
    ReminderDraft draft;
    draft.title = title;
    const ItemRef link { ItemKind::note, m_note->id.appleScriptID };
    auto perform = m_writes.perform;
    start([](decltype(perform) perform, Action action) -> QCoro::Task<void> {
        QCoro::Task<std::optional<ActionOutcome>> performing = perform(std::move(action));
        co_await std::move(performing);
    }(perform, Action::createLinkedReminder(draft, link)));
}

QString NoteContentController::shareText() const
{
    return T::makeDocument(m_session.paragraphs()).plainText();
}

void NoteContentController::copyText() const
{
    if (QGuiApplication::clipboard())
        QGuiApplication::clipboard()->setText(shareText());
}

QColor NoteContentController::highlightSwatch(int emphasis) const
{
    // Checked before the cast, so a number outside purple to blue becomes transparent and never
    // reaches the renderer as an emphasis.
    if (emphasis < int(NoteEmphasis::purple) || emphasis > int(NoteEmphasis::blue))
        return Qt::transparent;
    return NoteRunRendering::highlightColor(NoteEmphasis(emphasis), m_session.look());
}

QUrl NoteContentController::emailLink() const
{
    QUrlQuery query;
    // Encoded before it enters the query, so that separators in the note stay part of the body:
    // "a&b" goes in as "a%26b" and does not start a second query item.
    query.addQueryItem(QStringLiteral("body"), QString::fromLatin1(QUrl::toPercentEncoding(shareText())));
    QUrl url(QStringLiteral("mailto:"));
    url.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return url;
}

} // namespace vantle
