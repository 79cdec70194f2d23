#pragma once

// The quick-add event lines with their expected results, shared by the
// parser's tests and its benchmark.

#include <ostream>
#include <vector>

namespace vantle::test {

// Which parses a row runs with: the date-phrase detector on, off, or both
// (a row whose result must not depend on it).
enum class Modes { both, detectorOnly, rulesOnly };

struct EventRow {
    const char* text;
    // nullptr: no event.
    const char* title;
    const char* start = nullptr;
    const char* end = nullptr;
    bool allDay = false;
    const char* location = nullptr;
    Modes modes = Modes::both;
    const char* now = "2025-03-26 10:00";
    const char* locale = "en_US";
};

inline void PrintTo(const EventRow& row, std::ostream* out)
{
    *out << row.text;
}

// Now is Wednesday 26 March 2025, 10:00 in Berlin unless a row says otherwise.
inline const std::vector<EventRow>& eventTable()
{
    static const std::vector<EventRow> rows { EventRow { "Lunch with Sam tomorrow at 1pm at Cafe Roma", "Lunch with Sam",
                                                  "2025-03-27 13:00", "2025-03-27 14:00", false, "Cafe Roma" },
        EventRow { "Lunch with Sam", nullptr },
        EventRow { "Team sync friday at 3pm for 90 min", "Team sync", "2025-03-28 15:00", "2025-03-28 16:30" },
        EventRow { "Team sync at 4pm For 10 MINUTES", "Team sync", "2025-03-26 16:00", "2025-03-26 16:10" },
        EventRow { "Team sync today 5pm for 45m", "Team sync", "2025-03-26 17:00", "2025-03-26 17:45" },
        EventRow { "Offsite friday for 2 hours", "Offsite", "2025-03-28 00:00", "2025-03-29 00:00", true },
        // A day of 23 hours: the clocks go forward that night.
        EventRow { "Party sunday", "Party", "2025-03-30 00:00", "2025-03-31 00:00", true },
        // 02:30 does not exist that night: the next time that does.
        EventRow { "Backup sunday at 2:30am", "Backup", "2025-03-30 03:00", "2025-03-30 04:00" },
        // 02:30 happens twice: the first one, in summer time; the end is an hour later.
        EventRow { "Backup oct 26 at 2:30am", "Backup", "2025-10-26 00:30Z", "2025-10-26 01:30Z" },
        EventRow { "tomorrow 3pm", "tomorrow 3pm", "2025-03-27 15:00", "2025-03-27 16:00" },
        EventRow { "Review in 2 hours", "Review", "2025-03-26 12:00", "2025-03-26 13:00" },
        EventRow { "Break in 45 mins", "Break", "2025-03-26 10:45", "2025-03-26 11:45" },
        // Days and weeks name a day, as "tomorrow" does: all day, across the change too.
        EventRow { "Trip in 5 days", "Trip", "2025-03-31 00:00", "2025-04-01 00:00", true },
        EventRow { "Trip in 2 weeks", "Trip", "2025-04-09 00:00", "2025-04-10 00:00", true },
        EventRow { "Call in 2 days at 3pm", "Call", "2025-03-28 15:00", "2025-03-28 16:00", false, nullptr, Modes::detectorOnly },
        EventRow { "Trip in 99999999999999 days", nullptr }, EventRow { "Trip in 9999999999999999 weeks", nullptr },
        EventRow { "Trip in 99999999999999999999 days", nullptr, nullptr, nullptr, false, nullptr, Modes::rulesOnly },
        EventRow { "Nap at 3pm for 99999999999999 hours", nullptr },
        EventRow { "Meeting wednesday", "Meeting", "2025-03-26 00:00", "2025-03-27 00:00", true },
        EventRow { "Meeting next wednesday", "Meeting", "2025-04-02 00:00", "2025-04-03 00:00", true },
        EventRow { "Meeting next friday", "Meeting", "2025-03-28 00:00", "2025-03-29 00:00", true },
        EventRow { "Dinner on friday at 7pm", "Dinner", "2025-03-28 19:00", "2025-03-28 20:00" },
        EventRow { "Dinner Dec. 24 6:30pm", "Dinner", "2025-12-24 18:30", "2025-12-24 19:30" },
        EventRow { "Report mar 3rd", "Report", "2026-03-03 00:00", "2026-03-04 00:00", true },
        EventRow { "Report mar 26 at 9am", "Report", "2025-03-26 09:00", "2025-03-26 10:00" },
        // Lenient: 30 February 2026 is 2 March.
        EventRow { "Sale feb 30", "Sale", "2026-03-02 00:00", "2026-03-03 00:00", true },
        // Next year would be 10000: this year's day stands, though it has passed.
        EventRow { "Party dec 30", "Party", "9999-12-30 00:00", "9999-12-31 00:00", true, nullptr, Modes::both, "9999-12-31 10:00" },
        // A bare day of the month: this month's while it is today or ahead, else the next month that has it.
        EventRow { "Rent on the 2nd", "Rent", "2025-04-02 00:00", "2025-04-03 00:00", true },
        EventRow { "Party the 28th", "Party", "2025-03-28 00:00", "2025-03-29 00:00", true },
        EventRow { "Pay by the 26th", "Pay", "2025-03-26 00:00", "2025-03-27 00:00", true },
        EventRow { "Report by the 31st", "Report", "2025-03-31 00:00", "2025-04-01 00:00", true },
        EventRow { "Report by the 30th", "Report", "2025-03-30 00:00", "2025-03-31 00:00", true, nullptr, Modes::both, "2025-01-31 10:00" },
        EventRow { "Close the 31st", "Close", "2025-05-31 00:00", "2025-06-01 00:00", true, nullptr, Modes::both, "2025-04-05 10:00" },
        EventRow { "Leap the 29th", "Leap", "2025-03-29 00:00", "2025-03-30 00:00", true, nullptr, Modes::both, "2025-01-30 10:00" },
        EventRow { "Pay on the 5th", "Pay", "2026-01-05 00:00", "2026-01-06 00:00", true, nullptr, Modes::both, "2025-12-20 10:00" },
        EventRow { "Dinner on the 2nd at 7pm", "Dinner", "2025-04-02 19:00", "2025-04-02 20:00" },
        EventRow { "Lunch the 21st at noon", "Lunch", "2025-04-21 12:00", "2025-04-21 13:00", false, nullptr, Modes::detectorOnly },
        EventRow { "Meet the 2nd of april", "Meet", "2025-04-02 00:00", "2025-04-03 00:00", true, nullptr, Modes::detectorOnly },
        EventRow { "Fix the 22th", nullptr }, EventRow { "Fix the 32nd", nullptr }, EventRow { "Fix the 0th", nullptr },
        EventRow { "Stand-up 9am", "Stand-up", "2025-03-27 09:00", "2025-03-27 10:00" },
        EventRow { "Call at 3pm", "Call", "2025-03-26 15:00", "2025-03-26 16:00" },
        EventRow { "Call at 10am", "Call", "2025-03-27 10:00", "2025-03-27 11:00" },
        EventRow { "Party tonight", "Party", "2025-03-26 20:00", "2025-03-26 21:00" },
        EventRow { "Party tonight at 9pm", "Party", "2025-03-26 21:00", "2025-03-26 22:00" },
        EventRow { "Gym today 7am", "Gym", "2025-03-26 07:00", "2025-03-26 08:00" },
        EventRow {
            "Coffee at Blue Bottle with Ana tomorrow", "Coffee", "2025-03-27 00:00", "2025-03-28 00:00", true, "Blue Bottle with Ana" },
        EventRow { "Review at the office friday", "Review", "2025-03-28 00:00", "2025-03-29 00:00", true, "the office" },
        EventRow { "Meet @office tomorrow 9am", "Meet", "2025-03-27 09:00", "2025-03-27 10:00", false, "office" },
        EventRow { "Meet tomorrow 9am @ office", "Meet", "2025-03-27 09:00", "2025-03-27 10:00", false, "office" },
        EventRow { "chat in the atrium tomorrow", "chat in the atrium", "2025-03-27 00:00", "2025-03-28 00:00", true },
        // An at sign inside a word is an address, not a place.
        EventRow { "Email sam@example.com tomorrow", "Email sam@example.com", "2025-03-27 00:00", "2025-03-28 00:00", true },
        // The time part ends at a word boundary: "8 Am" of Amsterdam is no time.
        EventRow { "Trip friday 8 Amsterdam", "Trip 8 Amsterdam", "2025-03-28 00:00", "2025-03-29 00:00", true },
        EventRow { "Flight mar 30 8 Amsterdam", "Flight 8 Amsterdam", "2025-03-30 00:00", "2025-03-31 00:00", true },
        EventRow { "Flight tomorrow 8 Amsterdam", "Flight 8 Amsterdam", "2025-03-27 00:00", "2025-03-28 00:00", true },
        // Without the detector a time needs am or pm.
        EventRow { "Lunch friday at noon", "Lunch", "2025-03-28 00:00", "2025-03-29 00:00", true, "noon", Modes::rulesOnly },
        EventRow { "call at 3pm about friday", "call", "2025-03-28 00:00", "2025-03-29 00:00", true, "3pm about", Modes::rulesOnly },
        EventRow { "13pm", "13pm", "2025-03-27 10:00", "2025-03-27 11:00", false, nullptr, Modes::rulesOnly },
        EventRow { "Lab friday 13pm", "Lab", "2025-03-28 00:00", "2025-03-28 01:00", false, nullptr, Modes::rulesOnly },
        EventRow { "Lab 12am", "Lab", "2025-03-27 00:00", "2025-03-27 01:00" },
        EventRow { "Lab 12:30 am", "Lab", "2025-03-27 00:30", "2025-03-27 01:30" },
        EventRow { "Lab 0pm", "Lab", "2025-03-26 12:00", "2025-03-26 13:00", false, nullptr, Modes::rulesOnly },
        EventRow { "Lab fri", nullptr, nullptr, nullptr, false, nullptr, Modes::rulesOnly },
        // Phrases the detector reads.
        EventRow { "Lunch friday at noon", "Lunch", "2025-03-28 12:00", "2025-03-28 13:00", false, nullptr, Modes::detectorOnly },
        EventRow { "Review friday at 15:00", "Review", "2025-03-28 15:00", "2025-03-28 16:00", false, nullptr, Modes::detectorOnly },
        EventRow {
            "call at 3pm about friday", "call about friday", "2025-03-26 15:00", "2025-03-26 16:00", false, nullptr, Modes::detectorOnly },
        EventRow { "Stand-up 15:00", "Stand-up", "2025-03-26 15:00", "2025-03-26 16:00", false, nullptr, Modes::detectorOnly },
        EventRow { "Call 7:30 am", "Call", "2025-03-27 07:30", "2025-03-27 08:30", false, nullptr, Modes::detectorOnly },
        EventRow { "Release at midnight", "Release", "2025-03-27 00:00", "2025-03-27 01:00", false, nullptr, Modes::detectorOnly },
        EventRow { "Dinner tomorrow at 7", "Dinner", "2025-03-27 19:00", "2025-03-27 20:00", false, nullptr, Modes::detectorOnly },
        EventRow { "Gym this friday", "Gym", "2025-03-28 00:00", "2025-03-29 00:00", true, nullptr, Modes::detectorOnly },
        EventRow { "Call fri 7:30 am", "Call", "2025-03-28 07:30", "2025-03-28 08:30", false, nullptr, Modes::detectorOnly },
        EventRow { "Dentist 3 December", "Dentist", "2025-12-03 00:00", "2025-12-04 00:00", true, nullptr, Modes::detectorOnly },
        EventRow { "Dentist dec 3, 2026", "Dentist", "2026-12-03 00:00", "2026-12-04 00:00", true, nullptr, Modes::detectorOnly },
        EventRow { "Dentist 12/3", "Dentist", "2025-12-03 00:00", "2025-12-04 00:00", true, nullptr, Modes::detectorOnly },
        EventRow { "Dentist 12/3", "Dentist", "2026-03-12 00:00", "2026-03-13 00:00", true, nullptr, Modes::detectorOnly,
            "2025-03-26 10:00", "en_GB" },
        EventRow { "Flight 2025-04-10 7:45 am", "Flight", "2025-04-10 07:45", "2025-04-10 08:45", false, nullptr, Modes::detectorOnly },
        EventRow { "Pitch 4pm on dec 3", "Pitch", "2025-12-03 16:00", "2025-12-03 17:00", false, nullptr, Modes::detectorOnly },
        EventRow { "Pay 2/30", nullptr, nullptr, nullptr, false, nullptr, Modes::detectorOnly },
        // A range of times or days is one phrase, and its end is the event's end.
        EventRow { "Team lunch jan 8 12:00-13:30", "Team lunch", "2027-01-08 12:00", "2027-01-08 13:30", false, nullptr,
            Modes::detectorOnly, "2026-12-30 10:00" },
        EventRow { "Ski trip jan 10 - jan 14", "Ski trip", "2027-01-10 00:00", "2027-01-15 00:00", true, nullptr, Modes::detectorOnly,
            "2026-12-30 10:00" },
        EventRow { "Trip dec 30 – jan 2", "Trip", "2025-12-30 00:00", "2026-01-03 00:00", true, nullptr, Modes::detectorOnly },
        EventRow { "Ski trip apr 10-14", "Ski trip", "2025-04-10 00:00", "2025-04-15 00:00", true, nullptr, Modes::detectorOnly },
        EventRow { "Visit friday to sunday", "Visit", "2025-03-28 00:00", "2025-03-31 00:00", true, nullptr, Modes::detectorOnly },
        EventRow { "Meeting friday 1-3pm", "Meeting", "2025-03-28 13:00", "2025-03-28 15:00", false, nullptr, Modes::detectorOnly },
        EventRow { "Review 11-1pm", "Review", "2025-03-26 11:00", "2025-03-26 13:00", false, nullptr, Modes::detectorOnly },
        EventRow { "Call 9am to 10:30am", "Call", "2025-03-27 09:00", "2025-03-27 10:30", false, nullptr, Modes::detectorOnly },
        EventRow {
            "Night shift friday 22:00-06:00", "Night shift", "2025-03-28 22:00", "2025-03-29 06:00", false, nullptr, Modes::detectorOnly },
        EventRow {
            "Summit apr 10 9am - apr 12 5pm", "Summit", "2025-04-10 09:00", "2025-04-12 17:00", false, nullptr, Modes::detectorOnly },
        // An end before the start is no range: the start alone is read.
        EventRow { "Trip apr 14 - 10", "Trip - 10", "2025-04-14 00:00", "2025-04-15 00:00", true, nullptr, Modes::detectorOnly },
        // A single event holds no repetition: the line gives its first
        // occurrence, and the repetition's words stay in the title.
        EventRow { "Yoga every tuesday 7am", "Yoga every tuesday", "2025-04-01 07:00", "2025-04-01 08:00" },
        EventRow { "Standup every day at 9am", "Standup every day", "2025-03-27 09:00", "2025-03-27 10:00" } };
    return rows;
}

} // namespace vantle::test
