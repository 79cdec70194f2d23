/*
 * Maps a sound name to a file, prepares the file on first use and passes the result to a sound
 * engine. The file's existence is checked on each play, even when its sound is already cached.
 */
#include "Theming/ThemeSoundPlayer.h"

#include "Platform/Audio/SoundEngine.h"
#include "Theming/ThemeResources.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace vantle {

namespace {

// A theme's sounds are short cues; anything larger is not one of them.
constexpr qint64 kMaxSoundFileBytes = 16 * 1024 * 1024;

} // namespace

struct ThemeSoundPlayer::Prepared {
    std::shared_ptr<const SoundEngine::Sound> sound; // null: the file is not a sound we can play
};

ThemeSoundPlayer::ThemeSoundPlayer(QString resourceFolder, QObject* parent)
    : ThemeSoundPlayer(std::move(resourceFolder), SoundEngine::shared(), parent)
{ }

// The engine is kept by address and not owned, so it must outlive the calls to play().
ThemeSoundPlayer::ThemeSoundPlayer(QString resourceFolder, SoundEngine& engine, QObject* parent)
    : QObject(parent)
    , m_folder(std::move(resourceFolder))
    , m_engine(&engine)
{ }

ThemeSoundPlayer::~ThemeSoundPlayer() = default;

std::optional<QString> ThemeSoundPlayer::soundFile(const QString& name) const
{
    if (name.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
        return std::nullopt;
    const auto path = ThemeResources::resourcePath(m_folder, QStringLiteral("Sounds"), name, QStringLiteral(".wav"));
    if (!path || !QFileInfo(*path).isFile())
        return std::nullopt;
    return path;
}

bool ThemeSoundPlayer::play(const QString& name, double volume)
{
    const auto file = soundFile(name);
    if (!file)
        return false;
    // A null entry means the file has not been tried yet. A Prepared holding a null sound records
    // a failed attempt, so that file is not read again.
    std::shared_ptr<Prepared>& prepared = m_sounds[*file];
    if (!prepared) {
        prepared = std::make_shared<Prepared>();
        QFile in(*file);
        if (in.open(QIODevice::ReadOnly) && in.size() <= kMaxSoundFileBytes)
            prepared->sound = SoundEngine::prepare(in.readAll());
    }
    if (!prepared->sound)
        return false;
    // clamp would let NaN through, so non-finite volumes become 0 first: 1.7 gives 1, -0.2 gives
    // 0, and infinity gives 0 rather than 1.
    const double level = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 0.0;
    if (level > 0)
        m_engine->play(prepared->sound, SoundEngine::Voice { level, false });
    return true;
}

} // namespace vantle

#include "moc_ThemeSoundPlayer.cpp"
