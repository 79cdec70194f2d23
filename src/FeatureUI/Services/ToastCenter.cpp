/*
 * Holds the current toast and removes it when its time is up. show() puts the toast in place,
 * cancels the old timer and starts a new one from the factory. Timer callback and dismiss() both
 * end in setCurrent(), which alone decides whether to signal.
 */
#include "FeatureUI/Services/ToastCenter.h"

#include <QPointer>
#include <QTimer>

namespace vantle {

namespace {

class QtToastTimer final : public ToastTimer
{
public:
    QtToastTimer()
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
    }

    void start(std::chrono::milliseconds duration, std::function<void()> fire) override
    {
        // Connects once per object, because show() takes a new timer for every toast.
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, std::move(fire));
        m_timer.start(duration);
    }

    void cancel() override { m_timer.stop(); }

private:
    QTimer m_timer;
};

} // namespace

ToastCenter::ToastCenter(QObject* parent)
    : ToastCenter(qtTimers(), parent)
{ }

ToastCenter::ToastCenter(TimerFactory timers, QObject* parent)
    : QObject(parent)
    , m_timers(std::move(timers))
{ }

ToastCenter::~ToastCenter() = default;

ToastCenter::TimerFactory ToastCenter::qtTimers()
{
    return [] { return std::make_unique<QtToastTimer>(); };
}

void ToastCenter::show(Toast toast, std::chrono::milliseconds duration)
{
    // Read before the toast is moved away below.
    const QUuid id = toast.id();
    setCurrent(std::move(toast));
    if (m_dismissTimer)
        m_dismissTimer->cancel();
    m_dismissTimer = m_timers();
    m_dismissTimer->start(duration, [center = QPointer<ToastCenter>(this), id] {
        if (!center)
            return;
        if (center->m_current && center->m_current->id() == id)
            center->setCurrent(std::nullopt);
    });
}

void ToastCenter::dismiss()
{
    if (m_dismissTimer)
        m_dismissTimer->cancel();
    setCurrent(std::nullopt);
}

void ToastCenter::setCurrent(std::optional<Toast> toast)
{
    // Toasts compare by id, so a new message under the same id is stored without a signal.
    const bool changed = m_current != toast;
    m_current = std::move(toast);
    if (changed)
        emit currentChanged();
}

} // namespace vantle

#include "moc_ToastCenter.cpp"
