#pragma once

#include <QEasingCurve>
#include <QJSValue>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QQmlEngine;
class QJSEngine;

namespace vantle {

// Animates only the changes made inside one call, as views expect from an
// explicit animation: Transaction.animate(Theme.motion.quick, () => state = x).
// A Behavior opts in with `enabled: Transaction.active` and takes its
// duration and easing from here, so the same property set from anywhere
// else jumps. The last duration and easing stay readable after the call, so
// an animation started inside keeps its values while it runs.
//
// QML and C++ share one instance: a model's animate() must reach the views'
// Behaviors. The constructor takes no default so that QML builds the
// singleton through create() and never a second object of its own.
class Transaction : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool active READ active NOTIFY activeChanged FINAL)
    Q_PROPERTY(int duration READ duration NOTIFY animationChanged FINAL)
    Q_PROPERTY(QEasingCurve easing READ easing NOTIFY animationChanged FINAL)

public:
    explicit Transaction(QObject* parent);
    [[nodiscard]] static Transaction* instance();
    static Transaction* create(QQmlEngine*, QJSEngine*);

    [[nodiscard]] bool active() const { return m_depth > 0; }
    [[nodiscard]] int duration() const { return m_duration; }
    [[nodiscard]] QEasingCurve easing() const { return m_easing; }

    Q_INVOKABLE void animate(const QVariant& animation, const QJSValue& changes);
    void animate(const QVariant& animation, const std::function<void()>& changes);
    // An item made by a change inside animate() fades in with its motion;
    // made outside one, it just shows. For items made by the hundred, which
    // would otherwise each hold an animation only for this.
    Q_INVOKABLE void fadeIn(QObject* item) const;

signals:
    void activeChanged();
    void animationChanged();

private:
    void setAnimation(int duration, const QEasingCurve& easing);

    int m_depth = 0;
    int m_duration = 0;
    QEasingCurve m_easing;
};

} // namespace vantle
