/*
 * Resolves item references through ItemRefResolver against in-memory calendar, reminder and note
 * providers, and checks the title, subtitle, symbol, hue and selection that come back. The fixture
 * fills the providers with fixed items and hands them to the resolver as its sources; the tests
 * then await the resolver's coroutines and compare plain values. The three fakes share one
 * Recording, through which a test sets delays and a failing key before resolving and reads the
 * lookups made afterwards. Zone, locale and clock are pinned, so the expected texts don't depend
 * on the machine.
 */
#include "FeatureUI/ItemLinks/ItemRefResolver.h"

#include "CoreModels/CalendarEvent.h"
#include "CoreModels/ProviderError.h"
#include "CoreModels/Reminder.h"
#include "Providers/CalendarProviding.h"
#include "Providers/NotesProviding.h"
#include "Providers/RemindersProviding.h"
#include "support/TestSupport.h"
#include "support/TimerWait.h"

#include <QTimer>

#include <QCoroSignal>

#include <gtest/gtest.h>

#include <memory>

using namespace vantle;
using namespace vantle::test;

namespace {

// Berlin is one hour ahead of UTC in December, so local midnight falls on the previous UTC day. A
// date formatted in the wrong zone therefore shows up in the expected texts.
const QTimeZone kBerlin("Europe/Berlin");

// The resolver formats its subtitles with this helper. The en_US locale gives texts such as "Dec
// 16, 2026, 11:30 PM", whatever the system's own settings are.
CalendarHelper berlin()
{
    return CalendarHelper(kBerlin, QLocale(QStringLiteral("en_US")), Weekday::monday);
}

// Waits the given milliseconds (0: answers at once) before a lookup answers.
QCoro::Task<void> pause(int milliseconds)
{
    // QHash::value gives 0 for a key without an entry, so lookups with no delay set return here
    // and need no timer.
    if (milliseconds <= 0)
        co_return;
    // The timer lives in the coroutine's frame and so survives the suspension below until the
    // timeout has resumed it.
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(milliseconds);
    auto fired = test::nextTimeout(&timer);
    co_await std::move(fired);
}

// Providers over fixed items that record each lookup, can throw for one
// key, and can answer a key late.
struct Recording {
    // Entries read "event <storage key>", "reminder <identifier>" or "notes". They are appended
    // before the delay, so their order is that in which lookups started, not finished.
    QStringList calls;
    // Compared with the identifier of both events and reminders. Notes fail through
    // FakeNotes::throws instead, because they are fetched as a list and not by key.
    QString throwingKey;
    // Milliseconds by calendar item identifier, without the occurrence part of an event key.
    QHash<QString, int> delays;
};

class FakeCalendar final : public CalendarProviding
{
public:
    explicit FakeCalendar(std::shared_ptr<Recording> recording)
        : m_recording(std::move(recording))
    { }
    QList<CalendarEvent> stored;

    QCoro::Task<ProviderAuthorization> authorizationStatus() override { co_return ProviderAuthorization::fullAccess; }
    QCoro::Task<bool> requestAccess() override { co_return true; }
    QCoro::Task<QList<CalendarSummary>> calendars() override { co_return QList<CalendarSummary> {}; }
    QCoro::Task<std::optional<QString>> defaultCalendarID() override { co_return std::nullopt; }
    QCoro::Task<QList<CalendarEvent>> events(QDateTime, QDateTime, std::optional<QSet<QString>>) override
    {
        co_return QList<CalendarEvent> {};
    }
    // The id is taken by value, so the coroutine's frame holds its own copy while the lookup is
    // suspended.
    QCoro::Task<std::optional<CalendarEvent>> event(EventID id) override
    {
        // The whole storage key is recorded, although matching below uses the identifier alone. A
        // test can thus see exactly which key was asked for.
        const QString key = id.storageKey();
        m_recording->calls.append(QStringLiteral("event ") + key);
        QCoro::Task<void> waiting = pause(m_recording->delays.value(id.calendarItemIdentifier));
        co_await std::move(waiting);
        // Thrown after the wait, so a failure can also arrive late. The exception is kept in the
        // task and surfaces where the caller awaits it.
        if (id.calendarItemIdentifier == m_recording->throwingKey)
            throw ProviderError::underlying(QStringLiteral("unreadable"));
        // The occurrence part of the id is ignored: "ev-allday|2026-12-23T23:00:00Z" finds the
        // event stored as "ev-allday".
        for (const CalendarEvent& event : stored) {
            if (event.id.calendarItemIdentifier == id.calendarItemIdentifier) {
                std::optional<CalendarEvent> found(event);
                co_return found;
            }
        }
        co_return std::nullopt;
    }
    ChangeStream changes() override { return {}; }

private:
    std::shared_ptr<Recording> m_recording;
};

class FakeReminders final : public RemindersProviding
{
public:
    explicit FakeReminders(std::shared_ptr<Recording> recording)
        : m_recording(std::move(recording))
    { }
    QList<Reminder> stored;

