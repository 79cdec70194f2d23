/*
 * Runs a change callback while a motion's duration and easing are published on one shared object.
 * The script overload wraps its function and passes it to the C++ one, which counts nesting in
 * m_depth, so activeChanged fires only as the outermost call begins and ends. fadeIn() reads the
 * same state and acts only while such a call is running.
 */
#include "FeatureUI/Design/Transaction.h"

#include "FeatureUI/Design/DesignLogging.h"
#include "FeatureUI/Design/Motion.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QPropertyAnimation>

namespace vantle {

Transaction::Transaction(QObject* parent)
    : QObject(parent)
{ }

Transaction* Transaction::instance()
{
    static Transaction* transaction = new Transaction(qApp);
    return transaction;
}

Transaction* Transaction::create(QQmlEngine*, QJSEngine*)
{
    Transaction* transaction = instance();
    // Keeps the engine from deleting the instance that C++ callers share.
    QJSEngine::setObjectOwnership(transaction, QJSEngine::CppOwnership);
    return transaction;
}

void Transaction::animate(const QVariant& animation, const QJSValue& changes)
{
    animate(animation, [&changes] {
        QJSValue result = changes.call();
        if (result.isError())
            qCWarning(lcDesign).noquote() << "Transaction: " << result.toString();
    });
}

void Transaction::animate(const QVariant& animation, const std::function<void()>& changes)
{
    // A nested call animates its own changes with its own curve, then the
    // outer one's applies again.
    const int previousDuration = m_duration;
    const QEasingCurve previousEasing = m_easing;
    // Set before activeChanged, so a Behavior that switches on already reads the new values.
    setAnimation(Motion::duration(animation), Motion::easing(animation));
    if (m_depth++ == 0)
        emit activeChanged();
    changes();
    // With 300 ms outside and 100 ms inside, m_duration goes 300, 100, 300, and stays 300 after
    // the outer call.
    if (--m_depth == 0)
        emit activeChanged();
    else
        setAnimation(previousDuration, previousEasing);
}

void Transaction::fadeIn(QObject* item) const
{
    // With a zero duration the item keeps its own opacity.
    if (!item || !active() || m_duration <= 0)
        return;
    auto* fade = new QPropertyAnimation(item, "opacity", item);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->setDuration(m_duration);
    fade->setEasingCurve(m_easing);
    item->setProperty("opacity", 0.0);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void Transaction::setAnimation(int duration, const QEasingCurve& easing)
{
    if (duration == m_duration && easing == m_easing)
        return;
    m_duration = duration;
    m_easing = easing;
    emit animationChanged();
}

} // namespace vantle

#include "moc_Transaction.cpp"
