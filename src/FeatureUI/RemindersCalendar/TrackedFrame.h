#pragma once

#include "FeatureUI/RemindersCalendar/ReminderDragTracker.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vantle {

// Keeps one item registered with a calendar's drag tracker under its kind,
// day and id while `active`: registered once the declaration is complete,
// moved to the new key when one of them changes, given up when it goes.
// A month makes hundreds of chips and cells; this is what their own
// handlers and script did per item, without either.
class TrackedFrame : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

    Q_PROPERTY(vantle::ReminderDragTracker* tracker READ tracker WRITE setTracker NOTIFY trackerChanged FINAL)
    Q_PROPERTY(vantle::ReminderDragTracker::Kind kind READ kind WRITE setKind NOTIFY kindChanged FINAL)
    // An ISO date ("2026-03-04"); empty for the kinds without a day.
    Q_PROPERTY(QString day READ day WRITE setDay NOTIFY dayChanged FINAL)
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY keyChanged FINAL)
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged FINAL)
    // A scrolling viewport the frame is cut to, if any.
    Q_PROPERTY(QQuickItem* clip READ clip WRITE setClip NOTIFY clipChanged FINAL)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged FINAL)

public:
    explicit TrackedFrame(QObject* parent = nullptr);
    ~TrackedFrame() override;

    [[nodiscard]] ReminderDragTracker* tracker() const { return m_tracker; }
    void setTracker(ReminderDragTracker* tracker);
    [[nodiscard]] ReminderDragTracker::Kind kind() const { return m_kind; }
    void setKind(ReminderDragTracker::Kind kind);
    [[nodiscard]] QString day() const { return m_day; }
    void setDay(const QString& day);
    [[nodiscard]] QString key() const { return m_key; }
    void setKey(const QString& key);
    [[nodiscard]] QQuickItem* item() const { return m_item; }
    void setItem(QQuickItem* item);
    [[nodiscard]] QQuickItem* clip() const { return m_clip; }
    void setClip(QQuickItem* clip);
    [[nodiscard]] bool active() const { return m_active; }
    void setActive(bool active);

    void classBegin() override { }
    void componentComplete() override;

signals:
    void trackerChanged();
    void kindChanged();
    void dayChanged();
    void keyChanged();
    void itemChanged();
    void clipChanged();
    void activeChanged();

private:
    // Stores a changed value, registers anew and says so.
    template<class T, class Value, class Signal> void assign(T& member, const Value& value, Signal changed);
    // Gives up the registered key, then registers the current one if there is one.
    void update();
    void release();

    QPointer<ReminderDragTracker> m_tracker;
    ReminderDragTracker::Kind m_kind = ReminderDragTracker::Kind::Day;
    QString m_day;
    QString m_key;
    QPointer<QQuickItem> m_item;
    QPointer<QQuickItem> m_clip;
    bool m_active = true;
    bool m_complete = false;

    // What is registered now.
    struct Registered {
        QPointer<ReminderDragTracker> tracker;
        ReminderDragTracker::Kind kind;
        QString day;
        QString key;
        QQuickItem* item;
    };
    std::optional<Registered> m_registered;
};

} // namespace vantle
