#pragma once

#include "FeatureUI/Focus/FocusTimer.h"
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace vantle {

class UserDefaults;

// The focus tab's dial half: the length last set on the dial, kept under
// "focus.timerMinutes" (shared with the focus page), handed to the timer
// each time the tab appears while the timer is idle or finished; a running
// or paused timer is left alone. The tab never corrects a stored length the
// timer would clamp.
class NotchFocusTab : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(vantle::FocusTimer* timer READ timer WRITE setTimer NOTIFY timerChanged FINAL)
    Q_PROPERTY(int timerMinutes READ timerMinutes WRITE setTimerMinutes NOTIFY timerMinutesChanged FINAL)
    // The chosen music source's raw value under "focus.musicSource" (shared
    // with the focus page); empty for none.
    Q_PROPERTY(QString musicSource READ musicSource WRITE setMusicSource NOTIFY musicSourceChanged FINAL)

public:
    explicit NotchFocusTab(QObject* parent = nullptr);

    [[nodiscard]] FocusTimer* timer() const { return m_timer; }
    void setTimer(FocusTimer* timer);
    [[nodiscard]] int timerMinutes() const;
    // What the dial wrote through its binding.
    void setTimerMinutes(int minutes);
    [[nodiscard]] QString musicSource() const;
    void setMusicSource(const QString& source);
    // The preferences to use (the standard ones by default).
    void setDefaults(UserDefaults* defaults);

    // Called each time the tab comes on screen.
    Q_INVOKABLE void appear();
    Q_INVOKABLE static bool showsControls(double height, double spacing);

signals:
    void timerChanged();
    void timerMinutesChanged();
    void musicSourceChanged();

private:
    [[nodiscard]] UserDefaults& defaults() const;

    QPointer<FocusTimer> m_timer;
    UserDefaults* m_defaults = nullptr;
};

} // namespace vantle
