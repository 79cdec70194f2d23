#include "Theming/ThemeSoundPlayer.h"

#include "Theming/ThemeResources.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace vantle {

ThemeSoundPlayer::ThemeSoundPlayer(QString resourceFolder, QObject* parent)
    : QObject(parent)
    , m_folder(std::move(resourceFolder))
{ }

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
    QSoundEffect*& effect = m_effects[*file];
    if (!effect) {
        effect = new QSoundEffect(this);
        effect->setSource(QUrl::fromLocalFile(*file));
    }
    effect->setVolume(static_cast<float>(std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 0.0));
    effect->play();
    return true;
}

} // namespace vantle

#include "moc_ThemeSoundPlayer.cpp"
