#pragma once

#include <QHash>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace vantle {

class SoundEngine;

// Plays a theme's named sounds: <resources>/Sounds/<name>.wav. "none" in any
// letter case, an unknown name, or a name with a path separator or a leading
// "." plays nothing and reports nothing. Playback starts without waiting:
// each file is read and decoded once, then voiced on the shared sound
// engine (or the one given).
class ThemeSoundPlayer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use the application's sound player")

public:
    explicit ThemeSoundPlayer(QString resourceFolder, QObject* parent = nullptr);
    ThemeSoundPlayer(QString resourceFolder, SoundEngine& engine, QObject* parent = nullptr);
    ~ThemeSoundPlayer() override;

    // The file a name plays, if any.
    [[nodiscard]] std::optional<QString> soundFile(const QString& name) const;
    // Whether the name's sound was started (a volume of 0 starts nothing,
    // yet counts as played, as does a missing output device); false for a
    // name without a file or a file that is not 16-bit PCM WAV. `volume` is
    // clamped to 0…1.
    Q_INVOKABLE bool play(const QString& name, double volume);

private:
    struct Prepared;
    QString m_folder;
    SoundEngine* m_engine = nullptr;
    QHash<QString, std::shared_ptr<Prepared>> m_sounds;
};

} // namespace vantle
