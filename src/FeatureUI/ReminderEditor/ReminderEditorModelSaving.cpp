/*
 * Loads a reminder or a new draft into the editor and saves the result as an action. load() fills
 * m_draft, storeDates() spreads its dates over the form's fields, and draftToSave() gathers the
 * fields into a draft again. save() and saveAsNew() pack a SaveJob for runSave(), which can finish
 * without the editor. When an update fails, rebaseOnStored() merges the user's edits with the
 * stored reminder for another try. The coroutines hold the editor through a QPointer and test it
 * after waiting, before they touch its members.
 */
#include "FeatureUI/ReminderEditor/ReminderEditorModel.h"

#include "Actions/Action.h"
#include "Actions/EditMerge.h"
#include "CoreModels/LocalDate.h"
#include "CoreModels/ReminderQuery.h"
#include "FeatureUI/ReminderEditor/ReminderEditorModel_p.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/DraftDefaults.h"
#include "FeatureUI/Services/EditConflictNotice.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "Platform/ContextSleep.h"
#include "Platform/UserDefaults.h"
#include "Providers/RemindersProviding.h"

#include <QUrl>
#include <qcoro/qcorotimer.h>

#include <algorithm>
#include <exception>

namespace vantle {

namespace {

// Read by load() to preselect a list and written by runSave() from the job's recordedList.
const QString kLastNewList = QStringLiteral("reminders.lastNewList");

ReminderDue dueOf(bool hasTime, const QDateTime& moment, const CalendarHelper& calendar)
{
    // Without a time only the day is kept, as the given calendar sees it: 15:30 on 4 March becomes
    // 4 March.
    return hasTime ? ReminderDue::dateTime(moment) : ReminderDue::date(LocalDate::from(moment, calendar));
}

// Parsed at save: trimmed, strict; what does not parse is no link.
std::optional<QUrl> linkOf(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.isEmpty())
        return std::nullopt;
    return url;
}

} // namespace

// Carries what runSave() needs, so that it reads nothing from an editor that may be gone. The
// three pointers are not owned and have to outlive the save. recordedList is set by save() for a
// new reminder and left empty for an update or a save as new.
struct ReminderEditorModel::SaveJob {
    AppServices* services = nullptr;
    NavigationModel* navigation = nullptr;
    UserDefaults* defaults = nullptr;
    SheetRequest request;
    Action action;
    std::optional<QString> recordedList;
};

// Loading and saving.

void ReminderEditorModel::storeDates()
{
    const CalendarHelper cal = calendar();
    const QDateTime current = now();
    // A date missing from the draft leaves its flag untouched, which is why show() clears both
    // flags before calling this.
    if (m_draft.due) {
        m_hasDue = true;
        m_dueHasTime = m_draft.due->hasTime();
        m_dueDate = momentOf(*m_draft.due, cal, current);
    }
    // Comes after the due date because the comparison at the end needs the due fields filled.
    if (m_draft.start) {
        m_hasStart = true;
        m_startHasTime = m_draft.start->hasTime();
        m_startDate = momentOf(*m_draft.start, cal, current);
        // A start equal to the due shows as no start.
        if (m_hasDue && m_startHasTime == m_dueHasTime && m_startDate == m_dueDate)
            m_hasStart = false;
    }
}

