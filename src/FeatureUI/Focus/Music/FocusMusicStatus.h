#pragma once

#include <QString>

namespace vantle {

// What the music card shows for the selected source.
struct FocusMusicStatus {
    enum class Kind {
        Track, // title, artist, isPlaying (false for paused and every other state)
        NotPermitted, // text: the application that refused control
        Failed, // text: a message for the user
        Unknown, // not determined yet
        NotInstalled,
        NotRunning,
        Stopped,
        Idle, // nothing of this service plays
    };
    Kind kind = Kind::Unknown;
    QString title;
    QString artist;
    bool isPlaying = false;
    QString text;

    static FocusMusicStatus track(QString title, QString artist, bool isPlaying)
    {
        return { Kind::Track, std::move(title), std::move(artist), isPlaying, {} };
    }
    static FocusMusicStatus notPermitted(QString app) { return { Kind::NotPermitted, {}, {}, false, std::move(app) }; }
    static FocusMusicStatus failed(QString message) { return { Kind::Failed, {}, {}, false, std::move(message) }; }
    static FocusMusicStatus of(Kind kind) { return { kind, {}, {}, false, {} }; }

    bool operator==(const FocusMusicStatus&) const = default;
};

} // namespace vantle
