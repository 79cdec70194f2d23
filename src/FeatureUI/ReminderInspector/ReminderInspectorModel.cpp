#include "FeatureUI/ReminderInspector/ReminderInspectorModel.h"

#include "CoreModels/ReminderQuery.h"
#include "CoreModels/ReminderTags.h"
#include "CoreModels/RemindersOrdering.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/EventEditor/RecurrenceEditorModel.h"
#include "FeatureUI/Reminders/AlarmFormatting.h"
#include "FeatureUI/Reminders/ReminderLabels.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/ItemSelection.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/PreferenceKey.h"
#include "FeatureUI/Services/ReminderCompletion.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "FeatureUI/Services/SheetRequest.h"
#include "Persistence/TaskEstimateStore.h"
#include "Platform/CapturedTask.h"
#include "Platform/Clock.h"
#include "Platform/DefaultsKey.h"
#include "Platform/UserDefaults.h"
#include "Providers/RemindersProviding.h"

#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace vantle {

namespace {

class QtTimer final : public ReminderInspectorModel::Timer
{
public:
    QtTimer() { m_timer.setSingleShot(true); }
    void start(std::chrono::milliseconds duration, std::function<void()> fire) override
    {
        m_timer.disconnect();
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(fire));
        m_timer.start(duration);
    }
    void cancel() override { m_timer.stop(); }

private:
    QTimer m_timer;
};

} // namespace

ReminderInspectorModel::Seams ReminderInspectorModel::installedSeams()
{
    ReminderInspectorModel::Seams seams;
    AppServices* services = ServicesSingleton::instance() ? ServicesSingleton::instance()->services() : nullptr;
    if (!services)
        return seams;
    QPointer<AppServices> container(services);
    seams.reminders = services->reminders();
    seams.perform = [container](Action action) -> QCoro::Task<std::optional<ActionOutcome>> {
        if (!container)
            co_return std::nullopt;
        QCoro::Task<std::optional<ActionOutcome>> performing = container->perform(std::move(action));
        co_return co_await std::move(performing);
    };
    std::shared_ptr<AppDatabase> database = services->database();
    seams.readEstimate = [database](const ReminderID& id) {
        try {
            return database ? TaskEstimateStore(*database).minutes(id) : TaskEstimateStore::kDefaultMinutes;
        } catch (...) {
            return TaskEstimateStore::kDefaultMinutes;
        }
    };
    seams.writeEstimate = [database](int minutes, const ReminderID& id) {
        if (database)
            TaskEstimateStore(*database).setMinutes(minutes, id);
    };
    seams.setCompleted = [container](const ReminderID& id, bool completed, bool playsSound) {
        return container && ReminderCompletion::start(*container, id, completed, playsSound);
    };
    seams.playsCompletionSound = [] { return readDefault(UserDefaults::standard(), PreferenceKey::remindersPlaysCompletionSound); };
    return seams;
}

NavigationModel* ReminderInspectorModel::installedNavigation()
{
    return NavigationSingleton::instance() ? NavigationSingleton::instance()->model() : nullptr;
}

namespace {

QString trimmedEnds(const QString& text)
{
    return text.trimmed();
}

std::optional<QString> notesValue(const QString& text)
{
    if (trimmedEnds(text).isEmpty())
        return std::nullopt;
    return text;
}

std::optional<QUrl> linkValue(const QString& text)
{
    const QString trimmed = trimmedEnds(text);
    if (trimmed.isEmpty())
        return std::nullopt;
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return std::nullopt;
    return url;
}

QString frequencyName(RecurrenceRule::Frequency frequency)
{
    switch (frequency) {
    case RecurrenceRule::Frequency::daily:
        return u"daily"_s;
    case RecurrenceRule::Frequency::weekly:
        return u"weekly"_s;
    case RecurrenceRule::Frequency::monthly:
        return u"monthly"_s;
    case RecurrenceRule::Frequency::yearly:
        return u"yearly"_s;
    }
    return u"daily"_s;
}

bool isPlain(const RecurrenceRule& rule)
{
    return rule.interval == 1 && rule.daysOfWeek.isEmpty() && std::holds_alternative<RecurrenceRule::End::Never>(rule.end.value)
        && !rule.hasUnsupportedFields;
}

} // namespace

ReminderInspectorModel::ReminderInspectorModel(QObject* parent)
    : ReminderInspectorModel(installedSeams(), installedNavigation(), parent)
{ }

