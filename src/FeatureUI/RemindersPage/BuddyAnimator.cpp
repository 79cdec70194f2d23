/*
 * Runs two independent timed sequences on one timeline. setRunning() starts a blink loop in which
 * each timer schedules the next, while celebrate() advances the cheer and, if allowed, starts a
 * bounce and a confetti burst that end on their own timers. m_bursts is the source for the row
 * model, and publishBursts() copies it there after each change.
 */
#include "FeatureUI/RemindersPage/BuddyAnimator.h"

#include <QQmlEngine>
#include <QRandomGenerator>
#include <QUuid>
#include <QVariantMap>

#include <algorithm>
#include <array>
#include <numbers>

namespace vantle {
namespace {

double systemUniform(double low, double high)
{
    // generateDouble() gives [0, 1): the top end is never drawn, which nothing on screen can tell.
    return low + (high - low) * QRandomGenerator::global()->generateDouble();
}

QString freshID()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

BuddyAnimator::BuddyAnimator(QObject* parent)
    : BuddyAnimator(FocusTimeline::system(), systemUniform, parent)
{ }

BuddyAnimator::BuddyAnimator(std::shared_ptr<FocusTimeline> timeline, Uniform random, QObject* parent)
    : QObject(parent)
    , m_timeline(std::move(timeline))
    , m_random(std::move(random))
    , m_burstRows(std::make_unique<KeyedListModel>(QStringList { QStringLiteral("pieces") }))
{
    // The model has no QObject parent and belongs to m_burstRows; this keeps the QML engine from
    // taking it over and deleting it too.
    QQmlEngine::setObjectOwnership(m_burstRows.get(), QQmlEngine::CppOwnership);
}

BuddyAnimator::~BuddyAnimator() = default;

const QStringList& BuddyAnimator::cheers()
{
    static const QStringList texts { QStringLiteral("Hi there!"), QStringLiteral("Wheee!"), QStringLiteral("Nothing to do. Nap time?"),
        QStringLiteral("You're on top of it!"), QString::fromUtf8("High five! \u270B"),
        QString::fromUtf8("Clear skies ahead \u2600\uFE0F") };
    return texts;
}

void BuddyAnimator::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    if (running) {
        scheduleBlink();
    } else {
        // Gone from the screen: no more blinks, and never with the eyes shut.
        m_blinkTimer.reset();
        setBlinking(false);
    }
    emit runningChanged();
}

void BuddyAnimator::setMicroAnimations(bool on)
{
    if (on == m_microAnimations)
        return;
    m_microAnimations = on;
    emit microAnimationsChanged();
}

void BuddyAnimator::setHue(const QString& hue)
{
    if (hue == m_hue)
        return;
    // Pieces copy the hue when they are made, so a change colours later bursts and leaves those on
    // screen as they are.
    m_hue = hue;
    emit hueChanged();
}

void BuddyAnimator::scheduleBlink()
{
    // Seconds to whole milliseconds: 2.5 to 4.5 becomes 2500 to 4500. The clamp holds an injected
    // random source to these bounds too.
    const auto wait = qint64(std::clamp(m_random(blinkWaitLow, blinkWaitHigh), blinkWaitLow, blinkWaitHigh) * 1000);
    // One member holds both the wait and the closed phase, so resetting it stops the loop in
    // either.
    m_blinkTimer = m_timeline->schedule(m_timeline->now() + wait, [this] {
        setBlinking(true);
        m_blinkTimer = m_timeline->schedule(m_timeline->now() + blinkClosedMs, [this] {
            setBlinking(false);
            scheduleBlink();
        });
    });
}

void BuddyAnimator::setBlinking(bool blinking)
{
    if (blinking == m_blinking)
        return;
    m_blinking = blinking;
    emit blinkingChanged();
}

void BuddyAnimator::setBounce(bool bounce)
{
    if (bounce == m_bounce)
        return;
    m_bounce = bounce;
    emit bounceChanged();
}

void BuddyAnimator::celebrate()
{
    m_cheerIndex = (m_cheerIndex + 1) % int(cheers().size());
    emit cheerChanged();
    if (!m_microAnimations)
        return;

    // A click during a bounce starts the next at once: its return waits from this click.
    setBounce(true);
    // Replacing the timer drops the earlier return: clicks at 0 and 100 ms end the bounce once, at
    // 320 ms.
    m_bounceTimer = m_timeline->schedule(m_timeline->now() + bounceReturnMs, [this] { setBounce(false); });

    const std::array<QString, 6> colours { m_hue, QStringLiteral("yellow"), QStringLiteral("pink"), QStringLiteral("blue"),
        QStringLiteral("green"), QStringLiteral("orange") };
    Burst burst { freshID(), {} };
    burst.pieces.reserve(piecesPerBurst);
    for (int i = 0; i < piecesPerBurst; ++i) {
        Piece piece;
        // Fourteen pieces over six colours give the first two entries three pieces each and the
        // others two. A hue that is also in the fixed part, like the default green, gets both
        // shares: 3 + 2 = 5.
        piece.hue = colours.at(std::size_t(i) % colours.size());
        // An even fan with jitter: the step is 2 * pi / 14, about 0.45 radians, and 0.2 is under
        // half of it, so neighbouring pieces keep their order.
        piece.angle = double(i) / piecesPerBurst * 2 * std::numbers::pi + m_random(-0.2, 0.2);
        piece.distance = m_random(70, 115);
        piece.spin = m_random(-240, 240);
        piece.isCircle = i % 3 == 0;
        burst.pieces.append(piece);
    }
    // Taken before the burst is moved into the list below.
    const QString id = burst.id;
    m_bursts.append(std::move(burst));
    publishBursts();

    // Each burst expires by its own id, so overlapping ones do not cut each other short: those
    // from clicks at 0 and 300 ms go at 900 and 1200 ms.
    m_removals.emplace_back(id, m_timeline->schedule(m_timeline->now() + burstLifetimeMs, [this, id] {
        const auto gone = std::remove_if(m_bursts.begin(), m_bursts.end(), [&](const Burst& b) { return b.id == id; });
        if (gone != m_bursts.end()) {
            m_bursts.erase(gone, m_bursts.end());
            publishBursts();
        }
        std::erase_if(m_removals, [&](const auto& removal) { return removal.first == id; });
    }));
}

void BuddyAnimator::publishBursts()
{
    QList<KeyedListModel::Row> rows;
    rows.reserve(m_bursts.size());
    for (const Burst& burst : std::as_const(m_bursts)) {
        QVariantList pieces;
        pieces.reserve(burst.pieces.size());
        for (const Piece& piece : burst.pieces) {
            pieces.append(QVariantMap { { QStringLiteral("hue"), piece.hue }, { QStringLiteral("angle"), piece.angle },
                { QStringLiteral("distance"), piece.distance }, { QStringLiteral("spin"), piece.spin },
                { QStringLiteral("isCircle"), piece.isCircle } });
        }
        rows.append({ burst.id, { { QStringLiteral("pieces"), pieces } } });
    }
    m_burstRows->setRows(std::move(rows));
}

} // namespace vantle

#include "moc_BuddyAnimator.cpp"
