/*
 * Asks the systemd user manager over D-Bus to hold a transient timer and the service it triggers,
 * so the command can run after this process has ended. Small structs mirror the structures of the
 * StartTransientUnit call; their stream operators and registerTypes() let them travel inside a
 * QVariant. start() first stops a timer of the same name, then sends timer and service in one
 * call, while stop() only withdraws the timer. The unit name is the sole link between these calls:
 * no state of the timer is kept here.
 */
#include "Platform/Notifications/UserTimerUnit.h"

#include "Platform/Logging.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>

namespace vantle {

namespace {

const QString kService = QStringLiteral("org.freedesktop.systemd1");
const QString kPath = QStringLiteral("/org/freedesktop/systemd1");
const QString kManager = QStringLiteral("org.freedesktop.systemd1.Manager");

// Travels as (sv). The operators below stream the fields one by one, so their order and types are
// the wire format and cannot be changed freely.
struct UnitProperty {
    QString name;
    QDBusVariant value;
};
struct AuxUnit {
    QString name;
    QList<UnitProperty> properties;
};
// Travels as (sasb): the program, its whole argument list including argv[0], and whether a failing
// exit counts as success.
struct ExecCommand {
    QString path;
    QStringList argv;
    bool ignoreFailure = false;
};
struct CalendarTimer {
    QString base;
    QString spec;
};

QDBusArgument& operator<<(QDBusArgument& out, const UnitProperty& property)
{
    out.beginStructure();
    out << property.name << property.value;
    out.endStructure();
    return out;
}
// qDBusRegisterMetaType() takes a reading operator along with the writing one, so each struct has
// both, and the two must stream the same fields in the same order.
const QDBusArgument& operator>>(const QDBusArgument& in, UnitProperty& property)
{
    in.beginStructure();
    in >> property.name >> property.value;
    in.endStructure();
    return in;
}
QDBusArgument& operator<<(QDBusArgument& out, const AuxUnit& unit)
{
    out.beginStructure();
    out << unit.name << unit.properties;
    out.endStructure();
    return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, AuxUnit& unit)
{
    in.beginStructure();
    in >> unit.name >> unit.properties;
    in.endStructure();
    return in;
}
QDBusArgument& operator<<(QDBusArgument& out, const ExecCommand& command)
{
    out.beginStructure();
    out << command.path << command.argv << command.ignoreFailure;
    out.endStructure();
    return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, ExecCommand& command)
{
    in.beginStructure();
    in >> command.path >> command.argv >> command.ignoreFailure;
    in.endStructure();
    return in;
}
QDBusArgument& operator<<(QDBusArgument& out, const CalendarTimer& timer)
{
    out.beginStructure();
    out << timer.base << timer.spec;
    out.endStructure();
    return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, CalendarTimer& timer)
{
    in.beginStructure();
    in >> timer.base >> timer.spec;
    in.endStructure();
    return in;
}

} // namespace
} // namespace vantle

// Q_DECLARE_METATYPE specialises a template of the global namespace, which is why the namespace is
// closed above and opened again below.
Q_DECLARE_METATYPE(vantle::UnitProperty)
Q_DECLARE_METATYPE(vantle::AuxUnit)
Q_DECLARE_METATYPE(vantle::ExecCommand)
Q_DECLARE_METATYPE(vantle::CalendarTimer)

namespace vantle {

namespace {

// Has to run before one of these types is put into a message, as QtDBus cannot marshal a type it
// has no operators for. The static initialiser does the work on the first call only.
void registerTypes()
{
    static const bool registered = [] {
        qDBusRegisterMetaType<UnitProperty>();
        qDBusRegisterMetaType<QList<UnitProperty>>();
        qDBusRegisterMetaType<AuxUnit>();
        qDBusRegisterMetaType<QList<AuxUnit>>();
        qDBusRegisterMetaType<ExecCommand>();
        qDBusRegisterMetaType<QList<ExecCommand>>();
        qDBusRegisterMetaType<CalendarTimer>();
        qDBusRegisterMetaType<QList<CalendarTimer>>();
        return true;
    }();
    Q_UNUSED(registered);
}

// The D-Bus type follows from T, and the manager refuses a property sent with another type than it
// expects. That is why AccuracyUSec is passed as quint64 and not as a plain int.
template<class T> UnitProperty property(const QString& name, const T& value)
{
    return { name, QDBusVariant(QVariant::fromValue(value)) };
}

} // namespace

UserTimerUnit::UserTimerUnit(QDBusConnection bus, QString name)
    : m_bus(std::move(bus))
    , m_name(std::move(name))
{ }

QString UserTimerUnit::calendarSpec(const QDateTime& at)
{
    // The text form has no milliseconds, so cutting them off would fire early: 12:00:00.250 gets
    // 750 ms added and becomes 12:00:01, while 12:00:00.000 stays as it is.
    QDateTime utc = at.toUTC();
    if (utc.time().msec() != 0)
        utc = utc.addMSecs(1000 - utc.time().msec());
    return utc.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" UTC");
}

bool UserTimerUnit::start(const QDateTime& at, const QStringList& command)
{
    if (command.isEmpty())
        return false;
    registerTypes();
    // A stopped transient unit is unloaded, so its name is free again.
    QDBusMessage stopCall = QDBusMessage::createMethodCall(kService, kPath, kManager, QStringLiteral("StopUnit"));
    stopCall << timerUnit() << QStringLiteral("replace");
    // The reply is ignored, since an error is normal when no such timer is loaded. Together with
    // the call below, the calling thread can be held for up to 7 seconds.
    m_bus.call(stopCall, QDBus::Block, 2000);

    // No unit to trigger is named, so systemd takes the service with the timer's own name;
    // timerUnit() and serviceUnit() must therefore share their stem. The accuracy of 1000000
    // microseconds narrows systemd's default window of a minute to a second.
    const QList<UnitProperty> timer {
        property(QStringLiteral("Description"), QStringLiteral("Vantle: announce the end of a focus run")),
        property(QStringLiteral("TimersCalendar"), QList<CalendarTimer> { { QStringLiteral("OnCalendar"), calendarSpec(at) } }),
        property(QStringLiteral("AccuracyUSec"), quint64(1000000)),
        property(QStringLiteral("RemainAfterElapsed"), false),
    };
    // The command is passed twice, its first entry as the program and the whole list as argv. With
    // this CollectMode a failed service is unloaded too, instead of staying loaded under its name.
    const QList<AuxUnit> aux { { serviceUnit(),
        {
            property(QStringLiteral("Description"), QStringLiteral("Vantle: announce the end of a focus run")),
            property(QStringLiteral("ExecStart"), QList<ExecCommand> { { command.front(), command, false } }),
            property(QStringLiteral("CollectMode"), QStringLiteral("inactive-or-failed")),
        } } };
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kManager, QStringLiteral("StartTransientUnit"));
    call << timerUnit() << QStringLiteral("replace") << QVariant::fromValue(timer) << QVariant::fromValue(aux);
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qCInfo(lcPlatform) << "No user service manager took the timer" << timerUnit() << ":" << reply.errorMessage();
        return false;
    }
    return true;
}

void UserTimerUnit::stop()
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kManager, QStringLiteral("StopUnit"));
    call << timerUnit() << QStringLiteral("replace");
    m_bus.asyncCall(call);
}

} // namespace vantle