ReminderInspectorModel::ReminderInspectorModel(Seams seams, NavigationModel* navigation, QObject* parent)
    : QObject(parent)
    , m_seams(std::move(seams))
    , m_navigation(navigation)
    , m_sends([perform = m_seams.perform, self = QPointer<ReminderInspectorModel>(this)](
                  Send send) { return sendOne(perform, self, std::move(send)); })
{
    if (!m_seams.timers)
        m_seams.timers = [] { return std::make_unique<QtTimer>(); };
    if (!m_seams.calendar)
        m_seams.calendar = [] { return CalendarHelper::current(); };
    if (!m_seams.now)
        m_seams.now = [] { return MinuteClock::defaultClock()->now(); };
    if (!m_seams.readEstimate)
        m_seams.readEstimate = [](const ReminderID&) { return TaskEstimateStore::kDefaultMinutes; };
    if (!m_seams.playsCompletionSound)
        m_seams.playsCompletionSound = [] { return false; };
    m_dueDate = now();
    m_startDate = m_dueDate;
    for (auto& timer : m_saveTimers)
        timer = m_seams.timers();
    if (m_seams.reminders)
        m_follower.start([this] { return m_seams.reminders->changes(); }, ChangeFollower::calling([this] { reload(); }));
}

ReminderInspectorModel::~ReminderInspectorModel()
{
    // Leaving the screen saves what was typed; the saves hold their own perform.
    flushAll();
    m_loads.invalidate();
}

CalendarHelper ReminderInspectorModel::calendar() const
{
    return m_seams.calendar();
}

QDateTime ReminderInspectorModel::now() const
{
    return m_seams.now();
}

void ReminderInspectorModel::setReminderID(const QString& id)
{
    if (id == m_id.calendarItemIdentifier)
        return;
    // The edits typed for the previous reminder go to it.
    flushAll();
    m_id = ReminderID { id, std::nullopt };
    m_lastSent.reset();
    m_refused.reset();
    // Saves still under way for the previous reminder count for it, not for this one.
    m_sending = 0;
    ++m_sendSerial;
    m_loads.invalidate();
    m_loading = false;
    m_loadQueued = false;
    emit reminderIDChanged();
    reload();
}

void ReminderInspectorModel::reload()
{
    if (m_id.calendarItemIdentifier.isEmpty() || !m_seams.reminders)
        return;
    if (m_loading) {
        m_loadQueued = true;
        return;
    }
    m_loading = true;
    QCoro::Task<void> loading = load();
    Q_UNUSED(loading);
}

