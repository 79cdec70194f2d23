// The wording of summaries, conflict rows and the meeting-note template.
#include "Actions/ActionError.h"
#include "Actions/ActionExecutor.h"
#include "CoreModels/CalendarHelper.h"
#include "CoreModels/DateText.h"
#include "CoreModels/ProviderError.h"

namespace vantle {

namespace {

// The date with the given fields, in the order and punctuation the user's
// locale gives them, in the system time zone.
QString formatFields(const QDateTime& date, const char16_t* skeleton)
{
    // The view is built from a bare pointer and finds its length by scanning, so the skeleton has
    // to be null-terminated, as a u"" literal is.
    return DateText::format(date, QStringView(skeleton), CalendarHelper::current());
}

// In skeleton syntax j asks for the hour in the form the locale prefers, so the same constant
// serves 12-hour and 24-hour users.
constexpr const char16_t* kTimedSkeleton = u"EEEjmm";

QString dateTimeText(const QDateTime& date)
{
    return DateText::format(date, DateText::Skeleton::yearMonthDayHourMinute, CalendarHelper::current());
}

// Absent text becomes an empty string, since a conflict row holds plain strings for both sides.
QString optionalText(const std::optional<QString>& text)
{
    return text.value_or(QString());
}

QString flagText(bool flag)
{
    return flag ? QStringLiteral("true") : QStringLiteral("false");
}

// The optionals themselves are compared, not their texts: going from no value to "Room 2" gives a
// row with an empty logged side, and absent against empty also counts as a change.
void compareOptional(
    QList<FieldChange>& changes, const char* field, const std::optional<QString>& logged, const std::optional<QString>& current)
{
    if (logged != current)
        changes.append({ QLatin1String(field), optionalText(logged), optionalText(current) });
}

QString providerCaseName(ProviderError::Kind kind)
{
    // There is no default label, so a compiler that checks enum switches can point out a newly
    // added kind; the empty string after the switch is reached only by a value none of the cases
    // names.
    switch (kind) {
    case ProviderError::Kind::invalidDraft:
        return QStringLiteral("invalidDraft");
    case ProviderError::Kind::underlying:
        return QStringLiteral("underlying");
    case ProviderError::Kind::notAuthorized:
        return QStringLiteral("notAuthorized");
    case ProviderError::Kind::notFound:
        return QStringLiteral("notFound");
    case ProviderError::Kind::readOnlyCalendar:
        return QStringLiteral("readOnlyCalendar");
    case ProviderError::Kind::locked:
        return QStringLiteral("locked");
    case ProviderError::Kind::notEditable:
        return QStringLiteral("notEditable");
    case ProviderError::Kind::conflict:
        return QStringLiteral("conflict");
    case ProviderError::Kind::timedOut:
        return QStringLiteral("timedOut");
    }
    return {};
}

NoteParagraph paragraph(NoteParagraph::Style style, const QString& text)
{
    NoteParagraph result;
    result.style = style;
    result.runs = { NoteRun::plain(text) };
    return result;
}

} // namespace

QString ActionExecutor::format(const QDateTime& date, bool allDay)
{
    // An all-day item has no meaningful hour, so its text carries the month and day instead of a
    // time.
    return formatFields(date, allDay ? u"EEEMMMd" : kTimedSkeleton);
}

QString ActionExecutor::describeEventChange(const CalendarEvent& before, const CalendarEvent& after)
{
    // Stored titles are NFC, so equal text is canonical equivalence here.
    const bool sameTitle = before.title.normalized(QString::NormalizationForm_C) == after.title.normalized(QString::NormalizationForm_C);
    // A move is reported only while the title stays the same. If title and start both changed, the
    // result is the "Renamed" text and the new time is not mentioned.
    if (sameTitle && before.start != after.start) {
        // One arg() call fills all three places at once, so a title that itself contains "%2" is
        // kept as typed; chained calls would substitute into it.
        return QStringLiteral("Moved '%1' from %2 to %3")
            .arg(after.title, formatFields(before.start, kTimedSkeleton), formatFields(after.start, kTimedSkeleton));
    }
    if (sameTitle)
        return QStringLiteral("Edited '%1'").arg(after.title);
    return QStringLiteral("Renamed '%1' to '%2'").arg(before.title, after.title);
}

// An empty result means that none of the five compared fields differs. Other parts of the event,
// such as its attendees, are not looked at and yield no row.
QList<FieldChange> ActionExecutor::eventFieldChanges(const CalendarEvent& logged, const CalendarEvent& current)
{
    QList<FieldChange> changes;
    if (logged.title != current.title)
        changes.append({ QStringLiteral("title"), logged.title, current.title });
    // QDateTime compares instants: 10:00 UTC and 12:00 at UTC+2 are equal, so a mere change of
    // zone gives no row.
    if (logged.start != current.start)
        changes.append({ QStringLiteral("start"), dateTimeText(logged.start), dateTimeText(current.start) });
    if (logged.end != current.end)
        changes.append({ QStringLiteral("end"), dateTimeText(logged.end), dateTimeText(current.end) });
    compareOptional(changes, "location", logged.location, current.location);
    compareOptional(changes, "notes", logged.notes, current.notes);
    return changes;
}

QList<FieldChange> ActionExecutor::reminderFieldChanges(const Reminder& logged, const Reminder& current)
{
    QList<FieldChange> changes;
    if (logged.title != current.title)
        changes.append({ QStringLiteral("title"), logged.title, current.title });
    if (logged.isCompleted != current.isCompleted)
        changes.append({ QStringLiteral("completed"), flagText(logged.isCompleted), flagText(current.isCompleted) });
    compareOptional(changes, "notes", logged.notes, current.notes);
    // The row carries the raw list identifiers, not list names; a caller that wants a name has to
    // look it up.
    if (logged.listID != current.listID)
        changes.append({ QStringLiteral("list"), logged.listID, current.listID });
    if (logged.isFlagged != current.isFlagged)
        changes.append({ QStringLiteral("flagged"), flagText(logged.isFlagged), flagText(current.isFlagged) });
    // The lists are compared element by element, so the same tags in another order count as a
    // change.
    if (logged.tags != current.tags)
        changes.append({ QStringLiteral("tags"), logged.tags.join(QStringLiteral(", ")), current.tags.join(QStringLiteral(", ")) });
    // A reminder without a parent shows as empty text, so making a top-level reminder a subtask
    // gives a row from "" to the parent's identifier.
    if (logged.parentID != current.parentID) {
        const auto text = [](const std::optional<ReminderID>& id) { return id ? id->calendarItemIdentifier : QString(); };
        changes.append({ QStringLiteral("parent"), text(logged.parentID), text(current.parentID) });
    }
    return changes;
}

QList<FieldChange> ActionExecutor::noteFieldChanges(
    const NoteSnapshot& logged, const NoteSummary& currentSummary, const std::optional<NoteDocument>& currentDocument)
{
    QList<FieldChange> changes;
    if (logged.summary.title != currentSummary.title)
        changes.append({ QStringLiteral("title"), logged.summary.title, currentSummary.title });
    if (logged.summary.folderID != currentSummary.folderID) {
        const auto text = [](const std::optional<NotesObjectID>& id) { return id ? id->appleScriptID : QString(); };
        changes.append({ QStringLiteral("folder"), text(logged.summary.folderID), text(currentSummary.folderID) });
    }
    // The body is compared only when both documents are at hand. If either is missing, no body row
    // appears, which means "not compared" rather than "unchanged".
    if (logged.document && currentDocument) {
        const QString loggedText = logged.document->plainText();
        const QString currentText = currentDocument->plainText();
        if (loggedText != currentText)
            changes.append({ QStringLiteral("body"), loggedText, currentText });
    }
    return changes;
}

QString ActionExecutor::meetingNoteTitle(const CalendarEvent& event)
{
    // With a US English locale, "Standup" starting on 5 March 2024 becomes "Standup · Mar 5,
    // 2024". createMeetingNote uses this one string for the note's first paragraph, the log
    // summary and the line added to the event.
    return event.title + QStringLiteral(" \u00B7 ") + formatFields(event.start, u"yMMMd");
}

NoteDocument ActionExecutor::meetingNoteTemplate(const QString& title, const CalendarEvent& event)
{
    NoteDocument document;
    document.paragraphs.append(paragraph(NoteParagraph::Style::title(), title));
    document.paragraphs.append(paragraph(NoteParagraph::Style::heading(), QStringLiteral("Attendees")));
    bool anyName = false;
    // Attendees without a name are skipped, and a dash stands in when no name is left. Two named
    // attendees give ten paragraphs in all: title, heading, two bullets and three heading and body
    // pairs; no names give nine.
    for (const Participant& attendee : event.attendees) {
        if (!attendee.name)
            continue;
        document.paragraphs.append(paragraph(NoteParagraph::Style::bulleted(), *attendee.name));
        anyName = true;
    }
    if (!anyName)
        document.paragraphs.append(paragraph(NoteParagraph::Style::body(), QStringLiteral("\u2014")));
    for (const char* heading : { "Agenda", "Notes", "Action Items" }) {
        document.paragraphs.append(paragraph(NoteParagraph::Style::heading(), QLatin1String(heading)));
        document.paragraphs.append(paragraph(NoteParagraph::Style::body(), QString()));
    }
    return document;
}

QString ActionExecutor::errorText(const std::exception_ptr& error)
{
    // Rethrowing is how the stored exception's type is recovered, so the pointer must not be null.
    // Handlers are tried from top to bottom, which is why the specific types come before
    // std::exception and the catch-all.
    try {
        std::rethrow_exception(error);
    } catch (const ActionError& actionError) {
        return actionError.caseName();
    } catch (const ProviderError& providerError) {
        const QString name = providerCaseName(providerError.kind());
        // Only these two kinds add their message: an underlying error carrying "disk full" reads
        // underlying("disk full"), while notFound stays a bare name.
        if (providerError.kind() == ProviderError::Kind::invalidDraft || providerError.kind() == ProviderError::Kind::underlying)
            return QStringLiteral("%1(\"%2\")").arg(name, providerError.message());
        return name;
    } catch (const VantleError& vantleError) {
        return vantleError.errorDescription();
    } catch (const std::exception& other) {
        return QString::fromUtf8(other.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

} // namespace vantle
