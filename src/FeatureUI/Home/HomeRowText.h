#pragma once

#include "CoreModels/CalendarEvent.h"
#include "CoreModels/NoteSummary.h"
#include "CoreModels/Participant.h"
#include "CoreModels/Reminder.h"
#include "FeatureUI/Agenda/JoinRule.h"
#include "FeatureUI/Design/KeyedListModel.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QJSEngine;
class QQmlEngine;

namespace vantle {

class CalendarHelper;

// Everything the home rows show, worked out here so the rows only lay it
// out. Pure: the caller hands in the calendar, "now" and which link schemes
// the desktop can open.
namespace HomeRowText {

struct EventRow {
    QString key; // the event's storage key
    QString title;
    QString calendarID;
    bool isAllDay = false;
    QString startLine; // "All day", the start's time, or its month and day when it began on an earlier day
    QString endLine; // the end's time; empty for an all-day event
    std::optional<QString> summary;
    std::optional<QString> location;
    std::optional<QUrl> joinLink;
    QString joinService;
    QStringList attendeeNames;
    QString accessibleLabel;
    QDateTime end;
    friend bool operator==(const EventRow&, const EventRow&) = default;
};

struct ReminderRow {
    QString key;
    QString title;
    bool isCompleted = false;
    std::optional<QString> due;
    QString checkboxLabel;
    QString priorityMarks; // "!" per priority step; empty for none
    QString priorityLabel; // "High priority"; empty for none
    QStringList tags;
    bool isFlagged = false;
    friend bool operator==(const ReminderRow&, const ReminderRow&) = default;
};

struct NoteRow {
    QString key;
    QString title;
    QString snippet;
    std::optional<QString> dateLine;
    bool isPinned = false;
    bool isLocked = false;
    QString moreLabel;
    QString thumbnailTitle; // the stored title, which picks the thumbnail's glyph
    std::optional<QUrl> thumbnailURL;
    friend bool operator==(const NoteRow&, const NoteRow&) = default;
};

// The row of an event listed under `day` (the first moment of that day).
[[nodiscard]] EventRow event(
    const CalendarEvent& event, const QDateTime& day, const CalendarHelper& calendar, const JoinRule::SchemeHandled& handled);
[[nodiscard]] ReminderRow reminder(const Reminder& reminder, const CalendarHelper& calendar, const QDateTime& now);
[[nodiscard]] NoteRow note(const NoteSummary& note, const QDateTime& now, const CalendarHelper& calendar);

// The first non-empty line of the notes, trimmed of blanks; none when that
// line is blank or holds a link ("://"). Later lines are never tried.
[[nodiscard]] std::optional<QString> summary(const std::optional<QString>& notes);
// The trimmed place; none when empty or when it is a link: it holds "://"
// or starts with a link scheme (http, https, mailto, tel, sip, facetime,
// facetime-audio, webcal). "Room:204" is a place.
[[nodiscard]] std::optional<QString> location(const std::optional<QString>& location);
// Each attendee's name, else e-mail address; attendees with neither are left out.
[[nodiscard]] QStringList attendeeNames(const QList<Participant>& attendees);
// The calendar's colour when colours are on and the hex reads, else the accent.
[[nodiscard]] QColor tint(const std::optional<QString>& hex, bool usesCalendarColors, const QColor& accent);
// An event that has ended (end ≤ now) is drawn dimmed.
[[nodiscard]] bool isDimmed(const QDateTime& end, const QDateTime& now);

// The roles of the home lists' reminder rows: the row's values, then "isOverdue".
[[nodiscard]] QStringList reminderRoles();
// The reminder rows of one home list, keyed by reminder.
[[nodiscard]] QList<KeyedListModel::Row> reminderRows(
    const QList<Reminder>& reminders, bool isOverdue, const CalendarHelper& calendar, const QDateTime& now);

// The rows as the QML rows read them (absent texts as empty ones).
[[nodiscard]] QVariantMap values(const EventRow& row);
[[nodiscard]] QVariantMap values(const ReminderRow& row);
[[nodiscard]] QVariantMap values(const NoteRow& row);

} // namespace HomeRowText

// The row rules the QML rows call (HomeRows in Vantle.Home).
class HomeRows : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit HomeRows(QObject* parent = nullptr);
    static HomeRows* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    Q_INVOKABLE static QColor tint(const QVariant& hex, bool usesCalendarColors, const QColor& accent);
    Q_INVOKABLE static bool isDimmed(const QDateTime& end, const QDateTime& now);
    // Opens an event's join link; false when it was refused.
    Q_INVOKABLE static bool join(const QUrl& link);
};

} // namespace vantle