QCoro::Task<void> ReminderInspectorModel::load()
{
    QPointer<ReminderInspectorModel> self(this);
    const ReloadGeneration::Ticket ticket = m_loads.begin();
    const ReminderID id = m_id;
    // A load begun once every send landed shows them all: later commits
    // build on the store again.
    const bool afterSends = m_sending == 0;
    const quint64 serial = m_sendSerial;
    std::shared_ptr<RemindersProviding> provider = m_seams.reminders;
    const auto stale = [&] { return !self || !m_loads.isCurrent(ticket); };

    auto fetching = provider->reminder(id);
    Captured<std::optional<Reminder>> fetched = co_await captured(std::move(fetching));
    if (stale())
        co_return;
    std::optional<Reminder> reminder = fetched ? std::move(*fetched) : std::nullopt;

    auto listing = provider->lists();
    Captured<QList<CalendarSummary>> listed = co_await captured(std::move(listing));
    if (stale())
        co_return;
    QList<CalendarSummary> lists = listed ? std::move(*listed) : QList<CalendarSummary> {};

    std::optional<CalendarSummary> list;
    std::optional<Reminder> parent;
    if (reminder) {
        const auto found
            = std::find_if(lists.cbegin(), lists.cend(), [&](const CalendarSummary& each) { return each.id == reminder->listID; });
        if (found != lists.cend())
            list = *found;
        if (reminder->parentID) {
            auto asking = provider->reminder(*reminder->parentID);
            Captured<std::optional<Reminder>> answered = co_await captured(std::move(asking));
            if (stale())
                co_return;
            if (answered)
                parent = std::move(*answered);
        }
    }

    std::optional<QSet<QString>> listIDs;
    if (reminder)
        listIDs = QSet<QString> { reminder->listID };
    auto querying = provider->reminders(ReminderQuery::all(listIDs));
    Captured<QList<Reminder>> matched = co_await captured(std::move(querying));
    if (stale())
        co_return;
    QList<Reminder> subtasks;
    if (matched) {
        for (Reminder& each : *matched) {
            if (each.parentID && *each.parentID == id)
                subtasks.append(std::move(each));
        }
    }
    std::stable_sort(subtasks.begin(), subtasks.end(),
        [](const Reminder& a, const Reminder& b) { return RemindersOrdering::compareTitles(a.title, b.title) < 0; });
    const int estimate = m_seams.readEstimate(id);

    m_reminder = std::move(reminder);
    m_lists = std::move(lists);
    m_list = std::move(list);
    m_parent = std::move(parent);
    m_subtasks = std::move(subtasks);
    if (afterSends && serial == m_sendSerial && m_sending == 0)
        m_lastSent.reset();
    // A refused save's fields show what is stored again, even under the
    // cursor: the value typed was not kept, and the next save starts from
    // what the user now sees.
    if (m_reminder && m_refused && m_refused->id == id) {
        const Refused refused = std::move(*m_refused);
        m_refused.reset();
        const auto showStored = [this](TextField field, QString& text, const QString& value, auto signal) {
            m_saveTimers[int(field)]->cancel();
            m_pending[int(field)].reset();
            if (text == value)
                return;
            text = value;
            emit(this->*signal)();
        };
        if (refused.draft.title != refused.base.title)
            showStored(TextField::title, m_titleText, m_reminder->title, &ReminderInspectorModel::titleTextChanged);
        if (refused.draft.notes != refused.base.notes)
            showStored(TextField::notes, m_notesText, m_reminder->notes.value_or(QString()), &ReminderInspectorModel::notesTextChanged);
        if (refused.draft.url != refused.base.url)
            showStored(TextField::url, m_urlText, m_reminder->url ? m_reminder->url->toString() : QString(),
                &ReminderInspectorModel::urlTextChanged);
    }
    if (m_estimateMinutes != estimate) {
        m_estimateMinutes = estimate;
        emit estimateMinutesChanged();
    }
    if (m_reminder)
        fillFields(*m_reminder, !m_fieldsFor || !(*m_fieldsFor == id));
    emit reminderChanged();

    m_loading = false;
    if (m_loadQueued) {
        m_loadQueued = false;
        reload();
    }
}

void ReminderInspectorModel::fillFields(const Reminder& reminder, bool replaceAll)
{
    // The first load of a reminder replaces every field, focused or not: a
    // field still holding another reminder's text must not be kept.
    if (replaceAll) {
        dropPending();
        m_fieldsFor = reminder.id;
        m_showDuePopover = false;
        m_showStartPopover = false;
    }
    const auto setText = [](QString& field, const QString& value, bool focused, bool replace, auto signal, ReminderInspectorModel* self) {
        if ((focused && !replace) || field == value)
            return;
        field = value;
        emit(self->*signal)();
    };
    setText(m_titleText, reminder.title, m_titleFocused, replaceAll, &ReminderInspectorModel::titleTextChanged, this);
    setText(m_notesText, reminder.notes.value_or(QString()), m_notesFocused, replaceAll, &ReminderInspectorModel::notesTextChanged, this);
    setText(m_urlText, reminder.url ? reminder.url->toString() : QString(), m_urlFocused, replaceAll,
        &ReminderInspectorModel::urlTextChanged, this);
    const CalendarHelper cal = calendar();
    bool dueMoved = false;
    if (!m_showDuePopover) {
        if (!reminder.due) {
            m_hasDue = false;
            m_dueHasTime = false;
        } else if (const QDateTime* instant = reminder.due->asDateTime()) {
            m_hasDue = true;
            m_dueHasTime = true;
            m_dueDate = *instant;
        } else {
            m_hasDue = true;
            m_dueHasTime = false;
            m_dueDate = reminder.due->referenceDate(cal).value_or(now());
        }
        dueMoved = true;
    }
    if (!m_showStartPopover) {
        const auto span = reminder.timeSpan(cal);
        m_startDate = span ? span->start : defaultStartDate();
        dueMoved = true;
    }
    if (dueMoved)
        emit dueChanged();
}

