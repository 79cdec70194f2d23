/*
 * Turns events, reminders and notes into flat row records, then into the variant maps that QML
 * reads by name. event(), reminder() and note() build a record with the small text rules, and the
 * values() overloads turn absent texts into empty ones. reminderRows() runs both steps for a whole
 * list and adds two roles that the record lacks. The functions keep no state and take the current
 * time as an argument, so a caller can use one moment for all its rows.
 */
#include "FeatureUI/Home/HomeRowText.h"

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/DateText.h"
#include "CoreModels/TextRules.h"
#include "FeatureUI/Agenda/EventTiming.h"
#include "FeatureUI/Agenda/VideoLinkDetector.h"
#include "FeatureUI/Design/CategoryGlyph.h"

#include <QQmlEngine>

#include <array>

namespace vantle {

namespace HomeRowText {

namespace {

// Spaces and tabs: white space that does not break a line.
bool isBlank(QChar c)
{
    return c.isSpace() && !TextRules::isLineBreak(c);
}

// Works on a view without copying, so the caller's text must outlive the result. In all-blank text
// the first loop runs start up to end and the second then stops at once, which gives an empty
// view.
QStringView trimmedBlanks(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text[start]))
        ++start;
    while (end > start && isBlank(text[end - 1]))
        --end;
    return text.sliced(start, end - start);
}

// The text's leading scheme ("https" of "https:…"), lower case; empty when
// it does not start with one.
QString leadingScheme(const QString& text)
{
    const qsizetype colon = text.indexOf(u':');
    if (colon <= 0)
        return {};
    const auto isLetter = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    if (!isLetter(text[0]))
        return {};
    // The characters a URI scheme may hold after its first letter. Anything else before the colon
    // means ordinary text: "Room 2: east" fails at the space and gives no scheme, while "Room:204"
    // gives "room".
    for (qsizetype i = 1; i < colon; ++i) {
        const QChar c = text[i];
        if (!isLetter(c) && !(c >= u'0' && c <= u'9') && c != u'+' && c != u'-' && c != u'.')
            return {};
    }
    return text.left(colon).toLower();
}

// Compared with the lower-case result of leadingScheme(), so new entries must be lower case and
// carry no colon.
constexpr std::array<const char*, 8> kLinkSchemes { "http", "https", "mailto", "tel", "sip", "facetime", "facetime-audio", "webcal" };

// An absent text becomes an empty string instead of an invalid variant, which QML would read as
// undefined.
QVariant optionalText(const std::optional<QString>& text)
{
    return text ? QVariant(*text) : QVariant(QString());
}

} // namespace

// Notes of an empty line, then "  Bring slides  " and "Ask for the key" give "Bring slides". The
// blanks come off before the tests, so a line of spaces alone counts as empty.
std::optional<QString> summary(const std::optional<QString>& notes)
{
    if (!notes)
        return std::nullopt;
    const std::optional<QString> first = TextRules::firstNonEmptyLine(*notes);
    if (!first)
        return std::nullopt;
    const QStringView line = trimmedBlanks(*first);
    if (line.isEmpty() || line.contains(QLatin1String("://")))
        return std::nullopt;
    return line.toString();
}

std::optional<QString> location(const std::optional<QString>& location)
{
    if (!location)
        return std::nullopt;
    QString place = TextRules::trimmed(*location);
    if (place.isEmpty() || place.contains(QLatin1String("://")))
        return std::nullopt;
    // Catches links without "//", such as a "tel:" number, which the test above lets through. An
    // empty scheme matches no entry, so plain places pass.
    const QString scheme = leadingScheme(place);
    for (const char* link : kLinkSchemes) {
        if (scheme == QLatin1String(link))
            return std::nullopt;
    }
    return place;
}

QStringList attendeeNames(const QList<Participant>& attendees)
{
    QStringList names;
    for (const Participant& attendee : attendees) {
        if (attendee.name)
            names.append(*attendee.name);
        else if (attendee.email)
            names.append(*attendee.email);
    }
    return names;
}

QColor tint(const std::optional<QString>& hex, bool usesCalendarColors, const QColor& accent)
{
    if (!usesCalendarColors)
        return accent;
    return CategoryGlyph::calendarColor(hex, accent);
}

