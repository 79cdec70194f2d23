// The Notes settings page's model over the harness's settings store (an
// in-memory database) and a scripted notes provider.
#include "FeatureUI/Settings/NotesSettingsModel.h"
#include "Persistence/AppSettingKey.h"
#include "Persistence/SettingsStore.h"
#include "SettingsTestSupport.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"
#include "support/TimerWait.h"

#include <QCoroSignal>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

namespace {

// The account, too, is passed as a plain id, so two folders of one name can differ in account and
// id alone. The kind defaults to regular, and a test names it just where it is about filtering.
NoteFolder folder(const QString& id, const QString& name, const QString& account, NoteFolder::Kind kind = NoteFolder::Kind::regular)
{
    return NoteFolder { NotesObjectID { id, std::nullopt, std::nullopt }, name, NotesObjectID { account, std::nullopt, std::nullopt },
        std::nullopt, kind };
}

// Neither lambda awaits anything, so each answers as soon as it is called. What they answer is
// captured by value and stays the same over repeated loads.
NotesSettingsSource answering(QList<NoteFolder> folders, NotesAccessMode mode = NotesAccessMode::full(), bool foldersFail = false)
{
    return {
        [folders, foldersFail]() -> QCoro::Task<QList<NoteFolder>> {
            // The co_return below makes this lambda a coroutine, so the exception is kept in the
            // task and comes out where the task is awaited, not at the call.
            if (foldersFail)
                throw std::runtime_error("the notes library is locked");
            co_return folders;
        },
        [mode]() -> QCoro::Task<NotesAccessMode> { co_return mode; },
    };
}

} // namespace

TEST(NotesSettings, OffersRegularFoldersOfEveryAccount)
{
    ServicesHarness harness;
    // Of the four, f1 and f3 are regular and must be offered; f2 and f4 must be dropped for their
    // kind.
    NotesSettingsModel page(
        answering({ folder("f1", "Work", "a1"), folder("f2", "Recently Deleted", "a1", NoteFolder::Kind::recentlyDeleted),
            folder("f3", "Work", "a2"), folder("f4", "Today", "a2", NoteFolder::Kind::smart) }),
        harness.services->settings());
    EXPECT_EQ(optionTitles(page.folderOptions()), QStringList { "Notes default" }) << "before the load";
    await(page.load());
    EXPECT_EQ(optionTitles(page.folderOptions()), (QStringList { "Notes default", "Work", "Work" }));
    // Both titles read "Work", so only the value tells the accounts apart: index 0 is "Notes
    // default", 1 is f1 and 2 is f3.
    EXPECT_EQ(page.folderOptions().at(2).toMap().value("value").toString(), QStringLiteral("f3"));
}

TEST(NotesSettings, MeetingNotesFolderNameAsStored)
{
    struct Case {
        const char* name;
        std::optional<QString> json; // absent: no row
        QString shown;
    };
    // An empty name is a choice and is kept, while a missing row, a JSON null or a number falls
    // back to the default name.
    const Case cases[] = {
        { "absent", std::nullopt, "Vantle Meeting Notes" },
        { "null", QStringLiteral("null"), "Vantle Meeting Notes" },
        { "empty", QStringLiteral("\"\""), "" },
        { "a name", QStringLiteral("\"Meetings\""), "Meetings" },
        { "not text", QStringLiteral("42"), "Vantle Meeting Notes" },
    };
    for (const Case& c : cases) {
        // A harness for each case keeps one case's row out of the next, which matters most for
        // "absent".
        ServicesHarness harness;
        SettingsStore& settings = *harness.services->settings();
        // Writing JSON text goes past the typed setter, which is how a row such as 42 can stand
        // under a key that is read as text.
        settings.setJsonText(c.json, QStringLiteral("notes.meetingNotesFolderName"));
        NotesSettingsModel page(answering({}), harness.services->settings());
        await(page.load());
        EXPECT_EQ(page.meetingNotesFolderName(), c.shown) << c.name;
        // What the load brought is saved: the field and the store agree.
        EXPECT_EQ(settings.value<QString>(AppSettingKey::notesMeetingNotesFolderName), c.shown) << c.name;
    }
}