QDateTime ReminderInspectorModel::defaultStartDate() const
{
    const QDateTime dayStart = calendar().startOfDay(m_dueDate);
    return std::max(m_dueDate.addSecs(-3600), dayStart);
}

std::optional<ReminderDraft> ReminderInspectorModel::baseDraft() const
{
    if (!m_reminder)
        return std::nullopt;
    if (m_lastSent && m_lastSent->first == m_reminder->id)
        return m_lastSent->second;
    return ReminderDraft::from(*m_reminder);
}

void ReminderInspectorModel::commit(const std::function<void(ReminderDraft&)>& change)
{
    std::optional<ReminderDraft> draft = baseDraft();
    if (!draft)
        return;
    ReminderDraft before = *draft;
    change(*draft);
    if (*draft == before)
        return;
    startSend(m_reminder->id, std::move(before), std::move(*draft), true);
}

void ReminderInspectorModel::performCommit(const ReminderID& id, ReminderDraft base, ReminderDraft draft)
{
    startSend(id, std::move(base), std::move(draft), id == m_id);
}

void ReminderInspectorModel::startSend(const ReminderID& id, ReminderDraft base, ReminderDraft draft, bool reloadAfter)
{
    if (!m_seams.perform)
        return;
    const bool counted = id == m_id;
    if (counted) {
        m_lastSent = std::make_pair(id, draft);
        ++m_sendSerial;
        ++m_sending;
    }
    m_sends.push(Send { id, std::move(base), std::move(draft), reloadAfter, counted });
}

QCoro::Task<void> ReminderInspectorModel::sendOne(Perform perform, QPointer<ReminderInspectorModel> self, Send send)
{
    QCoro::Task<std::optional<ActionOutcome>> performing = perform(Action::updateReminder(send.id, send.draft, send.base));
    const std::optional<ActionOutcome> outcome = co_await std::move(performing);
    if (self)
        self->sent(send.id, send.counted, outcome.has_value(), send.base, send.draft, send.reloadAfter);
}

void ReminderInspectorModel::sent(
    const ReminderID& id, bool counted, bool landed, const ReminderDraft& base, const ReminderDraft& draft, bool reloadAfter)
{
    if (!(id == m_id))
        return;
    if (counted && m_sending > 0)
        --m_sending;
    // The toast said why; the inspector goes back to the reminder as stored.
    if (!landed)
        m_refused = Refused { id, base, draft };
    if (reloadAfter || !landed)
        reload();
}

QString ReminderInspectorModel::listTitle() const
{
    return m_list ? m_list->title : u"\u2014"_s;
}

QVariantList ReminderInspectorModel::listEntries() const
{
    QVariantList entries;
    for (const CalendarSummary& each : m_lists)
        entries.append(QVariantMap { { u"id"_s, each.id }, { u"title"_s, each.title }, { u"colorHex"_s, each.colorHex } });
    return entries;
}

QVariantList ReminderInspectorModel::subtaskEntries() const
{
    QVariantList entries;
    for (const Reminder& each : m_subtasks)
        entries.append(QVariantMap {
            { u"id"_s, each.id.calendarItemIdentifier }, { u"title"_s, each.title }, { u"isCompleted"_s, each.isCompleted } });
    return entries;
}

QList<int> ReminderInspectorModel::durationChoices() const
{
    QList<int> choices = ReminderLabels::durationChoices();
    if (!choices.contains(m_estimateMinutes)) {
        choices.append(m_estimateMinutes);
        std::sort(choices.begin(), choices.end());
    }
    return choices;
}

QString ReminderInspectorModel::durationTitle() const
{
    return ReminderLabels::durationTitle(m_estimateMinutes);
}

QString ReminderInspectorModel::storedLink() const
{
    return m_reminder && m_reminder->url ? m_reminder->url->toString() : QString();
}

// Text fields.

void ReminderInspectorModel::setTitleText(const QString& text)
{
    if (text == m_titleText)
        return;
    m_titleText = text;
    emit titleTextChanged();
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
    if (m_tagInput.endsWith(u' ') || m_tagInput.endsWith(u','))
        commitTagInput();
}