// The end moment itself counts as past: an event ending at 10:00 is dimmed from 10:00:00 on.
bool isDimmed(const QDateTime& end, const QDateTime& now)
{
    return end <= now;
}

EventRow event(const CalendarEvent& event, const QDateTime& day, const CalendarHelper& calendar, const JoinRule::SchemeHandled& handled)
{
    EventRow row;
    row.key = event.id.storageKey();
    row.title = event.title;
    row.calendarID = event.calendarID;
    row.isAllDay = event.isAllDay;
    if (event.isAllDay) {
        row.startLine = QStringLiteral("All day");
    } else {
        // The test is against the listed day, not today. An event from 22:00 on 3 May to 01:00 on
        // 4 May shows its start time under 3 May but the start's month and day under 4 May, where
        // 22:00 would seem to mean that evening.
        row.startLine = calendar.isSameDay(event.start, day) ? DateText::shortTime(event.start, calendar)
                                                             : DateText::format(event.start, DateText::Skeleton::monthDay, calendar);
        row.endLine = DateText::shortTime(event.end, calendar);
    }
    row.summary = summary(event.notes);
    // The detector gets all three fields, and the join rule then decides with the schemes the
    // desktop handles. The service name follows the offered link, so a withheld link leaves it
    // empty.
    row.joinLink = JoinRule::offered(VideoLinkDetector::joinLink(event.url, event.location, event.notes), handled);
    if (row.joinLink)
        row.joinService = VideoLinkDetector::serviceName(*row.joinLink);
    row.location = location(event.location);
    row.attendeeNames = attendeeNames(event.attendees);
    row.accessibleLabel = event.title + QStringLiteral(", ") + EventTiming::range(event, calendar);
    row.end = event.end;
    return row;
}

ReminderRow reminder(const Reminder& reminder, const CalendarHelper& calendar, const QDateTime& now)
{
    ReminderRow row;
    row.key = reminder.id.calendarItemIdentifier;
    row.title = reminder.title;
    row.isCompleted = reminder.isCompleted;
    row.due = EventTiming::due(reminder, calendar, now);
    row.checkboxLabel = reminder.isCompleted ? QStringLiteral("Mark %1 as not done").arg(reminder.title)
                                             : QStringLiteral("Complete %1").arg(reminder.title);
    // The enum's number is used directly as the count of marks, so its values must stay the
    // priority steps.
    const int steps = static_cast<int>(reminder.priority);
    row.priorityMarks = QString(steps, u'!');
    switch (reminder.priority) {
    case ReminderPriority::none:
        break;
    case ReminderPriority::low:
        row.priorityLabel = QStringLiteral("Low priority");
        break;
    case ReminderPriority::medium:
        row.priorityLabel = QStringLiteral("Medium priority");
        break;
    case ReminderPriority::high:
        row.priorityLabel = QStringLiteral("High priority");
        break;
    }
    row.tags = reminder.tags;
    row.isFlagged = reminder.isFlagged;
    return row;
}

NoteRow note(const NoteSummary& note, const QDateTime& now, const CalendarHelper& calendar)
{
    NoteRow row;
    row.key = note.id.appleScriptID;
    // The fallback title is for display only; thumbnailTitle below keeps the stored one.
    row.title = note.title.isEmpty() ? QStringLiteral("New Note") : note.title;
    row.snippet = note.isLocked ? QStringLiteral("Locked") : note.snippet;
    if (note.modificationDate)
        row.dateLine = DateText::relativeToMinute(*note.modificationDate, now, calendar, DateText::RelativeStyle::full);
    row.isPinned = note.isPinned;
    row.isLocked = note.isLocked;
    row.moreLabel = QStringLiteral("More for ") + note.title;
    row.thumbnailTitle = note.title;
    row.thumbnailURL = note.thumbnailURL;
    return row;
}

