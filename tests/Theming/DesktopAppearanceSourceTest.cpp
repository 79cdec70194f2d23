#include "Theming/DesktopAppearanceSource.h"
#include "support/TestSupport.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");

// The portal's Settings on a private bus, holding every Read until the test answers it.
class FakeSettingsPortal : public QDBusVirtualObject
{
public:
    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.member() != QLatin1String("Read"))
            return false;
        m_connection = connection;
        reads << message;
        return true;
    }

    // Answers the held read of `key` with `value` (wrapped twice, as the
    // portal's older version does). The answers reach the source in the
    // order they are sent.
    void answer(const QString& key, const QVariant& value)
    {
        reply(key, [&](const QDBusMessage& read) {
            return read.createReply(QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(value)))));
        });
    }

    void refuse(const QString& key)
    {
        reply(key, [](const QDBusMessage& read) {
            return read.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("no such key"));
        });
    }

    QList<QDBusMessage> reads;

private:
    template<class Make> void reply(const QString& key, Make make)
    {
        for (qsizetype i = 0; i < reads.size(); ++i) {
            if (reads[i].arguments().value(1).toString() != key)
                continue;
            m_connection.send(make(reads[i]));
            reads.removeAt(i);
            return;
        }
        ADD_FAILURE() << "no read of " << key.toStdString();
    }

    QDBusConnection m_connection { QString() };
};

class DesktopAppearanceSourceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qunsetenv("VANTLE_APPEARANCE");
        qunsetenv("VANTLE_ACCESSIBILITY");
        m_daemon.start(QStringLiteral("dbus-daemon"),
            { QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1") });
        ASSERT_TRUE(m_daemon.waitForStarted(5000) && m_daemon.waitForReadyRead(5000)) << "dbus-daemon did not start";
        const QString address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        portalBus = QDBusConnection::connectToBus(address, QStringLiteral("appearance-portal"));
        ASSERT_TRUE(portalBus.registerService(kService));
        ASSERT_TRUE(portalBus.registerVirtualObject(kPath, &portal));
        client = QDBusConnection::connectToBus(address, QStringLiteral("appearance-client"));
        ASSERT_TRUE(client.isConnected());
    }

    void TearDown() override
    {
        portalBus.unregisterObject(kPath);
        QDBusConnection::disconnectFromBus(QStringLiteral("appearance-client"));
        QDBusConnection::disconnectFromBus(QStringLiteral("appearance-portal"));
        m_daemon.terminate();
        m_daemon.waitForFinished(5000);
    }

    void signalChange(const QString& key, const QVariant& value)
    {
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kInterface, QStringLiteral("SettingChanged"));
        signal << kAppearance << key << QVariant::fromValue(QDBusVariant(value));
        portalBus.send(signal);
    }

    FakeSettingsPortal portal;
    QDBusConnection portalBus { QString() };
    QDBusConnection client { QString() };

private:
    QProcess m_daemon;
};

} // namespace

// Made while the portal has not answered: the source keeps the palette's
// guess until each answer comes, then reports the desktop's setting.
TEST_F(DesktopAppearanceSourceTest, StartsWithoutWaitingAndTakesTheAnswersWhenTheyCome)
{
    DesktopAppearanceSource source(client);
    QSignalSpy changed(&source, &SystemAppearanceSource::changed);
    const bool guess = source.prefersDark();
    ASSERT_TRUE(test::spinUntil([&] { return portal.reads.size() == 3; }));
    EXPECT_EQ(changed.count(), 0);

    portal.answer(QStringLiteral("color-scheme"), uint(guess ? 2 : 1));
    portal.answer(QStringLiteral("contrast"), uint(1));
    portal.answer(QStringLiteral("enable-animations"), false);
    ASSERT_TRUE(test::spinUntil([&] { return source.accessibility().reduceMotion; }));
    EXPECT_NE(source.prefersDark(), guess);
    EXPECT_TRUE(source.accessibility().increaseContrast);
    EXPECT_TRUE(test::spinUntil([&] { return changed.count() > 0; }));
}

// A change the desktop signals while a read is on its way is newer than the
// read's answer, which must not undo it.
TEST_F(DesktopAppearanceSourceTest, AChangeSignalledBeforeTheAnswerWins)
{
    DesktopAppearanceSource source(client);
    ASSERT_TRUE(test::spinUntil([&] { return portal.reads.size() == 3; }));
    signalChange(QStringLiteral("color-scheme"), uint(1));
    ASSERT_TRUE(test::spinUntil([&] { return source.prefersDark(); }));

    portal.answer(QStringLiteral("color-scheme"), uint(2));
    portal.refuse(QStringLiteral("enable-animations"));
    // Answered last, so once it is taken the stale answer was too.
    portal.answer(QStringLiteral("contrast"), uint(1));
    ASSERT_TRUE(test::spinUntil([&] { return source.accessibility().increaseContrast; }));
    EXPECT_TRUE(source.prefersDark());
}

// A desktop whose portal has no such settings leaves the palette's guess; a
// later change still comes through.
TEST_F(DesktopAppearanceSourceTest, RefusedReadsKeepThePalettesGuess)
{
    DesktopAppearanceSource source(client);
    QSignalSpy changed(&source, &SystemAppearanceSource::changed);
    const bool guess = source.prefersDark();
    ASSERT_TRUE(test::spinUntil([&] { return portal.reads.size() == 3; }));
    portal.refuse(QStringLiteral("color-scheme"));
    portal.refuse(QStringLiteral("contrast"));
    portal.refuse(QStringLiteral("enable-animations"));
    // A later change of the desktop's, behind the refusals on the same connection.
    signalChange(QStringLiteral("contrast"), uint(1));
    ASSERT_TRUE(test::spinUntil([&] { return source.accessibility().increaseContrast; }));
    EXPECT_EQ(source.prefersDark(), guess);
    EXPECT_FALSE(source.accessibility().reduceMotion);
    EXPECT_TRUE(test::spinUntil([&] { return changed.count() == 1; }));
}
