/*
 * Carries typed title, notes and link text from the inspector's fields to the reminder. While a
 * field has focus, a changed text restarts a delayed save through schedule, whose timer ends in
 * flush; losing focus goes through commitText, which normally replaces that waiting save with the
 * field's present text. Both paths compare with the loaded reminder first, so unchanged text sends
 * nothing. After a refused save, keepRefusedText marks the field as kept and sets a notice, which
 * lasts until the text is saved again or discarded. Waiting edits, timers and kept flags share one
 * index, int(field).
 */
#include "FeatureUI/ReminderInspector/ReminderInspectorModel.h"

#include "Actions/EditMerge.h"
#include "FeatureUI/Services/EditConflictNotice.h"

namespace vantle {

namespace {

QString trimmedEnds(const QString& text)
{
    return text.trimmed();
}

std::optional<QString> notesValue(const QString& text)
{
    // Trimming decides just whether there is anything to store: " a " keeps its spaces, while a
    // text of nothing but blanks counts as no notes.
    if (trimmedEnds(text).isEmpty())
        return std::nullopt;
    return text;
}

std::optional<QUrl> linkValue(const QString& text)
{
    const QString trimmed = trimmedEnds(text);
    if (trimmed.isEmpty())
        return std::nullopt;
    // Strict parsing still accepts a relative reference, so the scheme is checked as well:
    // "notes/today" parses but has no scheme, and gives no link.
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return std::nullopt;
    return url;
}
} // namespace

// Text fields.

void ReminderInspectorModel::setTitleText(const QString& text)
{
    // Unchanged text stops here, so a view that writes back what it was just told neither loops
    // nor restarts the save delay.
    if (text == m_titleText)
        return;
    m_titleText = text;
    emit titleTextChanged();
    // Text set while the field has no focus is shown but starts no save.
    if (m_titleFocused)
        scheduleTitleSave();
}

void ReminderInspectorModel::setNotesText(const QString& text)
{
    if (text == m_notesText)
        return;
    m_notesText = text;
    emit notesTextChanged();
    if (m_notesFocused)
        scheduleNotesSave();
}

void ReminderInspectorModel::setURLText(const QString& text)
{
    if (text == m_urlText)
        return;
    m_urlText = text;
    emit urlTextChanged();
    if (m_urlFocused)
        scheduleURLSave();
}

void ReminderInspectorModel::setTagInput(const QString& text)
{
    if (text == m_tagInput)
        return;
    m_tagInput = text;
    emit tagInputChanged();
    // A space or comma at the end finishes the tag: typing "home," commits at the comma. A
    // separator further inside the text does not trigger this.
    if (m_tagInput.endsWith(u' ') || m_tagInput.endsWith(u','))
        commitTagInput();
}

void ReminderInspectorModel::setTitleFocused(bool focused)
{
    if (focused == m_titleFocused)
        return;
    // The flag changes before the commit, because keepRefusedText reads it to tell text still
    // being typed from text the user has left.
    m_titleFocused = focused;
    emit focusChanged();
    if (!focused)
        commitTitleIfNeeded();
}

void ReminderInspectorModel::setNotesFocused(bool focused)
{
    if (focused == m_notesFocused)
        return;
    m_notesFocused = focused;
    emit focusChanged();
    if (!focused)
        commitNotesIfNeeded();
}

void ReminderInspectorModel::setURLFocused(bool focused)
{
    if (focused == m_urlFocused)
        return;
    m_urlFocused = focused;
    emit focusChanged();
    if (!focused)
        commitURLIfNeeded();
}

void ReminderInspectorModel::schedule(TextField field)
{
    // The fields must have been filled for the reminder now shown; otherwise the typed text would
    // be recorded as an edit of a different one.
    if (!m_reminder || !m_fieldsFor || !(*m_fieldsFor == m_reminder->id))
        return;
    const int index = int(field);
    const QString& text = field == TextField::title ? m_titleText : field == TextField::notes ? m_notesText : m_urlText;
    // The edit carries its own reminder, so flush still knows its target after another one is
    // shown. Newer text overwrites the slot and the timer starts over, so a burst of typing ends
    // in one save with the last text.
    m_pending[index] = PendingEdit { *m_reminder, text };
    m_saveTimers[index]->cancel();
    // The timer may fire after the model is gone; the QPointer then reads null and nothing is
    // flushed.
    QPointer<ReminderInspectorModel> self(this);
    m_saveTimers[index]->start(kTextSaveDelay, [self, field] {
        if (self)
            self->flush(field);
    });
}

void ReminderInspectorModel::flush(TextField field)
{
    const int index = int(field);
    // Direct calls, as from flushAll, can arrive while the timer is still running.
    m_saveTimers[index]->cancel();
    if (!m_pending[index])
        return;
    unkeep(field);
    // Taken out of its slot before anything is sent, so a flush reached again from performCommit
    // finds nothing and cannot send the same text twice.
    PendingEdit edit = std::move(*m_pending[index]);
    m_pending[index].reset();
    // The field's value goes onto the reminder as last loaded (and the
    // choices sent since), not onto the copy of the last keystroke: a list
    // or priority chosen meanwhile must survive the text's save.
    const bool shown = m_reminder && edit.original.id == m_reminder->id;
    const Reminder& current = shown ? *m_reminder : edit.original;
    ReminderDraft draft = shown ? *baseDraft() : ReminderDraft::from(edit.original);
    // Copied before the field is set, so base and draft differ in this one field and a merge can
    // tell what the user changed.
    ReminderDraft base = draft;
    switch (field) {
    case TextField::title:
        // A blank title is not saved, and the field is left alone while typing may go on;
        // commitText puts the old title back once the field is left.
        if (trimmedEnds(edit.text).isEmpty() || edit.text == current.title || edit.text == draft.title)
            return;
        draft.title = edit.text;
        break;
    case TextField::notes: {
        const std::optional<QString> notes = notesValue(edit.text);
        if (notes == current.notes || notes == draft.notes)
            return;
        draft.notes = notes;
        break;
    }
    case TextField::url: {
        const std::optional<QUrl> url = linkValue(edit.text);
        if (url == current.url || url == draft.url)
            return;
        draft.url = url;
        break;
    }
    }
    performCommit(edit.original.id, std::move(base), std::move(draft));
}

void ReminderInspectorModel::commitText(TextField field)
{
    const int index = int(field);
    // The reminder went while its text was typed: the typing still goes to
    // it, and a refusal offers it as a new one.
    if (!m_reminder && m_pending[index]) {
        flush(field);
        return;
    }
    // The field itself holds the latest text, so the delayed copy is dropped; otherwise the timer
    // would send the edit a second time.
    m_saveTimers[index]->cancel();
    m_pending[index].reset();
    unkeep(field);
    // Text that belongs to another reminder (focus kept across a change of
    // the shown one) is never written to this one.
    if (!m_reminder || !m_fieldsFor || !(*m_fieldsFor == m_reminder->id))
        return;
    switch (field) {
    case TextField::title: {
        if (trimmedEnds(m_titleText).isEmpty()) {
            m_titleText = m_reminder->title;
            emit titleTextChanged();
            return;
        }
        if (m_titleText == m_reminder->title)
            return;
        const QString title = m_titleText;
        commit([&](ReminderDraft& draft) { draft.title = title; });
        break;
    }
    case TextField::notes: {
        const std::optional<QString> notes = notesValue(m_notesText);
        if (notes == m_reminder->notes)
            return;
        commit([&](ReminderDraft& draft) { draft.notes = notes; });
        break;
    }
    case TextField::url: {
        const std::optional<QUrl> url = linkValue(m_urlText);
        if (url == m_reminder->url)
            return;
        commit([&](ReminderDraft& draft) { draft.url = url; });
        break;
    }
    }
}

// Lays the fields' present text over a draft without saving anything. A blank title keeps the
// draft's title, while blank notes or a blank link clear the draft's.
ReminderDraft ReminderInspectorModel::withFieldTexts(ReminderDraft draft) const
{
    if (!trimmedEnds(m_titleText).isEmpty())
        draft.title = m_titleText;
    draft.notes = notesValue(m_notesText);
    // A link that does not read as one keeps the one the draft had.
    if (const std::optional<QUrl> url = linkValue(m_urlText); url || trimmedEnds(m_urlText).isEmpty())
        draft.url = url;
    return draft;
}

// Forgets unsent typing in the three fields without saving it; the field texts, the kept flags and
// the notice stay as they are.
void ReminderInspectorModel::dropPending()
{
    for (int index = 0; index < 3; ++index) {
        m_saveTimers[index]->cancel();
        m_pending[index].reset();
    }
}

// Compares what the edit started from, what was sent, and the reminder as it is now, so m_reminder
// must be set. If the title went from "Milk" to "Oat milk" and the reminder now says "Soy milk",
// the sent text is kept; if it now says "Oat milk" too, there is nothing to keep.
void ReminderInspectorModel::keepRefusedText(const Refused& refused)
{
    const ReminderDraft theirs = ReminderDraft::from(*m_reminder);
    const QStringList conflicts = mergeEdit(refused.base, refused.draft, theirs).conflicts;
    const auto keep = [this](TextField field, QString& text, const QString& mine, bool changed, auto signal) {
        if (!changed)
            return;
        m_kept[int(field)] = true;
        // Still typing: the field holds the newer text, and its save is on its way.
        if (text == mine || (field == TextField::title ? m_titleFocused : field == TextField::notes ? m_notesFocused : m_urlFocused))
            return;
        // A delayed save still waiting may hold other text than the one put back, so it is
        // dropped. Assigning the text directly starts no new save.
        m_saveTimers[int(field)]->cancel();
        m_pending[int(field)].reset();
        text = mine;
        emit(this->*signal)();
    };
    keep(TextField::title, m_titleText, refused.draft.title,
        refused.draft.title != refused.base.title && refused.draft.title != theirs.title, &ReminderInspectorModel::titleTextChanged);
    keep(TextField::notes, m_notesText, refused.draft.notes.value_or(QString()),
        refused.draft.notes != refused.base.notes && refused.draft.notes != theirs.notes, &ReminderInspectorModel::notesTextChanged);
    keep(TextField::url, m_urlText, refused.draft.url ? refused.draft.url->toString() : QString(),
        refused.draft.url != refused.base.url && refused.draft.url != theirs.url, &ReminderInspectorModel::urlTextChanged);
    QList<ConflictingField> named;
    // A conflict is named just when that field's text is kept, together with the value the
    // reminder has now. If none is named, the notice becomes empty.
    for (const QString& field : conflicts) {
        if (field == QLatin1String("title") && kept(TextField::title))
            named.append({ field, theirs.title });
        else if (field == QLatin1String("notes") && kept(TextField::notes))
            named.append({ field, theirs.notes.value_or(QString()) });
        else if (field == QLatin1String("link") && kept(TextField::url))
            named.append({ field, theirs.url ? theirs.url->toString() : QString() });
    }
    const QString notice = named.isEmpty() ? QString() : editConflictNotice(QStringLiteral("reminder"), named);
    if (notice != m_saveNotice) {
        m_saveNotice = notice;
        emit saveNoticeChanged();
    }
}

// The notice is shared by the three fields and goes with the last flag: with title and notes kept,
// releasing the title leaves it up and releasing the notes clears it.
void ReminderInspectorModel::unkeep(TextField field)
{
    m_kept[int(field)] = false;
    if (!m_saveNotice.isEmpty() && !kept(TextField::title) && !kept(TextField::notes) && !kept(TextField::url)) {
        m_saveNotice.clear();
        emit saveNoticeChanged();
    }
}

void ReminderInspectorModel::clearKept()
{
    for (const TextField field : { TextField::title, TextField::notes, TextField::url })
        unkeep(field);
}

// Sends kept text as if its field had just been left; commitText drops the flag itself.
void ReminderInspectorModel::saveKeptText()
{
    for (const TextField field : { TextField::title, TextField::notes, TextField::url }) {
        if (kept(field))
            commitText(field);
    }
}

void ReminderInspectorModel::discardKeptText()
{
    // Read before clearKept, which resets the very flags that decide which fields are restored
    // below.
    const bool title = kept(TextField::title);
    const bool notes = kept(TextField::notes);
    const bool url = kept(TextField::url);
    clearKept();
    if (!m_reminder)
        return;
    if (title) {
        m_titleText = m_reminder->title;
        emit titleTextChanged();
    }
    if (notes) {
        m_notesText = m_reminder->notes.value_or(QString());
        emit notesTextChanged();
    }
    if (url) {
        m_urlText = m_reminder->url ? m_reminder->url->toString() : QString();
        emit urlTextChanged();
    }
}

void ReminderInspectorModel::scheduleTitleSave()
{
    schedule(TextField::title);
}

void ReminderInspectorModel::scheduleNotesSave()
{
    schedule(TextField::notes);
}

void ReminderInspectorModel::scheduleURLSave()
{
    schedule(TextField::url);
}

void ReminderInspectorModel::flushTitleEdit()
{
    flush(TextField::title);
}

void ReminderInspectorModel::flushNotesEdit()
{
    flush(TextField::notes);
}

void ReminderInspectorModel::flushURLEdit()
{
    flush(TextField::url);
}

// Handles waiting edits at once instead of after their delay; a field without one is skipped.
void ReminderInspectorModel::flushAll()
{
    flushTitleEdit();
    flushNotesEdit();
    flushURLEdit();
}

// Works from the field's present text, so it does not depend on a delayed save having been
// scheduled.
void ReminderInspectorModel::commitTitleIfNeeded()
{
    commitText(TextField::title);
}

void ReminderInspectorModel::commitNotesIfNeeded()
{
    commitText(TextField::notes);
}

void ReminderInspectorModel::commitURLIfNeeded()
{
    commitText(TextField::url);
}

} // namespace vantle
