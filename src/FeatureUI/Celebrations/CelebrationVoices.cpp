/*
 * Starts, bounds and stops a style's cues through one engine pointer shared by the whole process.
 * The pointer clears itself when the engine is destroyed, so play() and stopAll() test it on each
 * call and stay silent without one. Voice ids join at the back and leave from the front when a
 * bound is reached.
 */
#include "FeatureUI/Celebrations/CelebrationVoices.h"

#include "Platform/Audio/SoundEngine.h"

#include <QCoreApplication>
#include <QPointer>

namespace vantle {

namespace {

QPointer<SoundEngine>& sharedEngine()
{
    static QPointer<SoundEngine> engine;
    return engine;
}

} // namespace

void CelebrationVoices::setEngine(SoundEngine* engine)
{
    sharedEngine() = engine;
}

SoundEngine* CelebrationVoices::engine()
{
    return sharedEngine();
}

QObject* CelebrationVoices::renderContext()
{
    static QPointer<QObject> context;
    if (!context)
        context = new QObject(QCoreApplication::instance());
    return context;
}

quint64 CelebrationVoices::play(const QByteArray& wav, double volume)
{
    SoundEngine* engine = sharedEngine();
    if (!engine)
        return 0;
    const quint64 voice = engine->play(wav, volume);
    if (voice == 0)
        return 0; // the pool stays as it was
    // Without a bound of its own the pool holds only what still sounds.
    if (m_capacity == 0)
        std::erase_if(m_voices, [engine](quint64 v) { return !engine->isPlaying(v); });
    // With a capacity of 2, a third voice starts first, then the oldest is stopped and dropped.
    if (m_capacity > 0 && m_voices.size() >= m_capacity) {
        engine->stop(m_voices.front());
        m_voices.pop_front();
    }
    m_voices.push_back(voice);
    return voice;
}

void CelebrationVoices::stopAll()
{
    if (SoundEngine* engine = sharedEngine())
        for (const quint64 voice : m_voices)
            engine->stop(voice);
    m_voices.clear();
}

} // namespace vantle
