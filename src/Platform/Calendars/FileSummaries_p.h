#pragma once

#include <QHash>
#include <QString>

#include <array>
#include <limits>

namespace vantle {

// What a start needs to know of one .ics file without reading it: which
// item it holds, which version of it, and when its occurrences can fall.
// Kept from run to run beside the app database, so a start reads only the
// files whose identity changed and those a window of days reaches.
struct FileSummary {
    // Device, inode, size, modification and change times in nanoseconds,
    // links: another program can set the modification time back, never the
    // change time.
    std::array<qint64, 6> identity {};
    bool readable = false; // it holds an item
    QString problem; // why it, or part of it, could not be read
    QString uid;
    bool todo = false;
    // The item's version: SEQUENCE, then DTSTAMP and LAST-MODIFIED in
    // seconds (kNoStamp when it has none).
    int sequence = 0;
    qint64 stamp = kNoStamp;
    qint64 lastModified = kNoStamp;
    // Every occurrence of an event lies in [from, to), in seconds; a span
    // that is not worked out (a repeating event) reaches from and to for ever.
    qint64 from = std::numeric_limits<qint64>::min();
    qint64 to = std::numeric_limits<qint64>::max();
    // Checked against the file this run (not kept on disk).
    bool verified = false;

    static constexpr qint64 kNoStamp = std::numeric_limits<qint64>::min();

    // Whether this is a later version of `other`, the same UID in another
    // file: the higher SEQUENCE, then the later DTSTAMP, then the later
    // LAST-MODIFIED (a stamp one lacks decides nothing).
    [[nodiscard]] bool isLaterVersionOf(const FileSummary& other) const;
};

using FileSummaries = QHash<QString, FileSummary>; // by file path

// The summaries kept in `file`; none when it is missing, of another schema
// or damaged (then every file is read again and the summaries made afresh).
[[nodiscard]] FileSummaries readFileSummaries(const QString& file);
// Replaces `file` with the summaries, atomically; false when it could not.
bool writeFileSummaries(const QString& file, const FileSummaries& summaries);

} // namespace vantle
