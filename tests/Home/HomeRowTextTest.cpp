/*
 * Checks how events, reminders and notes turn into the texts, colours and links of the home page's
 * rows. Small builders make the input, and a test then changes just the fields it is about before
 * it asks for the row again. Zone, locale and current time are passed in, and handles() replaces
 * the desktop's answer about which link schemes can be opened, so the results do not depend on the
 * host.
 */
#include "FeatureUI/Home/HomeRowText.h"
#include "CoreModels/DateText.h"
#include "HomeTestSupport.h"

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

namespace {

CalendarEvent rowEvent(const QDateTime& start, const QDateTime& end)
{
    CalendarEvent event;
    event.id = *EventID::fromStorageKey(QStringLiteral("ev-1"));
    event.title = QStringLiteral("Standup");
    event.calendarID = QStringLiteral("cal-1");
    event.start = start;
    event.end = end;
    return event;
}

// The list is captured by value, so the predicate may outlive the call. The match respects case: a
// scheme must be listed in the spelling it is asked for.
JoinRule::SchemeHandled handles(QStringList schemes)
{
    return [schemes](const QString& scheme) { return schemes.contains(scheme); };
}

// A missing field and an empty one stay distinct here, and the attendee cases use both.
Participant participant(std::optional<QString> name, std::optional<QString> email)
{
    Participant p;
    p.name = std::move(name);
    p.email = std::move(email);
    return p;
}

} // namespace

TEST(HomeRowText, EventTimeLinesAndLabel)
{
    const CalendarHelper calendar = berlinCalendar();
    const QDateTime day = berlin(2026, 12, 18);

    // An all-day event ends at the midnight after its last day, so this one covers the 18th alone.
    CalendarEvent allDay = rowEvent(day, berlin(2026, 12, 19));
    allDay.isAllDay = true;
    const HomeRowText::EventRow allDayRow = HomeRowText::event(allDay, day, calendar, {});
    EXPECT_EQ(allDayRow.startLine, "All day");
    EXPECT_TRUE(allDayRow.endLine.isEmpty());
    EXPECT_EQ(allDayRow.accessibleLabel, "Standup, All day");

    const HomeRowText::EventRow timed
        = HomeRowText::event(rowEvent(berlin(2026, 12, 18, 9), berlin(2026, 12, 18, 9, 30)), day, calendar, {});
    EXPECT_EQ(timed.startLine, DateText::shortTime(berlin(2026, 12, 18, 9), calendar));
    // Only the digits are compared, as the space before AM or PM can be a different character from
    // one version of the locale data to another.
    EXPECT_TRUE(timed.startLine.startsWith(QLatin1String("9:00")));
    EXPECT_TRUE(timed.endLine.startsWith(QLatin1String("9:30")));
    EXPECT_TRUE(timed.accessibleLabel.startsWith(QLatin1String("Standup, 9:00")));

    // Began the evening before the shown day: its date, the end still a time.
    const HomeRowText::EventRow overnight
        = HomeRowText::event(rowEvent(berlin(2026, 12, 17, 23), berlin(2026, 12, 18, 1)), day, calendar, {});
    EXPECT_EQ(overnight.startLine, "Dec 17");
    EXPECT_TRUE(overnight.endLine.startsWith(QLatin1String("1:00")));
}

TEST(HomeRowText, Summary)
{
    struct Case {
        std::optional<QString> notes;
        std::optional<QString> summary;
    };
    // Leading line breaks are skipped, then one line is taken and trimmed. The search does not go
    // on from there: a first line of blanks, or one with a link, gives no summary even if plain
    // text follows. The vertical tab, U+0085 and U+2028 break lines too, and a no-break space is
    // trimmed at the ends while inner double spaces stay.
    const Case cases[] = {
        { std::nullopt, std::nullopt },
        { QStringLiteral(""), std::nullopt },
        { QStringLiteral("\n\n  Agenda: budget \t\nsecond"), QStringLiteral("Agenda: budget") },
        { QStringLiteral("   \nsecond line"), std::nullopt },
        { QStringLiteral("Join https://zoom.us/j/1\nplain"), std::nullopt },
        { QStringLiteral("\r\nfirst\u2028second"), QStringLiteral("first") },
        { QStringLiteral("\u000Bfirst\u0085second"), QStringLiteral("first") },
        { QStringLiteral("\u00A0keeps inner  spaces\u00A0"), QStringLiteral("keeps inner  spaces") },
    };
    for (const Case& c : cases)
        EXPECT_EQ(HomeRowText::summary(c.notes), c.summary) << c.notes.value_or(QStringLiteral("<none>")).toStdString();
}

