#pragma once

#include <QtGlobal>

namespace vantle {

// The running notes app as the sync launcher sees it.
struct NotesRunningInfo {
    qint32 pid = 0;
    bool isActive = false; // the frontmost application
    bool isHidden = false; // its windows are hidden

    friend bool operator==(const NotesRunningInfo&, const NotesRunningInfo&) = default;
};

} // namespace vantle
