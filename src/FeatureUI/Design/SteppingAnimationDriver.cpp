#include "FeatureUI/Design/SteppingAnimationDriver.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>

namespace vantle {

SteppingAnimationDriver::SteppingAnimationDriver(QObject* parent)
    : QAnimationDriver(parent)
{
    install();
}

SteppingAnimationDriver::~SteppingAnimationDriver()
{
    uninstall();
}

void SteppingAnimationDriver::start()
{
    m_elapsed = 0;
    QAnimationDriver::start();
}

void SteppingAnimationDriver::step(qint64 milliseconds)
{
    // Animations started since the last step register with the timer
    // through a queued call; deliver it first so they run from this step.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    m_elapsed += milliseconds;
    advance();
}

void SteppingAnimationDriver::run(qint64 milliseconds, qint64 frame)
{
    for (qint64 done = 0; done < milliseconds; done += frame)
        step(std::min(frame, milliseconds - done));
}

} // namespace vantle