// The key is not among the values and has to be taken from the record. QML looks these names up,
// so a rename must be made there as well.
QVariantMap values(const EventRow& row)
{
    return {
        { QStringLiteral("title"), row.title },
        { QStringLiteral("calendarID"), row.calendarID },
        { QStringLiteral("isAllDay"), row.isAllDay },
        { QStringLiteral("startLine"), row.startLine },
        { QStringLiteral("endLine"), row.endLine },
        { QStringLiteral("summary"), optionalText(row.summary) },
        { QStringLiteral("location"), optionalText(row.location) },
        { QStringLiteral("joinLink"), row.joinLink ? QVariant(*row.joinLink) : QVariant(QUrl()) },
        { QStringLiteral("joinService"), row.joinService },
        { QStringLiteral("attendeeNames"), row.attendeeNames },
        { QStringLiteral("accessibleLabel"), row.accessibleLabel },
        { QStringLiteral("end"), row.end },
    };
}

QVariantMap values(const ReminderRow& row)
{
    return {
        { QStringLiteral("title"), row.title },
        { QStringLiteral("isCompleted"), row.isCompleted },
        { QStringLiteral("due"), optionalText(row.due) },
        { QStringLiteral("checkboxLabel"), row.checkboxLabel },
        { QStringLiteral("priorityMarks"), row.priorityMarks },
        { QStringLiteral("priorityLabel"), row.priorityLabel },
        { QStringLiteral("tags"), row.tags },
        { QStringLiteral("isFlagged"), row.isFlagged },
    };
}

QVariantMap values(const NoteRow& row)
{
    return {
        { QStringLiteral("title"), row.title },
        { QStringLiteral("snippet"), row.snippet },
        { QStringLiteral("dateLine"), optionalText(row.dateLine) },
        { QStringLiteral("isPinned"), row.isPinned },
        { QStringLiteral("isLocked"), row.isLocked },
        { QStringLiteral("moreLabel"), row.moreLabel },
        { QStringLiteral("thumbnailTitle"), row.thumbnailTitle },
        { QStringLiteral("thumbnailURL"), row.thumbnailURL ? QVariant(*row.thumbnailURL) : QVariant(QUrl()) },
    };
}

// These names must match the keys of values() for a ReminderRow plus the two that reminderRows()
// inserts. A role added in one place has to be added in the others.
QStringList reminderRoles()
{
    return { QStringLiteral("title"), QStringLiteral("isCompleted"), QStringLiteral("due"), QStringLiteral("checkboxLabel"),
        QStringLiteral("priorityMarks"), QStringLiteral("priorityLabel"), QStringLiteral("tags"), QStringLiteral("isFlagged"),
        QStringLiteral("isOverdue"), QStringLiteral("draggable") };
}

QList<KeyedListModel::Row> reminderRows(
    const QList<Reminder>& reminders, bool isOverdue, const CalendarHelper& calendar, const QDateTime& now)
{
    QList<KeyedListModel::Row> rows;
    rows.reserve(reminders.size());
    for (const Reminder& reminder : reminders) {
        // Qualified, because the loop variable and the local map hide the functions of the same
        // names.
        const ReminderRow row = HomeRowText::reminder(reminder, calendar, now);
        QVariantMap values = HomeRowText::values(row);
        values.insert(QStringLiteral("isOverdue"), isOverdue);
        // Only a reminder due on a day without a time goes into the user's order.
        values.insert(QStringLiteral("draggable"), reminder.due && !reminder.due->hasTime());
        rows.append({ row.key, std::move(values) });
    }
    return rows;
}

} // namespace HomeRowText

HomeRows::HomeRows(QObject* parent)
    : QObject(parent)
{ }

// The QML engine calls this to make the singleton; as its parent, the engine deletes it along with
// itself.
HomeRows* HomeRows::create(QQmlEngine* qmlEngine, QJSEngine*)
{
    return new HomeRows(qmlEngine);
}

QColor HomeRows::tint(const QVariant& hex, bool usesCalendarColors, const QColor& accent)
{
    // QML can hand over undefined, null or an empty string for a missing colour. All three become
    // an absent value, so the rule has one case to handle.
    std::optional<QString> text;
    if (hex.isValid() && !hex.isNull() && !hex.toString().isEmpty())
        text = hex.toString();
    return HomeRowText::tint(text, usesCalendarColors, accent);
}

bool HomeRows::isDimmed(const QDateTime& end, const QDateTime& now)
{
    return HomeRowText::isDimmed(end, now);
}

bool HomeRows::join(const QUrl& link)
{
    return JoinRule::open(link);
}

} // namespace vantle

#include "moc_HomeRowText.cpp"