void ReminderInspectorModel::setTitleFocused(bool focused)
{
    if (focused == m_titleFocused)
        return;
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
    if (!m_reminder || !m_fieldsFor || !(*m_fieldsFor == m_reminder->id))
        return;
    const int index = int(field);
    const QString& text = field == TextField::title ? m_titleText : field == TextField::notes ? m_notesText : m_urlText;
    m_pending[index] = PendingEdit { *m_reminder, text };
    m_saveTimers[index]->cancel();
    QPointer<ReminderInspectorModel> self(this);
    m_saveTimers[index]->start(kTextSaveDelay, [self, field] {
        if (self)
            self->flush(field);
    });
}

void ReminderInspectorModel::flush(TextField field)
{
    const int index = int(field);
    m_saveTimers[index]->cancel();
    if (!m_pending[index])
        return;
    PendingEdit edit = std::move(*m_pending[index]);
    m_pending[index].reset();
    // The field's value goes onto the reminder as last loaded (and the
    // choices sent since), not onto the copy of the last keystroke: a list
    // or priority chosen meanwhile must survive the text's save.
    const bool shown = m_reminder && edit.original.id == m_reminder->id;
    const Reminder& current = shown ? *m_reminder : edit.original;
    ReminderDraft draft = shown ? *baseDraft() : ReminderDraft::from(edit.original);
    ReminderDraft base = draft;
    switch (field) {
    case TextField::title:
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
    m_saveTimers[index]->cancel();
    m_pending[index].reset();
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

void ReminderInspectorModel::dropPending()
{
    for (int index = 0; index < 3; ++index) {
        m_saveTimers[index]->cancel();
        m_pending[index].reset();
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

void ReminderInspectorModel::flushAll()
{
    flushTitleEdit();
    flushNotesEdit();
    flushURLEdit();
}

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

// Header actions.

void ReminderInspectorModel::toggleFlagged()
{
    std::optional<ReminderDraft> draft = baseDraft();
    if (!draft)
        return;
    ReminderDraft base = *draft;
    draft->isFlagged = !draft->isFlagged;
    startSend(m_reminder->id, std::move(base), std::move(*draft), true);
}

void ReminderInspectorModel::toggleCompleted()
{
    if (!m_reminder || !m_seams.setCompleted)
        return;
    const bool completed = !m_reminder->isCompleted;
    m_seams.setCompleted(m_reminder->id, completed, completed && m_seams.playsCompletionSound());
}

void ReminderInspectorModel::toggleSubtaskCompleted(const QString& subtaskID)
{
    if (!m_seams.setCompleted)
        return;
    for (const Reminder& each : std::as_const(m_subtasks)) {
        if (each.id.calendarItemIdentifier == subtaskID) {
            m_seams.setCompleted(each.id, !each.isCompleted, false);
            return;
        }
    }
}

void ReminderInspectorModel::confirmDelete()
{
    if (!m_reminder || !m_seams.perform)
        return;
    // What was typed goes with the reminder: a flush after the delete could only fail.
    dropPending();
    QPointer<NavigationModel> navigation = m_navigation;
    Perform perform = m_seams.perform;
    const ReminderID id = m_reminder->id;
    auto deleting = [](Perform perform, ReminderID id, QPointer<NavigationModel> navigation) -> QCoro::Task<void> {
        QCoro::Task<std::optional<ActionOutcome>> performing = perform(Action::deleteReminder(id));
        const std::optional<ActionOutcome> outcome = co_await std::move(performing);
        Q_UNUSED(outcome);
        if (navigation)
            navigation->setSelection(std::nullopt);
    };
    QCoro::Task<void> running = deleting(std::move(perform), id, std::move(navigation));
    Q_UNUSED(running);
}

void ReminderInspectorModel::edit()
{
    if (!m_reminder || !m_navigation)
        return;
    // The editor opens on what the store will hold: pending text saved first.
    flushAll();
    m_navigation->setSheet(SheetRequest::editReminder(m_reminder->id));
}

void ReminderInspectorModel::addSubtask()
{
    if (!m_reminder || !m_navigation)
        return;
    ReminderDraft draft;
    draft.listID = m_reminder->listID;
    draft.parentID = m_reminder->id;
    m_navigation->setSheet(SheetRequest::newReminder(std::move(draft)));
}

void ReminderInspectorModel::close()
{
    flushAll();
    if (m_navigation)
        m_navigation->setSelection(std::nullopt);
}

// Due and start.

QString ReminderInspectorModel::duePillTitle() const
{
    if (!m_reminder || !m_reminder->due)
        return u"Add due date"_s;
    return ReminderLabels::dueLabel(*m_reminder->due, calendar(), now());
}

bool ReminderInspectorModel::hasTimeSpan() const
{
    return m_reminder && m_reminder->timeSpan(calendar()).has_value();
}

QString ReminderInspectorModel::startPillTitle() const
{
    if (!m_reminder)
        return u"Add start"_s;
    const CalendarHelper cal = calendar();
    const auto span = m_reminder->timeSpan(cal);
    if (!span)
        return u"Add start"_s;
    return ReminderLabels::startLabel(span->start, span->end, cal);
}

void ReminderInspectorModel::setShowDuePopover(bool shown)
{
    if (shown == m_showDuePopover)
        return;
    m_showDuePopover = shown;
    emit dueChanged();
}

void ReminderInspectorModel::setShowStartPopover(bool shown)
{
    if (shown == m_showStartPopover)
        return;
    m_showStartPopover = shown;
    emit dueChanged();
}

void ReminderInspectorModel::commitDue()
{
    const CalendarHelper cal = calendar();
    const ReminderDue due = m_dueHasTime ? ReminderDue::dateTime(m_dueDate) : ReminderDue::date(LocalDate::from(m_dueDate, cal));
    commit([&](ReminderDraft& draft) { draft.moveDue(due, cal); });
}

void ReminderInspectorModel::pickDueDay(const QDateTime& day)
{
    if (!day.isValid())
        return;
    const CalendarHelper cal = calendar();
    const QDateTime local = cal.toLocal(m_dueDate);
    m_dueDate = cal.settingTime(day, local.time().hour(), local.time().minute(), 0).value_or(day);
    m_hasDue = true;
    emit dueChanged();
    commitDue();
}

void ReminderInspectorModel::setDueHasTime(bool hasTime)
{
    if (hasTime && !m_dueHasTime)
        m_dueDate = calendar().settingTime(m_dueDate, 9, 0, 0).value_or(m_dueDate);
    m_dueHasTime = hasTime;
    m_hasDue = true;
    emit dueChanged();
    commitDue();
}

void ReminderInspectorModel::pickDueTime(const QDateTime& instant)
{
    if (!instant.isValid())
        return;
    m_dueDate = instant;
    m_hasDue = true;
    m_dueHasTime = true;
    emit dueChanged();
    commitDue();
}

void ReminderInspectorModel::removeDue()
{
    m_hasDue = false;
    m_dueHasTime = false;
    m_showDuePopover = false;
    emit dueChanged();
    const CalendarHelper cal = calendar();
    commit([&](ReminderDraft& draft) { draft.moveDue(std::nullopt, cal); });
}

void ReminderInspectorModel::pickStartTime(const QDateTime& instant)
{
    // Without a timed due there is no day to bound the start by, and no row
    // that would show it.
    if (!instant.isValid() || !showsStartRow())
        return;
    const CalendarHelper cal = calendar();
    const QDateTime local = cal.toLocal(instant);
    QDateTime start = cal.settingTime(m_dueDate, local.time().hour(), local.time().minute(), 0).value_or(instant);
    const QDateTime latest = m_dueDate.addSecs(-900);
    if (latest < start)
        start = latest;
    const QDateTime dayStart = cal.startOfDay(m_dueDate);
    if (dayStart >= start)
        start = dayStart;
    if (!(start < m_dueDate))
        return;
    m_startDate = start;
    emit dueChanged();
    commit([&](ReminderDraft& draft) { draft.start = ReminderDue::dateTime(start); });
}

void ReminderInspectorModel::removeStart()
{
    m_showStartPopover = false;
    emit dueChanged();
    commit([](ReminderDraft& draft) { draft.start.reset(); });
}

// Alerts, list, priority.

QString ReminderInspectorModel::alertRowLabel() const
{
    return alarmCount() < 2 ? u"Alert"_s : u"Alerts"_s;
}

QString ReminderInspectorModel::alertSummary() const
{
    if (!m_reminder || m_reminder->alarms.isEmpty())
        return u"None"_s;
    if (m_reminder->alarms.size() == 1)
        return AlarmFormatting::label(m_reminder->alarms.first(), calendar());
    return QString::number(m_reminder->alarms.size()) + u" alerts"_s;
}

bool ReminderInspectorModel::hasAlarm(double seconds) const
{
    return m_reminder && m_reminder->alarms.contains(Alarm::relative(seconds));
}

void ReminderInspectorModel::toggleAlarm(double seconds)
{
    const Alarm alarm = Alarm::relative(seconds);
    commit([&](ReminderDraft& draft) {
        const qsizetype index = draft.alarms.indexOf(alarm);
        if (index >= 0)
            draft.alarms.removeAt(index);
        else
            draft.alarms.append(alarm);
    });
}

void ReminderInspectorModel::removeAllAlarms()
{
    commit([](ReminderDraft& draft) { draft.alarms.clear(); });
}

void ReminderInspectorModel::chooseList(const QString& listID)
{
    if (listID.isEmpty() || isSubtask())
        return;
    commit([&](ReminderDraft& draft) { draft.listID = listID; });
}

void ReminderInspectorModel::choosePriority(int priority)
{
    if (priority < 0 || priority > 3)
        return;
    commit([&](ReminderDraft& draft) { draft.priority = ReminderPriority(priority); });
}

// Repeat, duration, tags.

QString ReminderInspectorModel::repeatChoice() const
{
    if (!m_reminder || !m_reminder->recurrence)
        return u"never"_s;
    if (isPlain(*m_reminder->recurrence))
        return frequencyName(m_reminder->recurrence->frequency);
    return u"custom"_s;
}

QString ReminderInspectorModel::repeatSummary() const
{
    if (!m_reminder || !m_reminder->recurrence)
        return u"Never"_s;
    const RecurrenceRule& rule = *m_reminder->recurrence;
    const QString name = frequencyName(rule.frequency);
    if (isPlain(rule)) {
        QString title = name;
        title[0] = title[0].toUpper();
        return title;
    }
    static const char* const units[] = { "day", "week", "month", "year" };
    QString unit = QString::fromLatin1(units[int(rule.frequency)]);
    if (rule.interval != 1)
        unit += u's';
    return u"Every "_s + QString::number(rule.interval) + u' ' + unit;
}

void ReminderInspectorModel::chooseRepeat(const QString& choice)
{
    if (choice == u"custom")
        return;
    if (choice == u"never") {
        setRecurrence(std::nullopt);
        return;
    }
    for (const auto& [frequency, name] : EnumTraits<RecurrenceRule::Frequency>::cases) {
        if (choice == QLatin1String(name)) {
            setRecurrence(RecurrenceRule(frequency, 1, {}, RecurrenceRule::End::never(), false));
            return;
        }
    }
}

void ReminderInspectorModel::setRecurrence(const std::optional<RecurrenceRule>& rule)
{
    commit([&](ReminderDraft& draft) { draft.recurrence = rule; });
}

QVariant ReminderInspectorModel::recurrence() const
{
    return RecurrenceEditorModel::toVariant(m_reminder ? m_reminder->recurrence : std::nullopt);
}

void ReminderInspectorModel::writeRecurrence(const QVariant& rule)
{
    setRecurrence(RecurrenceEditorModel::fromVariant(rule));
}

void ReminderInspectorModel::chooseEstimate(int minutes)
{
    if (m_id.calendarItemIdentifier.isEmpty() || minutes == m_estimateMinutes)
        return;
    const int before = m_estimateMinutes;
    m_estimateMinutes = minutes;
    emit estimateMinutesChanged();
    try {
        if (m_seams.writeEstimate)
            m_seams.writeEstimate(minutes, m_id);
    } catch (...) {
        // A refused write puts the face back; the store said nothing changed.
        m_estimateMinutes = before;
        emit estimateMinutesChanged();
    }
}

void ReminderInspectorModel::commitTagInput()
{
    QString taken = m_tagInput;
    const auto isEdge = [](QChar c) { return c == u' ' || c == u','; };
    while (!taken.isEmpty() && isEdge(taken.front()))
        taken.remove(0, 1);
    while (!taken.isEmpty() && isEdge(taken.back()))
        taken.chop(1);
    if (!m_tagInput.isEmpty()) {
        m_tagInput.clear();
        emit tagInputChanged();
    }
    if (taken.isEmpty())
        return;
    commit([&](ReminderDraft& draft) { draft.tags = ReminderTags::normalized(draft.tags + QStringList { taken }); });
}

void ReminderInspectorModel::removeTag(const QString& tag)
{
    commit([&](ReminderDraft& draft) { draft.tags.removeAll(tag); });
}

} // namespace vantle

#include "moc_ReminderInspectorModel.cpp"
