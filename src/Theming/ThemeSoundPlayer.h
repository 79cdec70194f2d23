#pragma once

#include <QHash>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QSoundEffect;

namespace vantle {

// Plays a theme's named sounds: <resources>/Sounds/<name>.wav. "none" in any
// letter case, an unknown name, or a name with a path separator or a leading
// "." plays nothing and reports nothing. Playback starts without waiting.
class ThemeSoundPlayer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use the application's sound player")

public:
    explicit ThemeSoundPlayer(QString resourceFolder, QObject* parent = nullptr);

    // The file a name plays, if any.
    [[nodiscard]] std::optional<QString> soundFile(const QString& name) const;
    // Whether a sound was started; `volume` is clamped to 0…1.
    Q_INVOKABLE bool play(const QString& name, double volume);

private:
    QString m_folder;
    QHash<QString, QSoundEffect*> m_effects;
};

} // namespace vantle