    QCoro::Task<ProviderAuthorization> authorizationStatus() override { co_return ProviderAuthorization::fullAccess; }
    QCoro::Task<bool> requestAccess() override { co_return true; }
    QCoro::Task<QList<CalendarSummary>> lists() override { co_return QList<CalendarSummary> {}; }
    QCoro::Task<std::optional<QString>> defaultListID() override { co_return std::nullopt; }
    QCoro::Task<QList<Reminder>> reminders(ReminderQuery) override { co_return QList<Reminder> {}; }
    // Follows the same steps as FakeCalendar::event: record, wait, throw for the chosen key, then
    // return the first match or nullopt.
    QCoro::Task<std::optional<Reminder>> reminder(ReminderID id) override
    {
        m_recording->calls.append(QStringLiteral("reminder ") + id.calendarItemIdentifier);
        QCoro::Task<void> waiting = pause(m_recording->delays.value(id.calendarItemIdentifier));
        co_await std::move(waiting);
        if (id.calendarItemIdentifier == m_recording->throwingKey)
            throw ProviderError::underlying(QStringLiteral("unreadable"));
        for (const Reminder& reminder : stored) {
            if (reminder.id.calendarItemIdentifier == id.calendarItemIdentifier) {
                std::optional<Reminder> found(reminder);
                co_return found;
            }
        }
        co_return std::nullopt;
    }
    ChangeStream changes() override { return {}; }

private:
    std::shared_ptr<Recording> m_recording;
};

class FakeNotes final : public NotesProviding
{
public:
    explicit FakeNotes(std::shared_ptr<Recording> recording)
        : m_recording(std::move(recording))
    { }
    QList<NoteSummary> stored;
    // Makes the whole listing fail, which affects all notes of a resolve at once.
    bool throws = false;

