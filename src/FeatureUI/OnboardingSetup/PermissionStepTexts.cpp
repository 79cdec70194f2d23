/*
 * Composes the wording and symbols of a permission step, and places the dots that travel along its
 * lane. make() fills the texts in layers: the app's fixed values, then the page copy, then what
 * depends on the state, and last the override for a pending request. Later layers read earlier
 * ones, so their order matters. LaneDot is independent of the texts and works from time alone.
 */
#include "FeatureUI/OnboardingSetup/PermissionStepTexts.h"

#include "FeatureUI/OnboardingKit/OnboardingSchedules.h"

#include <algorithm>

namespace vantle {

namespace {

// Points at string literals, which live as long as the program, so a Row can be returned by value
// without owning anything.
struct Row {
    const char* appName;
    const char* hue;
    const char* bundleID;
    const char* fallbackSymbol;
};

Row row(Permission permission)
{
    switch (permission) {
    case Permission::calendars:
        return { "Calendar", "red", "com.apple.iCal", "calendar" };
    case Permission::reminders:
        return { "Reminders", "green", "com.apple.reminders", "checklist" };
    case Permission::contacts:
        return { "Contacts", "teal", "com.apple.AddressBook", "person.crop.circle" };
    // Both ways to reach the notes share one identity, so the step looks the same whichever
    // permission is asked about.
    case Permission::notesAutomation:
    case Permission::fullDiskAccess:
        return { "Notes", "yellow", "com.apple.Notes", "note.text" };
    // Leaves the switch for the return below, which also gives the function a result for a value
    // outside the enumerators.
    case Permission::microphone:
        break;
    }
    return { "Microphone", "gray", "", "mic.fill" };
}

} // namespace

PermissionStepTexts PermissionStepTexts::make(Permission permission, PermissionState state, bool isRequesting)
{
    const Row values = row(permission);
    PermissionStepTexts texts;
    texts.appName = QString::fromUtf8(values.appName);
    texts.hue = QString::fromUtf8(values.hue);
    texts.bundleID = QString::fromUtf8(values.bundleID);
    texts.fallbackSymbol = QString::fromUtf8(values.fallbackSymbol);

    const bool isCalendars = permission == Permission::calendars;
    // Calendars and reminders have their own numbers; any other permission is labelled as the
    // third step.
    texts.eyebrow = isCalendars               ? QStringLiteral("Access · 1 of 3")
        : permission == Permission::reminders ? QStringLiteral("Access · 2 of 3")
                                              : QStringLiteral("Access · 3 of 3");
    // Consent here is Vantle's own record, kept with its settings; the
    // calendars themselves are the folders a sync tool keeps.
    if (isCalendars) {
        texts.title = QStringLiteral("Bring in your calendars");
        texts.message
            = QStringLiteral("Vantle shows and edits the events in your calendar folders, including calendars a sync tool keeps from "
                             "CalDAV servers. Allow it here; Vantle remembers your answer.");
        texts.bullets = { { QStringLiteral("calendar"), QStringLiteral("Calendar and Home"),
                              QStringLiteral("Week, month and agenda, plus today's events on Home.") },
            { QStringLiteral("rectangle.topthird.inset.filled"), QStringLiteral("The notch"),
                QStringLiteral("What's next, and a countdown to your next meeting.") } };
    } else {
        // Only calendars has copy of its own; every other permission passed in gets this text.
        texts.title = QStringLiteral("Bring in your reminders");
        texts.message = QStringLiteral("Vantle shows and edits your reminder lists, with their subtasks, tags and flags. Allow it here; "
                                       "Vantle remembers your answer.");
        texts.bullets = { { QStringLiteral("checklist"), QStringLiteral("Reminders and Home"),
                              QStringLiteral("Every list and smart view, plus what's due today.") },
            { QStringLiteral("rectangle.topthird.inset.filled"), QStringLiteral("The notch"),
                QStringLiteral("Tick reminders off without opening anything.") } };
    }

    // Sets the note, the chip and, once there is an answer, the badge. There is no default branch,
    // so a compiler that checks enum switches can point out a state added later.
    switch (state) {
    case PermissionState::granted:
        texts.note = Note::connected;
        texts.noteSymbol = QStringLiteral("checkmark.circle.fill");
        texts.noteHue = QStringLiteral("green");
        texts.noteTitle = texts.appName + QStringLiteral(" is connected");
        texts.noteDetail = QStringLiteral("Everything stays in your calendar folders, on this computer.");
        texts.chipText = QStringLiteral("Connected");
        texts.chipSymbol = QStringLiteral("checkmark.circle.fill");
        texts.chipHue = QStringLiteral("green");
        texts.badgeSymbol = QStringLiteral("checkmark");
        // Granted and refused both count as settled, since either is an answer. An undetermined or
        // unknown state leaves the flag at its default.
        texts.isSettled = true;
        break;
    case PermissionState::denied:
    case PermissionState::restricted:
        // The footer asks again in place: a restart would change nothing.
        texts.note = Note::off;
        texts.noteSymbol = QStringLiteral("exclamationmark.triangle.fill");
        texts.noteHue = QStringLiteral("red");
        texts.noteTitle = texts.appName + QStringLiteral(" access is off");
        texts.noteDetail = QStringLiteral("Press Allow Access to turn it on now, or later in Settings › Permissions.");
        // Denied and restricted differ only in this text; the note, symbols and hues are shared.
        texts.chipText = state == PermissionState::denied ? QStringLiteral("Not allowed") : QStringLiteral("Restricted by this computer");
        texts.chipSymbol = QStringLiteral("xmark.circle.fill");
        texts.chipHue = QStringLiteral("red");
        texts.badgeSymbol = QStringLiteral("xmark");
        texts.isSettled = true;
        break;
    case PermissionState::notDetermined:
    case PermissionState::unknown:
        // noteTitle, noteHue and badgeSymbol are not assigned in this case and keep their
        // defaults.
        texts.note = Note::hint;
        texts.noteSymbol = QStringLiteral("info.circle");
        texts.noteDetail = QStringLiteral("Skip it if you like: Settings › Permissions can grant it later.");
        texts.chipText = QStringLiteral("Not connected yet");
        texts.chipSymbol = QStringLiteral("circle.dashed");
        texts.chipHue = QStringLiteral("gray");
        break;
    }
    // Replaces only the chip's text. The symbol and hue still show the state the permission had
    // before the answer.
    if (isRequesting)
        texts.chipText = QStringLiteral("Waiting for your answer…");
    // Must follow the override above, so that the label and the chip say the same: while a request
    // is open, Calendar reads "Calendar access: Waiting for your answer…".
    texts.bridgeLabel = texts.appName + QStringLiteral(" access: ") + texts.chipText;
    return texts;
}

double LaneDot::speed(bool isRequesting)
{
    // In lane lengths per second: a crossing takes about 0.7 s during a request and 2.2 s
    // otherwise.
    return isRequesting ? 1.4 : 0.45;
}

LaneDot LaneDot::at(int index, double t, bool isRequesting, bool reduceMotion)
{
    LaneDot dot;
    // Dots are a quarter of the lane apart, and the remainder wraps them back to the start. Index
    // 1 at t = 1 without a request gives 0.45 + 0.25 = 0.7. Under reduce motion t is left out, so
    // each dot stays at its own place.
    dot.phase = reduceMotion ? index * 0.25 : flooredRemainder(t * speed(isRequesting) + index * 0.25, 1.0);
    // Centres the path on 0, from -65 to 65; phase 0.7 gives 26.
    dot.offset = (dot.phase - 0.5) * 130;
    // Fades over the first and last sixth of the path, so the wrap from end to start is not seen:
    // phase 0.1 gives 0.6, phase 0.7 is capped at 1.
    dot.opacity = std::min(1.0, 6 * std::min(dot.phase, 1 - dot.phase));
    return dot;
}

} // namespace vantle
