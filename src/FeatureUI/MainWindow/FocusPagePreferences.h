#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vantle {

class UserDefaults;

// The stored preferences the focus page shows and changes: the chosen
// length, whether the tasks card shows, whether the window is pinned. Read
// live; a write stores only a changed value (lengths clamped to 5…180).
class FocusPagePreferences : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(int timerMinutes READ timerMinutes WRITE setTimerMinutes NOTIFY timerMinutesChanged FINAL)
    Q_PROPERTY(bool showsTasks READ showsTasks WRITE setShowsTasks NOTIFY showsTasksChanged FINAL)
    Q_PROPERTY(bool isPinned READ isPinned WRITE setPinned NOTIFY isPinnedChanged FINAL)
    Q_PROPERTY(QString musicSource READ musicSource WRITE setMusicSource NOTIFY musicSourceChanged FINAL)

public:
    explicit FocusPagePreferences(QObject* parent = nullptr);
    explicit FocusPagePreferences(UserDefaults& defaults, QObject* parent = nullptr);

    [[nodiscard]] int timerMinutes() const;
    void setTimerMinutes(int minutes);
    [[nodiscard]] bool showsTasks() const;
    void setShowsTasks(bool shows);
    [[nodiscard]] bool isPinned() const;
    void setPinned(bool pinned);
    // The music card's source ("" for none chosen yet).
    [[nodiscard]] QString musicSource() const;
    void setMusicSource(const QString& source);

signals:
    void timerMinutesChanged();
    void showsTasksChanged();
    void isPinnedChanged();
    void musicSourceChanged();

private:
    void preferenceChanged(const QString& key);

    UserDefaults& m_defaults;
};

} // namespace vantle
