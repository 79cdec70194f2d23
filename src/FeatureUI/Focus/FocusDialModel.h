#pragma once

#include "FeatureUI/Focus/FocusTimer.h"

#include <QDateTime>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vantle {

// The focus timer dial's rules: what the face shows for the timer's state at
// each refresh date, and what a drag, typed length, preset, play, reset or
// accessibility adjustment does. Lengths are whole minutes within 5…180; a
// length equal to the current one is never written. One full turn is 60
// minutes; angles count clockwise from twelve o'clock. `minutes` mirrors the
// stored length: the view binds it and stores what `minutesChosen` reports.
class FocusDialModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(vantle::FocusTimer* timer READ timer WRITE setTimer NOTIFY timerChanged FINAL)
    Q_PROPERTY(int minutes READ minutes WRITE setMinutes NOTIFY minutesChanged FINAL)
    Q_PROPERTY(double diameter READ diameter WRITE setDiameter NOTIFY diameterChanged FINAL)
    Q_PROPERTY(QDateTime date READ date WRITE setDate NOTIFY dateChanged FINAL)

    Q_PROPERTY(int phase READ phase NOTIFY displayChanged FINAL)
    Q_PROPERTY(double remaining READ remaining NOTIFY displayChanged FINAL)
    Q_PROPERTY(double displaySeconds READ displaySeconds NOTIFY displayChanged FINAL)
    Q_PROPERTY(QString countdownText READ countdownText NOTIFY displayChanged FINAL)
    Q_PROPERTY(double fraction READ fraction NOTIFY displayChanged FINAL)
    Q_PROPERTY(int laps READ laps NOTIFY displayChanged FINAL)
    Q_PROPERTY(QString lapBadge READ lapBadge NOTIFY displayChanged FINAL)
    Q_PROPERTY(QString caption READ caption NOTIFY displayChanged FINAL)
    Q_PROPERTY(bool finishedAccent READ finishedAccent NOTIFY displayChanged FINAL)
    Q_PROPERTY(bool canAdjust READ canAdjust NOTIFY displayChanged FINAL)
    Q_PROPERTY(bool canType READ canType NOTIFY displayChanged FINAL)
    Q_PROPERTY(double progressOpacity READ progressOpacity NOTIFY displayChanged FINAL)
    Q_PROPERTY(QString accessibleLabel READ accessibleLabel NOTIFY displayChanged FINAL)
    Q_PROPERTY(QString playSymbol READ playSymbol NOTIFY displayChanged FINAL)
    Q_PROPERTY(QString playLabel READ playLabel NOTIFY displayChanged FINAL)
    Q_PROPERTY(double startFraction READ startFraction NOTIFY displayChanged FINAL)
    Q_PROPERTY(double segmentDuration READ segmentDuration NOTIFY displayChanged FINAL)
    Q_PROPERTY(bool presetsShown READ presetsShown NOTIFY displayChanged FINAL)
    Q_PROPERTY(bool resetInRow READ resetInRow NOTIFY displayChanged FINAL)
    Q_PROPERTY(bool resetOverRow READ resetOverRow NOTIFY displayChanged FINAL)
    Q_PROPERTY(int lapArmTick READ lapArmTick NOTIFY lapArmTickChanged FINAL)

    Q_PROPERTY(bool showsCaption READ showsCaption NOTIFY diameterChanged FINAL)
    Q_PROPERTY(int captionFont READ captionFont NOTIFY diameterChanged FINAL)
    Q_PROPERTY(int playTopSpace READ playTopSpace NOTIFY diameterChanged FINAL)
    Q_PROPERTY(double playSize READ playSize NOTIFY diameterChanged FINAL)
    Q_PROPERTY(double readoutFontSize READ readoutFontSize NOTIFY diameterChanged FINAL)

    Q_PROPERTY(QList<int> presetMinutes READ presets CONSTANT FINAL)
    Q_PROPERTY(bool isDragging READ isDragging NOTIFY interactionChanged FINAL)
    Q_PROPERTY(bool isEditing READ isEditing NOTIFY interactionChanged FINAL)
    Q_PROPERTY(QString editText READ editText WRITE setEditText NOTIFY interactionChanged FINAL)

