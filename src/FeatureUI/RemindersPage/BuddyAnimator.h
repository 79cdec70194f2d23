#pragma once

#include "FeatureUI/Design/FocusTimeline.h"
#include "FeatureUI/Design/KeyedListModel.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vantle {

// What moves the reminders buddy of the empty page: it blinks now and then
// while it is on screen, and a click cycles its cheer and, with
// micro-animations on, bounces it and throws a burst of confetti that is
// dropped 0.9 s later. The view draws the poses and animates between them;
// the times and the random draws are here, on an injected timeline and
// random source. Main thread only.
class BuddyAnimator : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // The buddy is on screen: the blink loop runs. Stopping reopens the eyes.
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged FINAL)
    // The theme's micro-animations: off, a click only changes the cheer.
    Q_PROPERTY(bool microAnimations READ microAnimations WRITE setMicroAnimations NOTIFY microAnimationsChanged FINAL)
    // The palette hue of the buddy: the first colour of every burst.
    Q_PROPERTY(QString hue READ hue WRITE setHue NOTIFY hueChanged FINAL)
    Q_PROPERTY(bool isBlinking READ isBlinking NOTIFY blinkingChanged FINAL)
    Q_PROPERTY(bool bounce READ bounce NOTIFY bounceChanged FINAL)
    Q_PROPERTY(int cheerIndex READ cheerIndex NOTIFY cheerChanged FINAL)
    Q_PROPERTY(QString cheer READ cheer NOTIFY cheerChanged FINAL)
    // The bursts on screen, oldest first, keyed by id: a burst's view lives
    // from its click to its removal. Role "pieces": [{ hue, angle (radians),
    // distance, spin (degrees), isCircle }].
    Q_PROPERTY(vantle::KeyedListModel* burstRows READ burstRows CONSTANT FINAL)

public:
    // A value drawn uniformly from [low, high].
    using Uniform = std::function<double(double low, double high)>;

    struct Piece {
        QString hue;
        double angle = 0;
        double distance = 0;
        double spin = 0;
        bool isCircle = false;
    };
    struct Burst {
        QString id;
        QList<Piece> pieces;
    };

    static constexpr int piecesPerBurst = 14;
    static constexpr qint64 burstLifetimeMs = 900;
    static constexpr qint64 bounceReturnMs = 220;
    static constexpr qint64 blinkClosedMs = 140;
    static constexpr double blinkWaitLow = 2.5;
    static constexpr double blinkWaitHigh = 4.5;

    // On the system's monotonic timeline and random source.
    explicit BuddyAnimator(QObject* parent = nullptr);
    BuddyAnimator(std::shared_ptr<FocusTimeline> timeline, Uniform random, QObject* parent = nullptr);
    ~BuddyAnimator() override;

    // The six cheers, "Hi there!" first.
    [[nodiscard]] static const QStringList& cheers();

    [[nodiscard]] bool running() const { return m_running; }
    void setRunning(bool running);
    [[nodiscard]] bool microAnimations() const { return m_microAnimations; }
    void setMicroAnimations(bool on);
    [[nodiscard]] QString hue() const { return m_hue; }
    void setHue(const QString& hue);
    [[nodiscard]] bool isBlinking() const { return m_blinking; }
    [[nodiscard]] bool bounce() const { return m_bounce; }
    [[nodiscard]] int cheerIndex() const { return m_cheerIndex; }
    [[nodiscard]] QString cheer() const { return cheers().at(m_cheerIndex); }
    [[nodiscard]] const QList<Burst>& bursts() const { return m_bursts; }
    [[nodiscard]] KeyedListModel* burstRows() const { return m_burstRows.get(); }

    // A click on the buddy or its accessible press.
    Q_INVOKABLE void celebrate();

signals:
    void runningChanged();
    void microAnimationsChanged();
    void hueChanged();
    void blinkingChanged();
    void bounceChanged();
    void cheerChanged();

private:
    void scheduleBlink();
    void setBlinking(bool blinking);
    void setBounce(bool bounce);
    void publishBursts();

    std::shared_ptr<FocusTimeline> m_timeline;
    Uniform m_random;
    bool m_running = false;
    bool m_microAnimations = true;
    QString m_hue = QStringLiteral("green");
    bool m_blinking = false;
    bool m_bounce = false;
    int m_cheerIndex = 0;
    QList<Burst> m_bursts;
    std::unique_ptr<KeyedListModel> m_burstRows;
    std::unique_ptr<FocusTimeline::Timer> m_blinkTimer;
    std::unique_ptr<FocusTimeline::Timer> m_bounceTimer;
    // One removal per burst, each on its own schedule.
    std::vector<std::pair<QString, std::unique_ptr<FocusTimeline::Timer>>> m_removals;
};

} // namespace vantle
