/*
 * Makes the sample data of the release-notes tests in two shapes: a ready Release value for code
 * that takes parsed releases, and the JSON bytes of a whole feed for a test server or a cache. The
 * date is the same in both, so tests tell releases apart by version, level and change texts.
 */
#pragma once

#include "FeatureUI/ReleaseNotes/ReleaseNotesDocument.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace vantle::test {

// A release of `version` at `level` with one "new" change per text.
inline Release release(const QString& version, ReleaseLevel level = ReleaseLevel::Minor, QStringList texts = { QStringLiteral("A change") })
{
    Release made;
    made.version = version;
    made.date = QStringLiteral("2025-03-05");
    made.level = level;
    made.headline = QStringLiteral("Headline of ") + version;
    for (const QString& text : texts)
        made.changes.append({ ReleaseChangeType::New, text });
    return made;
}

// A document of releases, each {"version", "date", "level", "changes"}.
inline QByteArray document(const QList<std::pair<QString, QString>>& versionsAndLevels)
{
    QByteArray text = "{\"releases\": [";
    for (qsizetype i = 0; i < versionsAndLevels.size(); ++i) {
        if (i > 0)
            text += ",";
        // Version and level go in unescaped, so a quote or backslash in either would break the
        // JSON.
        text += "{\"version\":\"" + versionsAndLevels[i].first.toUtf8() + "\",\"date\":\"2025-03-05\",\"level\":\""
            + versionsAndLevels[i].second.toUtf8() + "\",\"headline\":\"Notes " + versionsAndLevels[i].first.toUtf8()
            + "\",\"changes\":[{\"type\":\"new\",\"text\":\"Something new\"},{\"type\":\"fixed\",\"text\":\"A fix\"}]}";
    }
    // The additional top-level member makes readers of this document cope with a key besides
    // "releases".
    text += "], \"extra\": true}\n";
    return text;
}

} // namespace vantle::test
