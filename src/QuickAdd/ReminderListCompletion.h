#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace vantle {

// The completion of a trailing "#" list token against the reminder list
// names: where the token lies, what was typed and which names complete it
// (those that begin with it, then those that contain it elsewhere, each group
// in the given order; never empty).
struct ReminderListCompletion {
    // The token, from its "#" to the end of the text it was built from.
    qsizetype start = 0;
    qsizetype end = 0;
    QString partial;
    QStringList matches;

    // Absent when the text ends in no completable "#" token (none, one inside
    // a word, a space right after it, a line break after it) or when nothing
    // completes it, or when its only match is already typed in full.
    [[nodiscard]] static std::optional<ReminderListCompletion> make(const QString& text, const QStringList& listNames);

    // The text with the token replaced by "#", the name and one space. Meant
    // for the text the completion was built from; a shorter text keeps what
    // lies before the token's position and gets the name appended.
    [[nodiscard]] QString completing(const QString& name, const QString& text) const;

    friend bool operator==(const ReminderListCompletion&, const ReminderListCompletion&) = default;
};

[[nodiscard]] size_t qHash(const ReminderListCompletion& value, size_t seed = 0);

} // namespace vantle
