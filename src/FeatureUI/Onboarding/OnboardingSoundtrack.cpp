#include "FeatureUI/Onboarding/OnboardingSoundtrack.h"

#include <QCoroFuture>
#include <QCoroTask>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <chrono>

namespace vantle {

namespace {

using std::chrono::milliseconds;

constexpr double kMusicShare = 0.42;
constexpr double kRenderedFadeIn = 3.0;
constexpr double kResumeFadeIn = 2.0;
constexpr double kFadeOut = 0.6;
constexpr milliseconds kFullStopDelay { 700 };

milliseconds seconds(double value)
{
    return milliseconds(qint64(value * 1000.0 + 0.5));
}

QCoro::Task<void> renderOffThread(QPointer<OnboardingSoundtrack> soundtrack, std::function<QByteArray()> render,
    std::function<void(OnboardingSoundtrack*, const QByteArray&)> done)
{
    QFuture<QByteArray> rendering = QtConcurrent::run(std::move(render));
    const QByteArray wav = co_await rendering;
    if (soundtrack)
        done(soundtrack.data(), wav);
}

} // namespace

OnboardingSoundtrack::OnboardingSoundtrack(
    std::shared_ptr<OnboardingAudio> audio, Renders renders, std::shared_ptr<WakeScheduler> wakes, QObject* parent)
    : QObject(parent)
    , m_audio(std::move(audio))
    , m_renders(std::move(renders))
    , m_wakes(std::move(wakes))
{ }

OnboardingSoundtrack::~OnboardingSoundtrack() = default;

void OnboardingSoundtrack::startMusic(double volume)
{
    const auto target = float(volume * kMusicShare);
    m_musicWanted = true;
    m_musicStop.reset();
    // A start after fadeOutAndStop keeps the music: the stop it scheduled
    // would otherwise silence a tour whose toggle shows sound on.
    m_fullStop.reset();
    if (m_music) {
        if (!m_music->isPlaying())
            m_music->play();
        m_music->rampVolume(target, kResumeFadeIn);
        return;
    }
    if (m_musicRendering || !m_audio || !m_renders.music)
        return;
    m_musicRendering = true;
    renderOffThread(
        this, m_renders.music, [target](OnboardingSoundtrack* self, const QByteArray& wav) { self->musicRendered(wav, target); });
}

void OnboardingSoundtrack::musicRendered(const QByteArray& wav, float target)
{
    m_musicRendering = false;
    m_music = m_audio->makePlayer(wav);
    if (!m_music)
        return;
    m_music->setLooping(true);
    m_music->setVolume(0);
    if (m_musicWanted) {
        m_music->play();
        m_music->rampVolume(target, kRenderedFadeIn);
    }
}

void OnboardingSoundtrack::stopMusic(double fadeSeconds)
{
    m_musicWanted = false;
    if (!m_music || !m_music->isPlaying())
        return;
    m_music->rampVolume(0, fadeSeconds);
    m_musicStop = m_wakes->after(seconds(fadeSeconds + 0.1), [self = QPointer(this)] {
        if (self && !self->m_musicWanted && self->m_music)
            self->m_music->pause();
    });
}

void OnboardingSoundtrack::fadeOutAndStop()
{
    m_musicWanted = false;
    if (m_music)
        m_music->rampVolume(0, kFadeOut);
    m_fullStop = m_wakes->after(kFullStopDelay, [self = QPointer(this)] {
        if (!self)
            return;
        if (self->m_music)
            self->m_music->stop();
        for (auto& player : self->m_effectPlayers)
            player->stop();
        self->m_effectPlayers.clear();
    });
}

void OnboardingSoundtrack::play(Effect effect, double volume)
{
    if (volume <= 0 || !m_audio)
        return;
    if (auto cached = m_renderedEffects.find(effect); cached != m_renderedEffects.end()) {
        effectReady(cached->second, volume);
        return;
    }
    if (!m_renders.effect)
        return;
    auto render = [render = m_renders.effect, effect] { return render(effect); };
    renderOffThread(this, render, [effect, volume](OnboardingSoundtrack* self, const QByteArray& wav) {
        self->m_renderedEffects[effect] = wav;
        self->effectReady(wav, volume);
    });
}

void OnboardingSoundtrack::effectReady(const QByteArray& wav, double volume)
{
    auto player = m_audio->makePlayer(wav);
    if (!player)
        return;
    player->setVolume(float(volume));
    std::erase_if(m_effectPlayers, [](const auto& sounding) { return !sounding->isPlaying(); });
    player->play();
    m_effectPlayers.push_back(std::move(player));
    emit effectStarted();
}

} // namespace vantle

#include "moc_OnboardingSoundtrack.cpp"