TEST(HomeRowText, LocationHidesOnlyLinks)
{
    struct Case {
        const char* location;
        const char* shown; // nullptr: hidden
    };
    // A colon alone does not make a link. "Room:204" stays because its prefix is not a known
    // scheme, while "webcal:feed" is hidden even without slashes. Case does not matter for the
    // scheme, and a place that is blank after trimming counts as none.
    const Case cases[] = {
        { "Room:204", "Room:204" },
        { "HQ:Lobby", "HQ:Lobby" },
        { "  Main St. 5\n", "Main St. 5" },
        { "https://x.org", nullptr },
        { "HTTPS://x.org", nullptr },
        { "ftp://files.example", nullptr },
        { "mailto:ann@example.com", nullptr },
        { "TEL:+4930123", nullptr },
        { "sip:room@example.com", nullptr },
        { "facetime-audio:ann@example.com", nullptr },
        { "webcal:feed", nullptr },
        { "Note: bring badge", "Note: bring badge" },
        { " \t ", nullptr },
    };
    for (const Case& c : cases) {
        const std::optional<QString> expected = c.shown ? std::optional<QString>(QString::fromUtf8(c.shown)) : std::nullopt;
        EXPECT_EQ(HomeRowText::location(QString::fromUtf8(c.location)), expected) << c.location;
    }
    EXPECT_EQ(HomeRowText::location(std::nullopt), std::nullopt);
}

TEST(HomeRowText, JoinLinkByTheDesktopsHandlers)
{
    const CalendarHelper calendar = berlinCalendar();
    const QDateTime day = berlin(2026, 12, 18);
    CalendarEvent event = rowEvent(berlin(2026, 12, 18, 9), berlin(2026, 12, 18, 10));

    event.url = QUrl(QStringLiteral("facetime:ann@example.com"));
    event.location = QStringLiteral("Room 1");
    // The same event is asked for twice and only the handlers differ: a facetime link is offered
    // when the desktop can open that scheme, and otherwise there is no button.
    const HomeRowText::EventRow without = HomeRowText::event(event, day, calendar, handles({}));
    EXPECT_EQ(without.joinLink, std::nullopt);
    EXPECT_EQ(without.location, QStringLiteral("Room 1"));
    const HomeRowText::EventRow with = HomeRowText::event(event, day, calendar, handles({ QStringLiteral("facetime") }));
    EXPECT_EQ(with.joinLink, QUrl(QStringLiteral("facetime:ann@example.com")));
    EXPECT_EQ(with.joinService, "FaceTime");

    // A meeting link typed as the place: no place, the join button instead.
    event.url.reset();
    event.location = QStringLiteral("https://zoom.us/j/123");
    // No scheme is handled here, yet the link is offered: a web link to a meeting host does not
    // wait for a registered handler.
    const HomeRowText::EventRow web = HomeRowText::event(event, day, calendar, handles({}));
    EXPECT_EQ(web.joinLink, QUrl(QStringLiteral("https://zoom.us/j/123")));
    EXPECT_EQ(web.joinService, "Zoom");
    EXPECT_EQ(web.location, std::nullopt);

    // Not a meeting host: neither.
    event.location = QStringLiteral("https://example.org/room");
    // The place is hidden because it is a link, not because a join button took it over, so this
    // row shows nothing of it.
    const HomeRowText::EventRow other = HomeRowText::event(event, day, calendar, handles({}));
    EXPECT_EQ(other.joinLink, std::nullopt);
    EXPECT_EQ(other.location, std::nullopt);
}