TEST(NotesSettings, SavesEveryChangeAndDeletesTheDefaultFolderForNotesDefault)
{
    ServicesHarness harness;
    SettingsStore& settings = *harness.services->settings();
    // The source below offers only f1, so this id matches no folder when the load ends.
    settings.set(QStringLiteral("gone"), AppSettingKey::notesDefaultFolderID);
    NotesSettingsModel page(answering({ folder("f1", "Work", "a1") }), harness.services->settings());
    await(page.load());
    EXPECT_EQ(page.defaultFolderID(), QStringLiteral("gone")) << "a folder no longer offered stays stored";
    EXPECT_FALSE(page.writeLinkIntoEventNotes());

    page.setDefaultFolderID(QStringLiteral("f1"));
    EXPECT_EQ(settings.jsonText(QStringLiteral("notes.defaultFolderID")), QStringLiteral("\"f1\""));
    // The empty id stands for the "Notes default" option and removes the row.
    page.setDefaultFolderID(QString());
    EXPECT_FALSE(settings.jsonText(QStringLiteral("notes.defaultFolderID")).has_value()) << "deleted, not null";
    // Unlike the empty folder id above, an empty name is stored, as the two-character JSON text of
    // an empty string.
    page.setMeetingNotesFolderName(QString());
    EXPECT_EQ(settings.jsonText(QStringLiteral("notes.meetingNotesFolderName")), QStringLiteral("\"\""));
    page.setWriteLinkIntoEventNotes(true);
    EXPECT_TRUE(settings.value<bool>(AppSettingKey::notesWriteLinkIntoEventNotes));
}

TEST(NotesSettings, AccessRowTexts)
{
    using Reason = NotesAccessMode::LimitedReason;
    struct Case {
        NotesAccessMode mode;
        const char* text;
        bool button;
    };
    // The button goes with two of the limited reasons, not with limited access as such:
    // switchedOff is limited too and has none. The unavailable mode shows the message it carries.
    const Case cases[] = {
        { NotesAccessMode::full(), "Full access to the notes library.", false },
        { NotesAccessMode::limited(Reason::noFullDiskAccess), "Limited Notes mode: the notes library can't be opened.", true },
        { NotesAccessMode::limited(Reason::schemaMismatch), "Limited Notes mode: the notes library's schema couldn't be verified.", true },
        { NotesAccessMode::limited(Reason::switchedOff), "Limited Notes mode: reading the notes library is switched off for this version.",
            false },
        { NotesAccessMode::unavailable(QStringLiteral("No notes library was found.")), "No notes library was found.", false },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NotesSettingsModel::accessText(c.mode), QString::fromUtf8(c.text));
        EXPECT_EQ(NotesSettingsModel::offersOpenSettings(c.mode), c.button) << c.text;
    }
}

TEST(NotesSettings, AFailingFolderReadLeavesOnlyNotesDefault)
{
    ServicesHarness harness;
    // The list does hold "Work", but the source throws before answering it. The access mode is a
    // separate answer and must still arrive, which the button for schemaMismatch shows at the end.
    NotesSettingsModel page(
        answering({ folder("f1", "Work", "a1") }, NotesAccessMode::limited(NotesAccessMode::LimitedReason::schemaMismatch), true),
        harness.services->settings());
    await(page.load());
    EXPECT_EQ(optionTitles(page.folderOptions()), QStringList { "Notes default" });
    EXPECT_TRUE(page.offersOpenSettings());
}

// The user types while the folders are still loading: the load that ends
// afterwards keeps their text (and what they typed was saved).
TEST(NotesSettings, ALoadEndingAfterTypingLeavesTheField)
{
    ServicesHarness harness;
    SettingsStore& settings = *harness.services->settings();
    settings.set(QStringLiteral("Meetings"), AppSettingKey::notesMeetingNotesFolderName);
    // The folder read hangs on this timer, which stays unstarted until the test has typed. Both
    // the test and the lambda hold it, so it lives as long as either needs it.
    auto gate = std::make_shared<QTimer>();
    gate->setSingleShot(true);
    NotesSettingsSource source {
        [gate]() -> QCoro::Task<QList<NoteFolder>> {
            co_await test::nextTimeout(gate.get());
            co_return QList<NoteFolder> {};
        },
        []() -> QCoro::Task<NotesAccessMode> { co_return NotesAccessMode::full(); },
    };
    NotesSettingsModel page(source, harness.services->settings());
    // The load is started and not awaited here; it cannot end before the gate opens, so the next
    // line surely falls in the middle of it.
    page.appear();
    page.setMeetingNotesFolderName(QStringLiteral("Standups"));
    // A timeout of 0 fires on a later pass of the event loop, which spinUntil runs.
    gate->start(0);
    // Without waiting for the load to be counted, the checks below could pass simply because it
    // had not ended yet.
    ASSERT_TRUE(spinUntil([&] { return page.loadCount() == 1; }));
    EXPECT_EQ(page.meetingNotesFolderName(), QStringLiteral("Standups"));
    EXPECT_EQ(settings.value<QString>(AppSettingKey::notesMeetingNotesFolderName), QStringLiteral("Standups"));
}