    QCoro::Task<NotesAccessMode> accessMode() override { co_return NotesAccessMode::full(); }
    QCoro::Task<QList<NoteAccount>> accounts() override { co_return QList<NoteAccount> {}; }
    QCoro::Task<QList<NoteFolder>> folders() override { co_return QList<NoteFolder> {}; }
    // Ignores the argument and returns all stored notes. One "notes" entry per call lets a test
    // count how often the list was fetched.
    QCoro::Task<QList<NoteSummary>> notes(std::optional<NotesObjectID>) override
    {
        m_recording->calls.append(QStringLiteral("notes"));
        if (throws)
            throw ProviderError::underlying(QStringLiteral("unreadable"));
        const QList<NoteSummary> result = stored;
        co_return result;
    }
    // Without co_return or co_await this is an ordinary function, so it throws at the call itself
    // and not when a task is awaited.
    QCoro::Task<NoteContent> content(NotesObjectID) override { throw ProviderError::underlying(QStringLiteral("unused")); }
    ChangeStream changes() override { return {}; }

private:
    std::shared_ptr<Recording> m_recording;
};

CalendarEvent event(const QString& id, const QString& title, const QDateTime& start, bool allDay = false)
{
    CalendarEvent made;
    made.id.calendarItemIdentifier = id;
    made.title = title;
    made.start = start;
    // An all-day event lasts 86,400 s, a full day, and others 7,200 s, two hours. Adding seconds
    // fits here because no clock change falls within the dates used.
    made.end = start.addSecs(allDay ? 86'400 : 7'200);
    made.isAllDay = allDay;
    return made;
}

NoteSummary note(const QString& id, const QString& title)
{
    NoteSummary made;
    made.id.appleScriptID = id;
    made.title = title;
    return made;
}

// GoogleTest builds a new fixture for each test, so recorded calls, delays and failures don't
// carry over from one test to the next.
class ItemRefResolverTest : public ::testing::Test
{
protected:
    ItemRefResolverTest()
    {
        // The member initialisers below have run before this body, so the providers already exist.
        // Starts are stored in UTC: 23:30 in Berlin becomes 22:30Z, and midnight on 24 December
        // becomes 23:00Z on the 23rd.
        calendar->stored = {
            event(QStringLiteral("ev-timed"), QStringLiteral("Standup"), QDateTime(QDate(2026, 12, 16), QTime(23, 30), kBerlin).toUTC()),
            event(
                QStringLiteral("ev-allday"), QStringLiteral("Holiday"), QDateTime(QDate(2026, 12, 24), QTime(0, 0), kBerlin).toUTC(), true),
            event(QStringLiteral("ev-untitled"), QString(), QDateTime(QDate(2026, 12, 17), QTime(9, 0), kBerlin).toUTC()),
        };
        Reminder due;
        due.id.calendarItemIdentifier = QStringLiteral("rem-due");
        due.title = QStringLiteral("Pay rent");
        due.due = ReminderDue::dateTime(QDateTime(QDate(2026, 12, 16), QTime(17, 0), kBerlin).toUTC());
        Reminder undated;
        undated.id.calendarItemIdentifier = QStringLiteral("rem-undated");
        undated.title = QStringLiteral("Someday");
        reminders->stored = { due, undated };
        // Two notes share the id "x-note-1" on purpose; the tests expect the first, "Groceries",
        // to win.
        notes->stored = { note(QStringLiteral("x-note-1"), QStringLiteral("Groceries")), note(QStringLiteral("x-note-2"), QString()),
            note(QStringLiteral("x-note-1"), QStringLiteral("Second with the same id")) };
    }

    ItemRefResolver::Sources sources() const { return { calendar, reminders, notes }; }
    QList<ResolvedItem> resolveAll(const QList<ItemRef>& refs) { return await(resolver.resolve(refs, sources())); }
    ResolvedItem resolveOne(const ItemRef& ref) { return await(resolver.resolve(ref, sources())); }

    // Must stay declared before the three providers, whose initialisers copy this pointer. Members
    // are initialised in declaration order, so moving it down would hand them an unset pointer.
    std::shared_ptr<Recording> recording = std::make_shared<Recording>();
    std::shared_ptr<FakeCalendar> calendar = std::make_shared<FakeCalendar>(recording);
    std::shared_ptr<FakeReminders> reminders = std::make_shared<FakeReminders>(recording);
    std::shared_ptr<FakeNotes> notes = std::make_shared<FakeNotes>(recording);
    // 09:00Z is 10:00 in Berlin, on the same day that "rem-due" is due. Its expected subtitle
    // holds only the time, "5:00 PM", whereas the event subtitles carry a date.
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(QDateTime(QDate(2026, 12, 16), QTime(9, 0), QTimeZone::utc()));
    ItemRefResolver resolver { clock, berlin() };
};

} // namespace