TEST(HomeRowText, AttendeeNamesTintAndDimming)
{
    const QList<Participant> attendees { participant(QStringLiteral("Ann"), QStringLiteral("ann@example.com")),
        participant(std::nullopt, QStringLiteral("bo@example.com")), participant(std::nullopt, std::nullopt),
        participant(QString(), QStringLiteral("empty@example.com")) };
    // A name wins over an address, and the address steps in where the name is missing. Four
    // attendees give three entries, the last of them an empty text and not the fourth one's
    // address.
    EXPECT_EQ(HomeRowText::attendeeNames(attendees), (QStringList { "Ann", "bo@example.com", "" }));

    const QColor accent(10, 20, 30);
    EXPECT_EQ(HomeRowText::tint(QStringLiteral("#FF0000"), true, accent), QColor(255, 0, 0));
    // Eight digits are read with the alpha last, so 80 gives 128. QColor's own parser expects the
    // alpha first and would read this text as an opaque dark blue.
    EXPECT_EQ(HomeRowText::tint(QStringLiteral("#FF000080"), true, accent).alpha(), 128);
    // The accent is the fallback in three cases: the flag is off, the text lacks its leading #, or
    // there is no colour.
    EXPECT_EQ(HomeRowText::tint(QStringLiteral("#FF0000"), false, accent), accent);
    EXPECT_EQ(HomeRowText::tint(QStringLiteral("FF0000"), true, accent), accent);
    EXPECT_EQ(HomeRowText::tint(std::nullopt, true, accent), accent);

    const QDateTime now = berlin(2026, 12, 18, 10);
    // The limit is inclusive: an instant equal to now is already dimmed, and one second later is
    // not.
    EXPECT_TRUE(HomeRowText::isDimmed(now, now));
    EXPECT_TRUE(HomeRowText::isDimmed(now.addSecs(-60), now));
    EXPECT_FALSE(HomeRowText::isDimmed(now.addSecs(1), now));
}

TEST(HomeRowText, ReminderRow)
{
    const CalendarHelper calendar = berlinCalendar();
    const QDateTime now = berlin(2026, 12, 18, 10);
    Reminder open = homeReminder(QStringLiteral("Call Bo"), std::nullopt);
    const HomeRowText::ReminderRow plain = HomeRowText::reminder(open, calendar, now);
    EXPECT_EQ(plain.due, std::nullopt);
    EXPECT_EQ(plain.checkboxLabel, "Complete Call Bo");
    EXPECT_TRUE(plain.priorityMarks.isEmpty());
    EXPECT_TRUE(plain.priorityLabel.isEmpty());

    // The percent sign and digits check that a title is put into the label as plain text and never
    // taken for a placeholder.
    Reminder done = homeReminder(QStringLiteral("50% done"), ReminderDue::date({ 2026, 12, 18 }), true);
    const HomeRowText::ReminderRow completed = HomeRowText::reminder(done, calendar, now);
    EXPECT_EQ(completed.checkboxLabel, "Mark 50% done as not done");
    EXPECT_EQ(completed.due, QStringLiteral("Today"));

    const std::pair<ReminderPriority, const char*> priorities[] = {
        { ReminderPriority::low, "!" },
        { ReminderPriority::medium, "!!" },
        { ReminderPriority::high, "!!!" },
    };
    // Runs parallel to the priorities above, so both lists must keep the same order and length.
    const char* labels[] = { "Low priority", "Medium priority", "High priority" };
    int index = 0;
    for (const auto& [priority, marks] : priorities) {
        open.priority = priority;
        const HomeRowText::ReminderRow row = HomeRowText::reminder(open, calendar, now);
        EXPECT_EQ(row.priorityMarks, QString::fromLatin1(marks));
        EXPECT_EQ(row.priorityLabel, QString::fromLatin1(labels[index++]));
    }
}

TEST(HomeRowText, NoteRow)
{
    const CalendarHelper calendar = berlinCalendar();
    const QDateTime now = berlin(2026, 12, 18, 10);
    NoteSummary note;
    note.id.appleScriptID = QStringLiteral("x-coredata://store/ICNote/p1");
    note.snippet = QStringLiteral("secret plans");
    const HomeRowText::NoteRow untitled = HomeRowText::note(note, now, calendar);
    EXPECT_EQ(untitled.title, "New Note");
    // The fallback title is for display only: the label is built from the note's own title, which
    // is empty here.
    EXPECT_EQ(untitled.moreLabel, "More for ");
    EXPECT_EQ(untitled.snippet, "secret plans");
    EXPECT_EQ(untitled.dateLine, std::nullopt);

    // Blanks count as a title and are not replaced, so the label below ends in three spaces: its
    // own and these two.
    note.title = QStringLiteral("  ");
    note.isLocked = true;
    note.modificationDate = berlin(2026, 12, 17, 9);
    const HomeRowText::NoteRow locked = HomeRowText::note(note, now, calendar);
    EXPECT_EQ(locked.title, "  ");
    // The note still carries its snippet from above; the lock alone must keep it out of the row.
    EXPECT_EQ(locked.snippet, "Locked");
    EXPECT_EQ(locked.dateLine, QStringLiteral("yesterday"));
    EXPECT_EQ(locked.moreLabel, "More for   ");
}
