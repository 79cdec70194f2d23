#include "FeatureUI/Services/ReminderCompletion.h"

#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/ReminderCompletionSound.h"

#include "Theming/ThemeEngine.h"

#include <QPointer>
#include <QSet>

namespace vantle {

namespace {

// The reminders with a completion in flight, held by the container so that
// every view that completes through it shares one set and the set goes with it.
class CompletionsInFlight : public QObject
{
    // findChild tells children apart by their meta-object: without its own,
    // any child of the container would pass for this set.
    Q_OBJECT
public:
    using QObject::QObject;
    QSet<QString> ids;

    static CompletionsInFlight* of(const AppServices& services)
    {
        return services.findChild<CompletionsInFlight*>(QString(), Qt::FindDirectChildrenOnly);
    }
    static CompletionsInFlight& ensure(AppServices& services)
    {
        if (CompletionsInFlight* existing = of(services))
            return *existing;
        return *new CompletionsInFlight(&services);
    }
};

QCoro::Task<void> complete(QPointer<AppServices> services, QPointer<CompletionsInFlight> flights, ReminderID id, bool completed,
    bool playsSound, ReminderCompletion::Sound sound)
{
    QCoro::Task<std::optional<ActionOutcome>> performing = services->perform(Action::setReminderCompleted(id, completed));
    const std::optional<ActionOutcome> outcome = co_await std::move(performing);
    if (flights)
        flights->ids.remove(id.calendarItemIdentifier);
    // The container already showed "Couldn't save" for a failure: no sound beside it.
    if (outcome && completed && playsSound && sound)
        sound();
}

} // namespace

bool ReminderCompletion::start(AppServices& services, const ReminderID& id, bool completed, bool playsSound, Sound sound)
{
    CompletionsInFlight& flights = CompletionsInFlight::ensure(services);
    if (id.calendarItemIdentifier.isEmpty() || flights.ids.contains(id.calendarItemIdentifier))
        return false;
    flights.ids.insert(id.calendarItemIdentifier);
    if (!sound) {
        sound = [tokens = services.theme().tokens()] { ReminderCompletionSound::play(tokens); };
    }
    QCoro::Task<void> completing = complete(&services, &flights, id, completed, playsSound, std::move(sound));
    Q_UNUSED(completing);
    return true;
}

bool ReminderCompletion::isInFlight(const AppServices& services, const QString& calendarItemIdentifier)
{
    const CompletionsInFlight* flights = CompletionsInFlight::of(services);
    return flights && flights->ids.contains(calendarItemIdentifier);
}

} // namespace vantle

#include "ReminderCompletion.moc"