TEST_F(ItemRefResolverTest, EachKindFoundMissingOrThrowing)
{
    recording->throwingKey = QStringLiteral("ev-throws");
    struct Case {
        ItemRef ref;
        QString title;
        QString subtitle;
        QString symbol;
        PaletteHue hue;
        bool exists;
    };
    // Texts are compared character by character. The separator is a middle dot, and the space
    // before AM or PM is the narrow no-break space U+202F, so an ordinary space typed there would
    // fail.
    const QString dot = QStringLiteral(" \u00B7 ");
    // A missing item and a throwing lookup give the same placeholder, which keeps the symbol and
    // hue of its kind. An untitled event keeps its empty title, while an untitled note becomes
    // "Untitled Note". The list reference resolves as missing; none of the sources passed in is
    // keyed by list.
    const QList<Case> cases {
        { { ItemKind::event, QStringLiteral("ev-timed") }, QStringLiteral("Standup"),
            QStringLiteral("Event") + dot + QStringLiteral("Dec 16, 2026, 11:30\u202FPM"), QStringLiteral("calendar"), PaletteHue::Blue,
            true },
        { { ItemKind::event, QStringLiteral("ev-allday|2026-12-23T23:00:00Z") }, QStringLiteral("Holiday"),
            QStringLiteral("Event") + dot + QStringLiteral("Dec 24, 2026"), QStringLiteral("calendar"), PaletteHue::Blue, true },
        { { ItemKind::event, QStringLiteral("ev-untitled") }, QString(),
            QStringLiteral("Event") + dot + QStringLiteral("Dec 17, 2026, 9:00\u202FAM"), QStringLiteral("calendar"), PaletteHue::Blue,
            true },
        { { ItemKind::event, QStringLiteral("ev-gone") }, QStringLiteral("Deleted event"), QStringLiteral("No longer available"),
            QStringLiteral("calendar"), PaletteHue::Blue, false },
        { { ItemKind::event, QStringLiteral("ev-throws") }, QStringLiteral("Deleted event"), QStringLiteral("No longer available"),
            QStringLiteral("calendar"), PaletteHue::Blue, false },
        { { ItemKind::reminder, QStringLiteral("rem-due") }, QStringLiteral("Pay rent"),
            QStringLiteral("Reminder") + dot + QStringLiteral("5:00\u202FPM"), QStringLiteral("checklist"), PaletteHue::Indigo, true },
        { { ItemKind::reminder, QStringLiteral("rem-undated") }, QStringLiteral("Someday"), QStringLiteral("Reminder"),
            QStringLiteral("checklist"), PaletteHue::Indigo, true },
        { { ItemKind::reminder, QStringLiteral("rem-gone") }, QStringLiteral("Deleted reminder"), QStringLiteral("No longer available"),
            QStringLiteral("checklist"), PaletteHue::Indigo, false },
        { { ItemKind::note, QStringLiteral("x-note-1") }, QStringLiteral("Groceries"), QStringLiteral("Note"), QStringLiteral("note.text"),
            PaletteHue::Yellow, true },
        { { ItemKind::note, QStringLiteral("x-note-2") }, QStringLiteral("Untitled Note"), QStringLiteral("Note"),
            QStringLiteral("note.text"), PaletteHue::Yellow, true },
        { { ItemKind::note, QStringLiteral("x-note-gone") }, QStringLiteral("Deleted note"), QStringLiteral("No longer available"),
            QStringLiteral("note.text"), PaletteHue::Yellow, false },
        { { ItemKind::reminderList, QStringLiteral("list-1") }, QStringLiteral("Deleted list"), QStringLiteral("No longer available"),
            QStringLiteral("list.bullet"), PaletteHue::Teal, false },
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.ref.id.toStdString());
        const ResolvedItem item = resolveOne(expected.ref);
        EXPECT_EQ(item.ref, expected.ref);
        EXPECT_EQ(item.title, expected.title);
        EXPECT_EQ(item.subtitle, expected.subtitle);
        EXPECT_EQ(item.symbol, expected.symbol);
        EXPECT_EQ(item.hue, expected.hue);
        EXPECT_EQ(item.exists, expected.exists);
        // A selection is present exactly when the item exists, so a placeholder offers nothing to
        // open.
        EXPECT_EQ(item.selection.has_value(), expected.exists);
    }
    // The selection is read from the key, not from the event found.
    const ResolvedItem occurrence = resolveOne({ ItemKind::event, QStringLiteral("ev-allday|2026-12-23T23:00:00Z") });
    // An ASSERT, since the next line dereferences both the selection and its event.
    ASSERT_TRUE(occurrence.selection && occurrence.selection->asEvent());
    // The fixture gave the stored event only an identifier, so this instant has to come from the
    // text after the "|".
    EXPECT_EQ(occurrence.selection->asEvent()->occurrenceStart, QDateTime(QDate(2026, 12, 23), QTime(23, 0), QTimeZone::utc()));
    NotesObjectID noteID;
    noteID.appleScriptID = QStringLiteral("x-note-1");
    EXPECT_EQ(resolveOne({ ItemKind::note, noteID.appleScriptID }).selection, ItemSelection::note(noteID));
}