public:
    // Caption fonts by diameter: the theme's caption, callout, body and title.
    enum CaptionFont { CaptionFontCaption, CaptionFontCallout, CaptionFontBody, CaptionFontTitle };
    Q_ENUM(CaptionFont)

    static constexpr int kMinMinutes = 5;
    static constexpr int kMaxMinutes = 180;

    explicit FocusDialModel(QObject* parent = nullptr);

    [[nodiscard]] FocusTimer* timer() const { return m_timer; }
    void setTimer(FocusTimer* timer);
    [[nodiscard]] int minutes() const { return m_minutes; }
    void setMinutes(int minutes);
    [[nodiscard]] double diameter() const { return m_diameter; }
    void setDiameter(double diameter);
    [[nodiscard]] QDateTime date() const { return m_date; }
    void setDate(const QDateTime& date);

    [[nodiscard]] int phase() const;
    [[nodiscard]] double remaining() const;
    [[nodiscard]] double displaySeconds() const;
    [[nodiscard]] QString countdownText() const { return format(displaySeconds()); }
    [[nodiscard]] double fraction() const;
    [[nodiscard]] int laps() const;
    [[nodiscard]] QString lapBadge() const;
    [[nodiscard]] QString caption() const;
    [[nodiscard]] bool finishedAccent() const;
    [[nodiscard]] bool canAdjust() const;
    [[nodiscard]] bool canType() const;
    [[nodiscard]] double progressOpacity() const;
    [[nodiscard]] QString accessibleLabel() const;
    [[nodiscard]] QString playSymbol() const;
    [[nodiscard]] QString playLabel() const;
    [[nodiscard]] double startFraction() const;
    [[nodiscard]] double segmentDuration() const;
    [[nodiscard]] bool presetsShown() const;
    [[nodiscard]] bool resetInRow() const;
    [[nodiscard]] bool resetOverRow() const;
    [[nodiscard]] int lapArmTick() const { return m_lapArmTick; }

    [[nodiscard]] bool showsCaption() const { return m_diameter >= 150; }
    [[nodiscard]] int captionFont() const;
    [[nodiscard]] int playTopSpace() const { return m_diameter >= 220 ? 2 : 1; }
    [[nodiscard]] double playSize() const { return std::max(0.14 * m_diameter, 32.0); }
    [[nodiscard]] double readoutFontSize() const { return std::max(0.19 * m_diameter, 28.0); }

    [[nodiscard]] bool isDragging() const { return m_isDragging; }
    [[nodiscard]] bool isEditing() const { return m_isEditing; }
    [[nodiscard]] QString editText() const { return m_editText; }
    void setEditText(const QString& text);

    // The drag on the face, in its local coordinates (d × d, origin top left):
    // a move counts once it is 2 points from the press.
    Q_INVOKABLE void press(double x, double y);
    Q_INVOKABLE void move(double x, double y);
    Q_INVOKABLE void release();

    Q_INVOKABLE void beginEdit();
    Q_INVOKABLE void commitEdit();
    Q_INVOKABLE void cancelEdit();
    Q_INVOKABLE void choosePreset(int minutes);
    Q_INVOKABLE void play();
    Q_INVOKABLE void resetTimer();
    Q_INVOKABLE void increment();
    Q_INVOKABLE void decrement();
    // Seconds until the lap task raises `lapArmTick` (0: not while not running).
    [[nodiscard]] double lapDelaySeconds() const;
    // Raises `lapArmTick` (what the lap task does at each hour boundary) and waits for the next one.
    void crossLap();

    // The countdown text: "mm:ss" below an hour, "h:mm:ss" from an hour on.
    Q_INVOKABLE [[nodiscard]] static QString format(double seconds);
    // A typed length: "25", "+25", "-5", "1:30"; none for anything else or a
    // value beyond 64 bits.
    [[nodiscard]] static std::optional<qint64> parseMinutes(const QString& text);
    // The dial's diameter in an offered space: never below 180 with the controls, 100 without.
    Q_INVOKABLE [[nodiscard]] static double diameterFor(double width, double height, bool showsControls);
    Q_INVOKABLE [[nodiscard]] static QList<int> presets();

signals:
    void timerChanged();
    void minutesChanged();
    void diameterChanged();
    void dateChanged();
    void displayChanged();
    void interactionChanged();
    void lapArmTickChanged();
    // The user chose a length (the view stores it).
    void minutesChosen(int minutes);
    // A drag entered another five-minute step (a detent; nothing to feel here).
    void detent();

private:
    void choose(qint64 value, bool detents);
    void timerStateChanged();
    void armLapTask();
    [[nodiscard]] bool isIdle() const;
    [[nodiscard]] bool isRunning() const;
    [[nodiscard]] bool isPaused() const;
    [[nodiscard]] bool isFinished() const;

    QPointer<FocusTimer> m_timer;
    QMetaObject::Connection m_stateConnection;
    int m_minutes = 25;
    double m_diameter = 180;
    QDateTime m_date;
    bool m_isDragging = false;
    std::optional<double> m_dragAccumulatedDegrees;
    std::optional<int> m_lastDetentStep;
    std::optional<QPointF> m_pressPoint;
    bool m_dragStarted = false;
    bool m_isEditing = false;
    QString m_editText;
    int m_lapArmTick = 0;
    QTimer m_lapTimer;
};

} // namespace vantle