QCoro::Task<void> ReminderEditorModel::load()
{
    if (m_isLoaded || !m_request)
        co_return;
    // Set before the first wait, so a second call made while this one is suspended returns at
    // once.
    m_isLoaded = true;
    QPointer<ReminderEditorModel> self(this);
    const std::shared_ptr<RemindersProviding> provider = m_env.services ? m_env.services->reminders() : nullptr;
    QList<CalendarSummary> lists;
    QList<Reminder> reminders;
    ReminderDraft draft;
    std::optional<ReminderID> editing;
    bool unavailable = false;
    if (provider) {
        // Each request has its own try: if the lists fail, the reminders are still asked for. A
        // failure leaves an empty list and the editor opens all the same.
        try {
            lists = co_await provider->lists();
        } catch (const std::exception&) { }
        try {
            reminders = co_await provider->reminders(ReminderQuery::incomplete(std::nullopt, std::nullopt, std::nullopt));
        } catch (const std::exception&) { }
    }
    if (!self)
        co_return;
    if (const auto* create = std::get_if<SheetRequest::NewReminder>(&m_request->value)) {
        draft = create->prefill.value_or(ReminderDraft {});
        if (m_env.defaults)
            draft = DraftDefaults::applying(std::move(draft), *m_env.defaults);
        if (!draft.listID) {
            const QString last = m_env.defaults ? m_env.defaults->stringValue(kLastNewList).valueOr(QString()) : QString();
            // The remembered list counts only if it is still among the loaded ones. If it is gone,
            // or the lists could not be read, the provider's default is asked for instead.
            const bool present
                = !last.isEmpty() && std::any_of(lists.begin(), lists.end(), [&](const CalendarSummary& l) { return l.id == last; });
            if (present) {
                draft.listID = last;
            } else if (provider) {
                std::optional<QString> fallback;
                try {
                    fallback = co_await provider->defaultListID();
                } catch (const std::exception&) { }
                if (!self)
                    co_return;
                draft.listID = fallback;
            }
        }
        // A new reminder is due today; a subtask (a draft naming its parent)
        // only gets what its draft names.
        if (!draft.due && !draft.parentID)
            draft.due = ReminderDue::date(LocalDate::from(now(), calendar()));
    } else if (const auto* edit = std::get_if<SheetRequest::EditReminder>(&m_request->value)) {
        editing = edit->id;
        std::optional<Reminder> reminder;
        if (provider) {
            try {
                reminder = co_await provider->reminder(edit->id);
            } catch (const std::exception&) { }
        }
        if (!self)
            co_return;
        // A read that threw and a reminder that does not exist both end here as unavailable.
        if (reminder)
            draft = ReminderDraft::from(*reminder);
        else
            unavailable = true;
    }
    // No wait follows from here on, so the members change together and the view does not see a
    // half-loaded editor.
    m_loadedLists = std::move(lists);
    m_loadedReminders = std::move(reminders);
    m_editingID = std::move(editing);
    m_draft = std::move(draft);
    m_urlText = m_draft.url ? m_draft.url->toString() : QString();
    m_unavailable = unavailable;
    storeDates();
    // The base is what the untouched form would save, not the raw stored reminder. A start equal
    // to the due date, which the form drops, therefore does not look like an edit by the user. It
    // needs the fields storeDates() has just filled.
    if (m_editingID && !unavailable)
        m_base = draftToSave();
    m_ready = true;
    reparse();
    emit changed();
    // New or edited, the typing goes to the title.
    emit focusRequested(m_unavailable ? QString() : QStringLiteral("title"));
}

ReminderDraft ReminderEditorModel::draftToSave() const
{
    const CalendarHelper cal = calendar();
    ReminderDraft copy = m_draft;
    // The fields hold the user's edits and m_draft's own dates and link may be older, so all three
    // are overwritten. A start is saved only along with a due date.
    copy.due = m_hasDue ? std::optional<ReminderDue>(dueOf(m_dueHasTime, m_dueDate, cal)) : std::nullopt;
    copy.start = m_hasDue && m_hasStart ? std::optional<ReminderDue>(dueOf(m_startHasTime, m_startDate, cal)) : std::nullopt;
    copy.url = linkOf(m_urlText);
    if (!m_editingID && m_env.defaults)
        copy = DraftDefaults::applying(std::move(copy), *m_env.defaults);
    return copy;
}

QCoro::Task<void> ReminderEditorModel::save()
{
    if (!canSave() || !m_env.services || !m_request)
        co_return;
    ReminderDraft copy = draftToSave();
    SaveJob job { m_env.services, m_env.navigation, m_env.defaults, *m_request, Action::createReminder(copy), std::nullopt };
    // The job begins as a creation and is turned into an update here. The base goes along so that
    // the action can tell the user's changes from the stored values.
    if (m_editingID) {
        job.action = Action::updateReminder(*m_editingID, std::move(copy), m_base);
    } else {
        job.recordedList = copy.listID;
    }
    // Stays set after a success; only savedOrFailed(false) clears it.
    m_saving = true;
    emit changed();
    co_await runSave(std::move(job), QPointer<ReminderEditorModel>(this));
}

// Holds only the container, the navigation and the values: the sheet may
// be gone by the time the action returns.
QCoro::Task<void> ReminderEditorModel::runSave(SaveJob job, QPointer<ReminderEditorModel> self)
{
    const std::optional<ActionOutcome> outcome = co_await job.services->perform(job.action);
    if (job.recordedList && job.defaults)
        job.defaults->setString(kLastNewList, *job.recordedList);
    // The user may have opened another sheet during the save, so the sheet is closed only while it
    // still shows this job's request.
    const auto closeIfOurs = [&job] {
        if (job.navigation && job.navigation->sheet() && *job.navigation->sheet() == job.request)
            job.navigation->setSheet(std::nullopt);
    };
    if (!self) {
        // Saved after the sheet went: nothing left to show.
        if (outcome)
            closeIfOurs();
        co_return;
    }
    if (!outcome) {
        // The toast told what failed; the draft stays for another try, over
        // the reminder as it is stored now.
        if (self->m_editingID) {
            // Runs before savedOrFailed(false), so m_saving is still set during the merge and one
            // changed() announces the merged fields, the notice and the end of the save.
            co_await self->rebaseOnStored();
            if (!self)
                co_return;
        }
        self->savedOrFailed(false);
        co_return;
    }
    if (self->m_microAnimations) {
        // Marks the editor as saved and leaves the sheet open for the length of the burst. Without
        // animations it closes at once.
        self->savedOrFailed(true);
        co_await ContextSleep(self.data(), kBurstDuration);
        // Cut short by the editor's going: its sheet is being torn down.
        if (!self)
            co_return;
    }
    closeIfOurs();
}

