#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vantle {

// Decides how the dial's running arc and hand move: once armed they run
// linearly from `startFraction` to twelve o'clock over `segmentDuration`
// seconds in one animation, and later refreshes leave that animation alone
// unless the lap generation, the running flag, reduced motion or the
// geometry changed. Paused, stopped or with reduced motion the display is
// still at `startFraction`. The view sets the style's properties; one apply
// follows all changes of the same turn of the event loop.
//
// What the view draws of a run-down, `shownFraction`, moves in steps of one
// device pixel of the ring, not every frame: an hour's run-down moves the
// arc's end by well under a pixel a second, so a frame per step (or per
// changed readout) is all the motion that shows. A dial that refreshes each
// second catches up on those refreshes, in the frame the readout draws
// anyway; only a ring so large that it moves more than a pixel a second
// steps on a timer of its own between them.
class FocusDialProgress : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(double diameter MEMBER m_diameter WRITE setDiameter NOTIFY styleChanged FINAL)
    Q_PROPERTY(double ringInset MEMBER m_ringInset WRITE setRingInset NOTIFY styleChanged FINAL)
    Q_PROPERTY(double trackWidth MEMBER m_trackWidth WRITE setTrackWidth NOTIFY styleChanged FINAL)
    Q_PROPERTY(double knobDiameter MEMBER m_knobDiameter WRITE setKnobDiameter NOTIFY styleChanged FINAL)
    Q_PROPERTY(double knobBorderWidth MEMBER m_knobBorderWidth WRITE setKnobBorderWidth NOTIFY styleChanged FINAL)
    Q_PROPERTY(QColor accentColor MEMBER m_accentColor WRITE setAccentColor NOTIFY styleChanged FINAL)
    Q_PROPERTY(QColor knobFillColor MEMBER m_knobFillColor WRITE setKnobFillColor NOTIFY styleChanged FINAL)
    Q_PROPERTY(bool isRunning MEMBER m_isRunning WRITE setIsRunning NOTIFY styleChanged FINAL)
    Q_PROPERTY(double startFraction MEMBER m_startFraction WRITE setStartFraction NOTIFY styleChanged FINAL)
    Q_PROPERTY(double segmentDuration MEMBER m_segmentDuration WRITE setSegmentDuration NOTIFY styleChanged FINAL)
    Q_PROPERTY(int armID MEMBER m_armID WRITE setArmID NOTIFY styleChanged FINAL)
    Q_PROPERTY(bool reduceMotion MEMBER m_reduceMotion WRITE setReduceMotion NOTIFY styleChanged FINAL)

    // What the view draws.
    Q_PROPERTY(bool animating READ animating NOTIFY displayChanged FINAL)
    Q_PROPERTY(double stillFraction READ stillFraction NOTIFY displayChanged FINAL)
    Q_PROPERTY(double runFrom READ runFrom NOTIFY displayChanged FINAL)
    Q_PROPERTY(int runMilliseconds READ runMilliseconds NOTIFY displayChanged FINAL)
    Q_PROPERTY(int runGeneration READ runGeneration NOTIFY displayChanged FINAL)
    Q_PROPERTY(double shownFraction READ shownFraction NOTIFY shownFractionChanged FINAL)
    // Device pixels per point of the screen the dial is on.
    Q_PROPERTY(double pixelRatio READ pixelRatio WRITE setPixelRatio NOTIFY pixelRatioChanged FINAL)

public:
    struct Style {
        double diameter = 0;
        double ringInset = 0;
        double trackWidth = 0;
        double knobDiameter = 0;
        double knobBorderWidth = 0;
        QColor accentColor;
        QColor knobFillColor;
        bool isRunning = false;
        double startFraction = 0;
        double segmentDuration = 0;
        int armID = 0;
        bool reduceMotion = false;
        friend bool operator==(const Style&, const Style&) = default;
    };

    explicit FocusDialProgress(QObject* parent = nullptr);

    // Applies a style at once (the view's setters end up here).
    void apply(const Style& style);

    [[nodiscard]] bool animating() const { return m_animating; }
    [[nodiscard]] double stillFraction() const { return m_stillFraction; }
    [[nodiscard]] double runFrom() const { return m_runFrom; }
    [[nodiscard]] int runMilliseconds() const { return m_runMilliseconds; }
    [[nodiscard]] int runGeneration() const { return m_runGeneration; }
    [[nodiscard]] double shownFraction() const { return m_shownFraction; }
    [[nodiscard]] double pixelRatio() const { return m_pixelRatio; }
    void setPixelRatio(double value);
    // The fraction of a turn that is one device pixel along the ring.
    [[nodiscard]] double pixelFraction() const;
    // Milliseconds until the run-down steps on its own (-1: it waits for the next apply or is still).
    [[nodiscard]] int nextStepIn() const { return m_stepTimer.isActive() ? m_stepTimer.remainingTime() : -1; }
    // The run-down's clock, for tests: milliseconds since it was armed.
    void setElapsedForTesting(std::optional<qint64> milliseconds) { m_elapsedForTesting = milliseconds; }
    // How often the geometry and the colours were redone.
    [[nodiscard]] int positionings() const { return m_positionings; }
    [[nodiscard]] int colorings() const { return m_colorings; }

    void setDiameter(double value);
    void setRingInset(double value);
    void setTrackWidth(double value);
    void setKnobDiameter(double value);
    void setKnobBorderWidth(double value);
    void setAccentColor(const QColor& value);
    void setKnobFillColor(const QColor& value);
    void setIsRunning(bool value);
    void setStartFraction(double value);
    void setSegmentDuration(double value);
    void setArmID(int value);
    void setReduceMotion(bool value);

signals:
    void styleChanged();
    void displayChanged();
    // The geometry or colours changed: the view redraws its ring and knob.
    void positioned();
    void colored();
    void shownFractionChanged();
    void pixelRatioChanged();

private:
    void setShown(double fraction);
    // Moves the shown fraction to the run-down's value when that is a pixel or more away, and arms the step timer.
    void follow();
    [[nodiscard]] double runningFraction() const;
    template<class T> void setField(T& field, const T& value);
    void applyPending();
    [[nodiscard]] Style pendingStyle() const;

    double m_diameter = 0;
    double m_ringInset = 0;
    double m_trackWidth = 0;
    double m_knobDiameter = 0;
    double m_knobBorderWidth = 0;
    QColor m_accentColor;
    QColor m_knobFillColor;
    bool m_isRunning = false;
    double m_startFraction = 0;
    double m_segmentDuration = 0;
    int m_armID = 0;
    bool m_reduceMotion = false;
    bool m_applyQueued = false;

    std::optional<Style> m_last;
    bool m_animating = false;
    double m_stillFraction = 0;
    double m_runFrom = 0;
    int m_runMilliseconds = 0;
    int m_runGeneration = 0;
    int m_positionings = 0;
    int m_colorings = 0;

    double m_shownFraction = 0;
    double m_pixelRatio = 1;
    QElapsedTimer m_runClock;
    QTimer m_stepTimer;
    std::optional<qint64> m_elapsedForTesting;
};

} // namespace vantle
