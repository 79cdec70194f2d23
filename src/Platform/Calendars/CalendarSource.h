#pragma once

#include <QString>

namespace vantle {

// Where a root of calendar folders comes from: the app's own folder, or a
// folder kept in step with a CalDAV server by a sync tool.
enum class CalendarSourceKind { local, calDAV };

// One vdir root: a folder whose subfolders are calendars or reminder lists.
struct CalendarSource {
    QString id; // "local" for the default root
    QString title;
    CalendarSourceKind kind = CalendarSourceKind::local;
    QString path;

    friend bool operator==(const CalendarSource&, const CalendarSource&) = default;
};

} // namespace vantle