// These keys are empty, lack an identifier before the "|", or have a date that can't be parsed.
// They get a grey question mark, unlike a readable key whose event is gone, which keeps the blue
// calendar.
TEST_F(ItemRefResolverTest, UnreadableEventKeysAreNotLookedUp)
{
    for (const QString& key :
        { QString(), QStringLiteral("|"), QStringLiteral("|2026-12-16T09:00:00Z"), QStringLiteral("id|not-a-date") }) {
        SCOPED_TRACE(key.toStdString());
        const ResolvedItem item = resolveOne({ ItemKind::event, key });
        EXPECT_EQ(item.title, QStringLiteral("Deleted event"));
        EXPECT_EQ(item.symbol, QStringLiteral("questionmark.circle"));
        EXPECT_EQ(item.hue, PaletteHue::Gray);
        EXPECT_FALSE(item.exists);
    }
    // No recorded call means that the keys were turned down before reaching the provider.
    EXPECT_TRUE(recording->calls.isEmpty());
    // A key without "|" is looked up by identifier alone.
    resolveOne({ ItemKind::event, QStringLiteral("id") });
    EXPECT_EQ(recording->calls, QStringList { QStringLiteral("event id") });
}

TEST_F(ItemRefResolverTest, AListKeepsInputOrderRepeatsAndListsNotesOnce)
{
    EXPECT_TRUE(resolveAll({}).isEmpty());
    EXPECT_TRUE(recording->calls.isEmpty());

    // The first lookup answers last; a throwing one leaves the others intact.
    recording->delays.insert(QStringLiteral("rem-due"), 40);
    recording->throwingKey = QStringLiteral("ev-untitled");
    // Holds two different notes, at 1 and 3, and the same event twice, at 2 and 5, to tell apart
    // sharing one listing from merging repeated references.
    const QList<ItemRef> refs { { ItemKind::reminder, QStringLiteral("rem-due") }, { ItemKind::note, QStringLiteral("x-note-2") },
        { ItemKind::event, QStringLiteral("ev-timed") }, { ItemKind::note, QStringLiteral("x-note-1") },
        { ItemKind::event, QStringLiteral("ev-untitled") }, { ItemKind::event, QStringLiteral("ev-timed") } };
    const QList<ResolvedItem> items = resolveAll(refs);
    // Stops the test on a size mismatch, because the checks below index into the list.
    ASSERT_EQ(items.size(), refs.size());
    for (qsizetype i = 0; i < refs.size(); ++i)
        EXPECT_EQ(items[i].ref, refs[i]);
    EXPECT_EQ(items[0].title, QStringLiteral("Pay rent"));
    EXPECT_EQ(items[1].title, QStringLiteral("Untitled Note"));
    EXPECT_EQ(items[3].title, QStringLiteral("Groceries"));
    // The failing lookup turns into a placeholder in its own slot instead of failing the whole
    // resolve.
    EXPECT_FALSE(items[4].exists);
    EXPECT_EQ(items[5], items[2]);
    // One listing serves both note references, but the repeated event is looked up once per
    // reference. The counts belong to this resolve alone, as the calls were still empty before it.
    EXPECT_EQ(recording->calls.count(QStringLiteral("notes")), 1);
    EXPECT_EQ(recording->calls.count(QStringLiteral("event ev-timed")), 2);

    notes->throws = true;
    const QList<ResolvedItem> unlisted = resolveAll({ { ItemKind::note, QStringLiteral("x-note-1") } });
    // value(0) yields a default item for an empty list, so a wrong size fails the comparison
    // instead of indexing out of range.
    EXPECT_EQ(unlisted.value(0).title, QStringLiteral("Deleted note"));
}

TEST(ResolvedItem, EqualityAndHashCoverTheDisplayedTexts)
{
    ResolvedItem a = ItemRefResolver::missing({ ItemKind::note, QStringLiteral("n") });
    ResolvedItem b = a;
    // Equal items must hash alike, or a hashed container could miss them.
    EXPECT_EQ(qHash(a), qHash(b));
    b.subtitle = QStringLiteral("Note");
    EXPECT_NE(a, b);
    // Unequal values may share a hash in general. For these fixed texts a difference is expected,
    // which shows that the subtitle feeds into it.
    EXPECT_NE(qHash(a), qHash(b));
}