void ReminderEditorModel::show(ReminderDraft draft)
{
    m_draft = std::move(draft);
    m_urlText = m_draft.url ? m_draft.url->toString() : QString();
    // storeDates() only ever sets m_hasDue, so a due date from the previous draft would otherwise
    // survive.
    m_hasDue = false;
    m_hasStart = false;
    storeDates();
}

QCoro::Task<void> ReminderEditorModel::rebaseOnStored()
{
    QPointer<ReminderEditorModel> self(this);
    const std::shared_ptr<RemindersProviding> provider = m_env.services ? m_env.services->reminders() : nullptr;
    if (!provider || !m_editingID || !m_base)
        co_return;
    std::optional<Reminder> stored;
    // Keeps a failed read apart from a deleted reminder. After a failure, draft, base and notice
    // stay as they were; only a deletion offers saving as new.
    bool readFailed = false;
    try {
        stored = co_await provider->reminder(*m_editingID);
    } catch (const std::exception&) {
        readFailed = true;
    }
    if (!self || readFailed)
        co_return;
    if (!stored) {
        m_offersSaveAsNew = true;
        m_saveNotice = deletedMeanwhileNotice(QStringLiteral("reminder"));
        co_return;
    }
    // Has to be taken before show(theirs) overwrites the fields it is gathered from.
    const ReminderDraft mine = draftToSave();
    const ReminderDraft theirs = ReminderDraft::from(*stored);
    // Laid over the other way round, a merge keeps the user's value where both
    // changed a field, and still takes the other program's other changes.
    const QStringList conflicts = mergeEdit(*m_base, mine, theirs).conflicts;
    // With a base title A, a typed B and a stored C, the title is a conflict: the form keeps B and
    // the notice names C.
    ReminderDraft kept = mergeEdit(*m_base, theirs, mine).merged;
    // The stored reminder passes through the form to become the new base, and only then are the
    // user's values shown. In the other order the base would hold the user's own edits, and the
    // next save would not see them as changes.
    show(theirs);
    m_base = draftToSave();
    show(std::move(kept));
    reparse();
    m_offersSaveAsNew = false;
    QList<ConflictingField> named;
    // Title, notes and link carry the stored value into the notice; other fields are only named.
    for (const QString& field : conflicts) {
        std::optional<QString> value;
        if (field == QLatin1String("title"))
            value = theirs.title;
        else if (field == QLatin1String("notes"))
            value = theirs.notes.value_or(QString());
        else if (field == QLatin1String("link"))
            value = theirs.url ? theirs.url->toString() : QString();
        named.append({ field, std::move(value) });
    }
    m_saveNotice = named.isEmpty() ? QString() : editConflictNotice(QStringLiteral("reminder"), named);
}

QCoro::Task<void> ReminderEditorModel::saveAsNew()
{
    // Open only after rebaseOnStored() found the reminder deleted. m_editingID is still set, so
    // draftToSave() does not apply the defaults for new reminders.
    if (!m_offersSaveAsNew || !canSave() || !m_env.services || !m_request)
        co_return;
    // What the sheet shows, in the list it names.
    SaveJob job { m_env.services, m_env.navigation, m_env.defaults, *m_request, Action::createReminder(draftToSave()), std::nullopt };
    m_saving = true;
    emit changed();
    co_await runSave(std::move(job), QPointer<ReminderEditorModel>(this));
}

void ReminderEditorModel::savedOrFailed(bool succeeded)
{
    if (succeeded) {
        m_isSaved = true;
    } else {
        m_saving = false;
    }
    emit changed();
}

bool ReminderEditorModel::isOurSheet() const
{
    // Compares the requests by value, so close() does nothing once another sheet has taken this
    // one's place.
    return m_request && m_env.navigation && m_env.navigation->sheet() && *m_env.navigation->sheet() == *m_request;
}

void ReminderEditorModel::close()
{
    if (isOurSheet())
        m_env.navigation->setSheet(std::nullopt);
}

void ReminderEditorModel::startLoad()
{
    // The returned task is dropped on purpose: a QCoro task starts when called and runs on without
    // its handle.
    load();
}

void ReminderEditorModel::startSave()
{
    save();
}

void ReminderEditorModel::startSaveAsNew()
{
    saveAsNew();
}

} // namespace vantle
