/*
 * Turns signals from the list model, the navigation and the permission center into what the notes
 * page shows, and sends its edits back through the services. Two reactions do most of the work: a
 * change in the displayed list may choose a selection, and a change of selection or notes decides
 * what the editor holds. Navigation owns the selection, so choosing a note means setting it there
 * and letting the signal come back to load the editor. Moves and deletions are applied to the
 * model first, then performed in a coroutine that ends in a reload or a withdrawal. Those
 * coroutines can outlive the page, so they hold guarded pointers and test them after waiting.
 */
#include "FeatureUI/Notes/NotesPageModel.h"

#include "FeatureUI/Design/FocusHandBack.h"
#include "FeatureUI/Design/MinuteClock.h"

#include "Actions/Action.h"
#include "CoreModels/DateText.h"
#include "CoreModels/NoteDraft.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/NoteEditor/NoteContentController.h"
#include "FeatureUI/NoteEditor/PendingNoteSaves.h"
#include "FeatureUI/Notes/InstalledServices_p.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "PermissionCenter/PermissionCenter.h"
#include "Platform/Clock.h"

#include <QPointer>

#include <algorithm>
#include <utility>

namespace vantle {

namespace {

// Wraps a bare ID string from QML or an action's outcome; the other members of the ID keep their
// defaults.
NotesObjectID objectID(const QString& appleScriptID)
{
    NotesObjectID id;
    id.appleScriptID = appleScriptID;
    return id;
}

// Builds one menu row. Every row carries all four keys, with empty strings for what it lacks, so
// QML can read id and symbol without checking the kind first.
QVariantMap entry(const QString& kind, const QString& title, const QString& id = {}, const QString& symbol = {})
{
    return { { QStringLiteral("kind"), kind }, { QStringLiteral("title"), title }, { QStringLiteral("id"), id },
        { QStringLiteral("symbol"), symbol } };
}

// Performs an action; the outcome when it succeeded (and the services still exist).
QCoro::Task<std::optional<ActionOutcome>> performed(QPointer<AppServices> services, Action action)
{
    // No outcome can mean that the services are gone or that the action failed. Callers treat both
    // as failure.
    if (!services)
        co_return std::nullopt;
    QCoro::Task<std::optional<ActionOutcome>> performing = services->perform(std::move(action));
    std::optional<ActionOutcome> outcome = co_await std::move(performing);
    co_return outcome;
}

// After a move or deletion: a reload confirms it, a failure withdraws the placement.
QCoro::Task<void> settle(QPointer<NotesModel> model, NotesObjectID noteID, bool succeeded)
{
    // The model belongs to the page, which may have been destroyed while the action ran; then
    // there is no list left to correct.
    if (!model)
        co_return;
    if (succeeded) {
        QCoro::Task<void> reloading = model->reload();
        co_await std::move(reloading);
    } else {
        QCoro::Task<void> discarding = model->discardPending(std::move(noteID));
        co_await std::move(discarding);
    }
}

} // namespace

NotesPageModel::NotesPageModel(QObject* parent)
    : NotesPageModel(notes::installedServices(), notes::installedNavigation(), NotesModel::systemSeams(), nullptr, parent)
{ }

// Members initialize in the order the header declares them, not the order written here: m_seams is
// copied before the model's initializer moves the seams away, and the editor comes after the model
// it refers to. Changing the declarations would change both.
NotesPageModel::NotesPageModel(
    AppServices& services, NavigationModel& navigation, NotesModel::Seams seams, std::shared_ptr<NotesProviding> notes, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_navigation(navigation)
    , m_seams(seams)
    , m_model(std::make_unique<NotesModel>(
          notes ? std::move(notes) : services.notes(), NotesModel::indexSearch(services.searchIndex()), std::move(seams)))
    , m_editor(std::make_unique<NoteContentController>(NoteContentController::writesOf(services), *m_model))
{
    // Fills in a clock only in this class's copy of the seams; the model already received its own.
    // The minute ticks and the fallback in relativeText then read the same source.
    if (!m_seams.now)
        m_seams.now = [] { return MinuteClock::defaultClock()->now(); };
    m_minutes = std::make_unique<MinuteClock>(MinuteClock::reading(m_seams.now));
    connect(m_minutes.get(), &MinuteClock::nowChanged, this, &NotesPageModel::minuteChanged);
    // The callbacks are given by position: move first, then delete. They act on the note the
    // editor holds, not on the selection, and do nothing while it holds none. Capturing this works
    // because the page owns the editor and destroys it in its own destructor.
    m_editor->setPageCallbacks({
        [this](const NoteFolder& folder) {
            if (m_editorNoteID)
                moveNote(m_editorNoteID->appleScriptID, folder.id.appleScriptID);
        },
        [this] {
            if (m_editorNoteID)
                requestDelete(m_editorNoteID->appleScriptID);
        },
    });
    // Quitting writes what the editor holds unsaved.
    QPointer<NoteContentController> editor(m_editor.get());
    PendingNoteSaves::shared().addEditor(m_editor.get(), [editor] {
        if (editor)
            editor->saveIfDirty();
    });

    // Listeners learn of the new selection before the editor is changed to match it.
    connect(&m_navigation, &NavigationModel::selectionChanged, this, [this] {
        emit selectionChanged();
        updateEditorNote();
    });
    connect(m_model.get(), &NotesModel::notesChanged, this, &NotesPageModel::updateEditorNote);
    connect(m_model.get(), &NotesModel::displayedChanged, this, &NotesPageModel::follow);
    // branch, the banner and the access card share one notify signal, so each input they read has
    // to be connected to it: the access mode, the first load and the automation permission.
    connect(m_model.get(), &NotesModel::accessModeChanged, this, &NotesPageModel::branchChanged);
    connect(m_model.get(), &NotesModel::hasLoadedChanged, this, &NotesPageModel::branchChanged);
    connect(&m_services.permissions(), &PermissionCenter::notesAutomationChanged, this, &NotesPageModel::branchChanged);
    // The selected folder counts here too, because folderLabel is derived from it and notifies
    // through foldersChanged.
    for (auto signal : { &NotesModel::foldersChanged, &NotesModel::accountsChanged, &NotesModel::selectedFolderIDChanged })
        connect(m_model.get(), signal, this, &NotesPageModel::foldersChanged);
    connect(m_model.get(), &NotesModel::sortOptionChanged, this, &NotesPageModel::sortChanged);
    connect(m_model.get(), &NotesModel::createdOrderChanged, this, &NotesPageModel::sortChanged);
}

NotesPageModel::~NotesPageModel()
{
    // The editor is registered under its raw pointer, so it has to be removed while m_editor still
    // holds that pointer. The reset then ends the editor while the model and the rest of the page,
    // which its callbacks use, still exist.
    PendingNoteSaves::shared().removeEditor(m_editor.get());
    m_editor.reset();
}

void NotesPageModel::setPageWidth(qreal width)
{
    // qFuzzyCompare compares relative to the size of its arguments and can't match against zero
    // usefully. Adding 1 to both sides makes the initial width of 0 comparable: 0 against 0
    // becomes 1 against 1, which is equal, while 759 against 760 still counts as a change and lets
    // showsList flip.
    if (qFuzzyCompare(1 + width, 1 + m_pageWidth))
        return;
    m_pageWidth = width;
    emit pageWidthChanged();
}

QString NotesPageModel::branch() const
{
    // Limited access still shows the columns, with the banner above deciding how to explain it;
    // only "unavailable" replaces them with the card.
    return m_model->accessText() == QLatin1String("unavailable") ? QStringLiteral("access") : QStringLiteral("columns");
}

bool NotesPageModel::showsBanner() const
{
    // Waiting for the first load keeps the banner away while the list is still being read. The
    // dismissal lives in this object only, so a new page model shows the banner again.
    return m_model->accessText() == QLatin1String("limited") && m_model->hasLoaded() && !m_dismissedBanner;
}

QString NotesPageModel::bannerMessage() const
{
    const QString reason = m_model->limitedReasonText();
    if (reason == QLatin1String("noFullDiskAccess"))
        return QStringLiteral("Psst \u2014 I can see more once I can open the notes library! For now I'm working in Limited Notes mode.");
    if (reason == QLatin1String("schemaMismatch"))
        return QStringLiteral("I couldn't quite read the Notes database schema, so I'm working in Limited Notes mode.");
    if (reason == QLatin1String("switchedOff"))
        return QStringLiteral("Reading the notes library is switched off for now, so I'm working in Limited Notes mode.");
    return {};
}

QString NotesPageModel::accessCardState() const
{
    return m_services.permissions().notesAutomation() == PermissionState::notDetermined ? QStringLiteral("notDetermined")
                                                                                        : QStringLiteral("denied");
}

QString NotesPageModel::selectedNoteID() const
{
    const std::optional<ItemSelection>& selection = m_navigation.selection();
    // The selection can also be something other than a note. That gives an empty ID, just as no
    // selection does, and callers use the empty string as "no note".
    if (selection) {
        if (const NotesObjectID* note = selection->asNote())
            return note->appleScriptID;
    }
    return {};
}

QString NotesPageModel::pendingDeleteTitle() const
{
    if (!m_pendingDelete)
        return QStringLiteral("Delete note?");
    // An untitled note is called "New Note". A note titled "Recipes" gives "Delete Recipes?", or
    // "Delete Recipes for good?" when it lies in the recently deleted folder.
    const QString title = m_pendingDelete->title.isEmpty() ? QStringLiteral("New Note") : m_pendingDelete->title;
    if (isInDeletedFolder(*m_pendingDelete))
        return QStringLiteral("Delete ") + title + QStringLiteral(" for good?");
    return QStringLiteral("Delete ") + title + QStringLiteral("?");
}

QString NotesPageModel::pendingDeleteMessage() const
{
    if (!m_pendingDelete)
        return {};
    if (isInDeletedFolder(*m_pendingDelete))
        return QStringLiteral("It leaves Recently Deleted and no folder shows it again. You can undo this from the activity log for "
                              "30 days; it can't be undone after that.");
    return {};
}

QString NotesPageModel::pendingDeleteButton() const
{
    return m_pendingDelete && isInDeletedFolder(*m_pendingDelete) ? QStringLiteral("Delete for Good") : QStringLiteral("Delete");
}

void NotesPageModel::setSearchText(const QString& text)
{
    if (text == m_searchText)
        return;
    // Stored before the signal and before the model is told, so a listener that reads the text
    // back, or sets the same text again, finds it already current and the setter returns early.
    m_searchText = text;
    emit searchTextChanged();
    m_model->setSearchText(text);
}

QVariantList NotesPageModel::folderMenu() const
{
    // The menu is one flat list: each account adds a section row followed by its folders. One
    // account with two folders gives four rows, "All Folders" included.
    QVariantList items { entry(QStringLiteral("all"), QStringLiteral("All Folders")) };
    for (const NoteAccount& account : m_model->accounts()) {
        items << entry(QStringLiteral("section"), account.name, account.id.appleScriptID);
        for (const NoteFolder& folder : m_model->orderedFolders(account.id)) {
            const QString symbol = folder.kind == NoteFolder::Kind::recentlyDeleted ? QStringLiteral("trash") : QStringLiteral("folder");
            items << entry(QStringLiteral("folder"), folder.name, folder.id.appleScriptID, symbol);
        }
    }
    return items;
}

QString NotesPageModel::folderLabel() const
{
    // No name for the selected folder, as when none is selected, falls back to the label of the
    // menu's first row.
    return m_model->folderName(m_model->selectedFolderID()).value_or(QStringLiteral("All Folders"));
}

QVariantList NotesPageModel::moveTargets() const
{
    QVariantList targets;
    for (const NoteFolder& folder : m_model->folders()) {
        // The recently deleted folder is left out, so a note gets there by deletion and not by a
        // move.
        if (folder.kind == NoteFolder::Kind::regular)
            targets << entry(QStringLiteral("folder"), folder.name, folder.id.appleScriptID, QStringLiteral("folder"));
    }
    return targets;
}

QVariantList NotesPageModel::filterOptions() const
{
    QVariantList options;
    for (NotesFilter filter : allCases<NotesFilter>())
        options << QVariantMap { { QStringLiteral("value"), rawValue(filter) }, { QStringLiteral("title"), title(filter) } };
    return options;
}

QVariantMap NotesPageModel::sortMarks() const
{
    const NotesSortOption option = m_model->sortOption();
    // The two order marks count only while sorting by creation date. Sorted by title, only "title"
    // is true; sorted by created with the order reversed, "created" and "newestFirst" are both
    // true.
    const bool created = option == NotesSortOption::created;
    return { { QStringLiteral("recent"), option == NotesSortOption::recent }, { QStringLiteral("title"), option == NotesSortOption::title },
        { QStringLiteral("created"), created },
        { QStringLiteral("newestFirst"), created && m_model->createdOrder() == NotesSortOrder::reverse },
        { QStringLiteral("oldestFirst"), created && m_model->createdOrder() == NotesSortOrder::forward } };
}

void NotesPageModel::appear()
{
    // Called on every appearance, ahead of the guard; the rest of the setup runs only the first
    // time.
    m_model->start();
    if (m_appeared)
        return;
    // Both flags must be set before follow(), which returns at once until the page has appeared
    // and restores the last note only while opening.
    m_appeared = true;
    m_opening = true;
    m_lastFirstID.reset();
    follow();
    // Needed even after follow(): when a note was selected before the page appeared, follow()
    // leaves the selection alone and no signal would bring that note into the editor.
    updateEditorNote();
}

void NotesPageModel::follow()
{
    if (!m_appeared)
        return;
    const QString first = m_model->firstDisplayedID();
    const std::optional<QString> firstID = first.isEmpty() ? std::nullopt : std::optional<QString>(first);
    // Reacts only when a different note comes first, so a selection cleared by hand isn't refilled
    // by list changes further down. An empty list leaves m_lastFirstID empty, and the next note to
    // come first always counts as new.
    if (m_lastFirstID && *m_lastFirstID == firstID)
        return;
    m_lastFirstID = firstID;
    // Takes the old flag and keeps it set only while the list is still empty. Opening on an empty
    // list leaves it true; when the first note arrives, opening is true for that call and false
    // for later ones. This comes before the selection check, so the opening is used up even when a
    // note is already selected.
    const bool opening = std::exchange(m_opening, !firstID && m_opening);
    const std::optional<ItemSelection>& selection = m_navigation.selection();
    if (selection && selection->asNote())
        return;
    // Nothing selected when the page opens (opening the window at Settings
    // clears the selection): the note open last, while the list shows it,
    // else the first.
    if (const std::optional<ItemSelection>& last = m_navigation.lastNoteSelection(); last && opening) {
        const QString lastID = last->asNote()->appleScriptID;
        const QList<NoteSummary>& shown = m_model->displayedList();
        if (std::any_of(shown.begin(), shown.end(), [&](const NoteSummary& note) { return note.id.appleScriptID == lastID; })) {
            m_navigation.setSelection(*last);
            return;
        }
    }
    if (firstID)
        m_navigation.setSelection(ItemSelection::note(objectID(*firstID)));
}

bool NotesPageModel::isInDeletedFolder(const NoteSummary& note) const
{
    // A note whose folder isn't known counts as not deleted, so it stays editable and its dialog
    // uses the ordinary wording.
    if (!note.folderID)
        return false;
    const QList<NoteFolder> folders = m_model->folders();
    return std::any_of(folders.begin(), folders.end(),
        [&](const NoteFolder& folder) { return folder.id == *note.folderID && folder.kind == NoteFolder::Kind::recentlyDeleted; });
}

void NotesPageModel::updateEditorNote()
{
    const QString selected = selectedNoteID();
    const std::optional<NoteSummary> note = selected.isEmpty() ? std::nullopt : m_model->note(selected);
    if (note) {
        // Compared before m_editorNoteID is overwritten. The note is handed to the editor on every
        // call, so a changed summary or folder reaches it, but the signal goes out only when a
        // different note is shown.
        const bool changed = !m_editorNoteID || !(*m_editorNoteID == note->id);
        m_editorNoteID = note->id;
        // Made elsewhere to be typed into (the palette's or the home page's
        // New Note): typing goes into its title, as for the page's own.
        if (m_navigation.takeNoteTyping(note->id.appleScriptID))
            m_editor->focusTitleWhenLoaded(note->id);
        // A note in Recently Deleted shows with its banner and takes no writes.
        m_editor->setNote(*note, isInDeletedFolder(*note));
        if (changed)
            emit editorNoteChanged();
        return;
    }
    if (!m_editorNoteID)
        return;
    if (m_model->note(m_editorNoteID->appleScriptID)) {
        // The selection moved off a note that is still listed: its edits are written.
        m_editor->saveIfDirty();
    } else {
        // The note itself went (an undo, another window, a sync): nothing is
        // written into it. Unsaved edits stay on screen under the banner
        // while the note is still the one selected, so the text can be copied.
        m_editor->markNoteDeleted();
        // Returning keeps m_editorNoteID, so showsEditor stays true. Selecting another listed note
        // later replaces it above; clearing the selection comes back here, fails this test and
        // empties the editor.
        if (m_editor->isDirty() && selected == m_editorNoteID->appleScriptID)
            return;
    }
    m_editorNoteID.reset();
    emit editorNoteChanged();
}

void NotesPageModel::dismissBanner()
{
    if (m_dismissedBanner)
        return;
    m_dismissedBanner = true;
    emit branchChanged();
}

void NotesPageModel::grantAccess()
{
    // The lambda captures nothing and takes what it needs as parameters, which are copied into the
    // coroutine's frame. Captures would live in the temporary lambda, gone once the call returns,
    // while the coroutine may still be waiting. The other edits here follow the same rule.
    run([](PermissionCenter* permissions, QPointer<NotesModel> model) -> QCoro::Task<void> {
        QCoro::Task<> asking = permissions->request(Permission::notesAutomation);
        co_await std::move(asking);
        if (!model)
            co_return;
        // Reloads whatever the answer was; the result of the reload decides which branch the page
        // shows.
        QCoro::Task<void> reloading = model->reload();
        co_await std::move(reloading);
    }(&m_services.permissions(), QPointer<NotesModel>(m_model.get())));
}

void NotesPageModel::recheck()
{
    run(m_model->reload());
}

void NotesPageModel::openPermissionSettings()
{
    m_navigation.setFocusModeActive(false);
    // Set before the section changes, so anything reacting to the switch already finds which
    // settings section to open.
    m_navigation.setPendingSettingsSection(QStringLiteral("permissions"));
    m_navigation.setSection(SidebarSection::settings);
}

void NotesPageModel::restart()
{
    m_services.permissions().relaunchApp();
}

void NotesPageModel::rebuildSearchIndex()
{
    m_services.startSearchIndexRebuild();
}

void NotesPageModel::openInNotes()
{
    const QString selected = selectedNoteID();
    if (selected.isEmpty())
        return;
    run(m_services.openInNotes(objectID(selected)));
}

void NotesPageModel::selectNote(const QString& noteID)
{
    // Only navigation is told; its selectionChanged signal then loads the note into the editor. An
    // empty ID is ignored and doesn't clear the selection.
    if (!noteID.isEmpty())
        m_navigation.setSelection(ItemSelection::note(objectID(noteID)));
}

void NotesPageModel::selectFolder(const QString& folderID)
{
    m_model->setSelectedFolderIDText(folderID);
}

void NotesPageModel::chooseSort(const QString& option)
{
    m_model->setSortOptionText(option);
}

void NotesPageModel::chooseCreatedOrder(const QString& order)
{
    m_model->setCreatedOrderText(order);
    // Choosing an order while sorted by title also switches the sort; otherwise sortMarks would
    // mark neither order.
    m_model->setSortOption(NotesSortOption::created);
}

void NotesPageModel::togglePin(const QString& noteID)
{
    // The new state is the opposite of what the model holds now, not of what the row showed when
    // pressed. An ID the model doesn't know is ignored.
    const std::optional<NoteSummary> note = m_model->note(noteID);
    if (!note)
        return;
    run(m_model->setPinned(note->id, !note->isPinned, m_services));
}

void NotesPageModel::createNewNote()
{
    // Typed from now on: the new note's title, once the editor shows it.
    FocusHandBack::holdKeys();
    // The target folder is fixed at the press, so changing folders while the old note is being
    // written doesn't move the new one.
    NoteDraft draft = NoteDraft::fromTitle(QStringLiteral("New Note"), QString(), m_model->selectedFolderID());
    run([](QPointer<AppServices> services, QPointer<NotesModel> model, QPointer<NavigationModel> navigation,
            QPointer<NoteContentController> editor, NoteDraft draft) -> QCoro::Task<void> {
        // The note being left is written first, whole, before the new one is
        // made: leaving it later would race the new note's opening. A
        // failed write keeps the user where the edits are.
        if (editor) {
            QCoro::Task<bool> writing = editor->writeEdits();
            const bool written = co_await std::move(writing);
            // Keys have been held since the press, so each early exit from here on has to release
            // them.
            if (!written) {
                FocusHandBack::releaseHeldKeys();
                co_return;
            }
        }
        QCoro::Task<std::optional<ActionOutcome>> creating = performed(services, Action::createNote(std::move(draft)));
        const std::optional<ActionOutcome> outcome = co_await std::move(creating);
        if (!outcome || !model) {
            FocusHandBack::releaseHeldKeys();
            co_return;
        }
        // The model must know the new note before it is selected, since updateEditorNote looks it
        // up there and would otherwise find nothing to show.
        QCoro::Task<void> reloading = model->reload();
        co_await std::move(reloading);
        // Typing goes on in the new note: the editor focuses its title.
        if (editor)
            editor->focusTitleWhenLoaded(objectID(outcome->item.id));
        if (navigation)
            navigation->setSelection(ItemSelection::note(objectID(outcome->item.id)));
    }(QPointer<AppServices>(&m_services), QPointer<NotesModel>(m_model.get()), QPointer<NavigationModel>(&m_navigation),
                                                                         QPointer<NoteContentController>(m_editor.get()),
                                                                         std::move(draft)));
}

void NotesPageModel::moveNote(const QString& noteID, const QString& folderID)
{
    const std::optional<NoteSummary> note = m_model->note(noteID);
    if (!note || folderID.isEmpty())
        return;
    // Onto its own folder: nothing to do, and nothing to log.
    if (note->folderID && note->folderID->appleScriptID == folderID)
        return;
    NotesObjectID folder = objectID(folderID);
    // Swaps the bare ID for the model's equal one, so whatever else that ID carries goes along
    // with the move. A folder the model doesn't list keeps the bare ID.
    for (const NoteFolder& known : m_model->folders()) {
        if (known.id == folder)
            folder = known.id;
    }
    // Shown in the list before the action starts: a QCoro task runs as soon as it is called, up to
    // its first wait. The folder is copied here and moved from only afterwards.
    m_model->applyMove(note->id, folder);
    run([](QPointer<AppServices> services, QPointer<NotesModel> model, NotesObjectID noteID, NotesObjectID folder) -> QCoro::Task<void> {
        QCoro::Task<std::optional<ActionOutcome>> moving = performed(services, Action::moveNote(noteID, std::move(folder)));
        const std::optional<ActionOutcome> outcome = co_await std::move(moving);
        QCoro::Task<void> settling = settle(model, std::move(noteID), outcome.has_value());
        co_await std::move(settling);
    }(QPointer<AppServices>(&m_services), QPointer<NotesModel>(m_model.get()), note->id, std::move(folder)));
}

void NotesPageModel::requestDelete(const QString& noteID)
{
    // Keeps a copy of the note as it was when asked, for the dialog's texts. An unknown ID leaves
    // nothing pending, replacing any earlier request.
    m_pendingDelete = m_model->note(noteID);
    emit pendingDeleteChanged();
}

void NotesPageModel::confirmDelete()
{
    if (!m_pendingDelete)
        return;
    // Copied out first, since the reset destroys the note it comes from.
    const NotesObjectID noteID = m_pendingDelete->id;
    m_pendingDelete.reset();
    emit pendingDeleteChanged();
    // The selection goes first, so the follower sees no note selected when
    // the list changes, as it would once the whole press has been handled.
    if (selectedNoteID() == noteID.appleScriptID)
        m_navigation.setSelection(std::nullopt);
    m_model->applyDelete(noteID);
    run([](QPointer<AppServices> services, QPointer<NotesModel> model, NotesObjectID noteID) -> QCoro::Task<void> {
        QCoro::Task<std::optional<ActionOutcome>> deleting = performed(services, Action::deleteNote(noteID));
        const std::optional<ActionOutcome> outcome = co_await std::move(deleting);
        QCoro::Task<void> settling = settle(model, std::move(noteID), outcome.has_value());
        co_await std::move(settling);
    }(QPointer<AppServices>(&m_services), QPointer<NotesModel>(m_model.get()), noteID));
}

void NotesPageModel::cancelDelete()
{
    if (!m_pendingDelete)
        return;
    m_pendingDelete.reset();
    emit pendingDeleteChanged();
}

QDateTime NotesPageModel::minute() const
{
    return m_minutes->now();
}

QString NotesPageModel::relativeText(const QVariant& date, const QDateTime& now) const
{
    const QDateTime instant = date.toDateTime();
    // A missing or unconvertible date gives an empty text; an invalid `now` falls back to the
    // page's own minute clock.
    if (!instant.isValid())
        return {};
    return DateText::relativeToMinute(instant, now.isValid() ? now : m_minutes->now(), m_seams.calendar);
}

void NotesPageModel::run(QCoro::Task<void> task)
{
    // The count is shared with the wrapper coroutine, which keeps it alive if the page goes first.
    // It is raised before the wrapper starts, because a task that has already finished lowers it
    // again within this same call.
    ++*m_pending;
    [](QCoro::Task<void> running, std::shared_ptr<int> pending) -> QCoro::Task<void> {
        co_await std::move(running);
        --*pending;
    }(std::move(task), m_pending);
}

} // namespace vantle

#include "moc_NotesPageModel.cpp"
