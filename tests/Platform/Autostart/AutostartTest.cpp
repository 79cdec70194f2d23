/*
 * Covers starting the application at login and the boot clock timer. The first tests work on text
 * alone: a path is turned into a desktop entry, read back and split into arguments, and the
 * entry's switches decide whether it starts. The next ones let the login item create, read and
 * remove a real file under a temporary XDG root. The timer test relies on a running event loop to
 * deliver its ticks.
 */
#include "Platform/Autostart/AutostartEntry.h"
#include "Platform/Autostart/LoginItemService.h"
#include "Platform/BootClockTimer.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// Opening for writing truncates, so an existing entry is replaced whole, and the file is closed on
// return. A failed ASSERT leaves only this helper; the calling test carries on.
void writeAutostartFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

// A path the launcher must run as exactly that file, whatever it holds.
TEST(AutostartExec, QuotedPathsRoundTrip)
{
    struct Case {
        QString path;
        QString stored; // the Exec value in the file, after "Exec="
    };
    // Two escapes stack up. Inside the quotes a backslash goes before each double quote, dollar,
    // backtick and backslash, and then the file format doubles every backslash. So $USER is stored
    // as \\$USER, and a single backslash becomes four. A percent sign is doubled without needing
    // quotes.
    const Case cases[] = {
        { QStringLiteral("/usr/bin/vantle"), QStringLiteral("/usr/bin/vantle --autostart") },
        { QStringLiteral("/opt/My Apps/vantle"), QStringLiteral("\"/opt/My Apps/vantle\" --autostart") },
        { QStringLiteral("/home/a/\"q\"/vantle"), QStringLiteral("\"/home/a/\\\\\"q\\\\\"/vantle\" --autostart") },
        { QStringLiteral("/home/$USER/vantle"), QStringLiteral("\"/home/\\\\$USER/vantle\" --autostart") },
        { QStringLiteral("/home/a/back\\slash"), QStringLiteral("\"/home/a/back\\\\\\\\slash\" --autostart") },
        { QStringLiteral("/home/a/`id`;rm"), QStringLiteral("\"/home/a/\\\\`id\\\\`;rm\" --autostart") },
        { QStringLiteral("/home/a/100%/vantle"), QStringLiteral("/home/a/100%%/vantle --autostart") },
        { QStringLiteral("/home/a/it's/vantle"), QStringLiteral("\"/home/a/it's/vantle\" --autostart") },
        { QStringLiteral("/home/a/new\nline"), QStringLiteral("\"/home/a/new\\nline\" --autostart") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const QByteArray text = Autostart::entryText(c.path);
        // The newlines on both sides make the match cover the full line, so anything extra after
        // --autostart would fail it.
        EXPECT_TRUE(text.contains("\nExec=" + c.stored.toUtf8() + "\n")) << text.toStdString();
        const auto group = Autostart::readMainGroup(text);
        const auto arguments = Autostart::execArguments(group.value(QStringLiteral("Exec")));
        // Stops the test here, because the next line dereferences the optional.
        ASSERT_TRUE(arguments.has_value());
        EXPECT_EQ(*arguments, (QStringList { c.path, QStringLiteral("--autostart") }));
    }
}

TEST(AutostartExec, BrokenQuotingIsRefused)
{
    // In order: a quote never closed, a bare dollar outside quotes, a backslash before a character
    // that takes no escape, a field code where a literal percent would be doubled, and a quote
    // opening in the middle of an argument.
    for (const char* value : { "\"/opt/x", "/opt/$x", "\"/opt\\q\"", "/opt/%f", "a\"b\"" }) {
        SCOPED_TRACE(value);
        EXPECT_FALSE(Autostart::execArguments(QString::fromUtf8(value)).has_value());
    }
}

TEST(AutostartEntryReader, OnlyTheMainGroupAndItsSwitchesCount)
{
    struct Case {
        const char* content;
        bool starts;
    };
    // An entry with neither switch starts. Spaces around the equals sign and Windows line endings
    // do not change how a switch is read.
    const Case cases[] = {
        { "[Desktop Entry]\nExec=x\n", true },
        { "[Desktop Entry]\nHidden=true\n", false },
        { "[Desktop Entry]\nHidden = true \n", false },
        { "[Desktop Entry]\nHidden=false\n", true },
        { "[Desktop Entry]\nX-GNOME-Autostart-enabled=false\n", false },
        { "[Desktop Entry]\r\nX-GNOME-Autostart-enabled=true\r\n", true },
        // A switch in another group, a comment or a localised key is not the switch.
        { "[Desktop Entry]\nExec=x\n[Desktop Action off]\nHidden=true\n", true },
        { "[Desktop Entry]\n# Hidden=true\nHidden[de]=true\n", true },
        // The first occurrence of a key wins.
        { "[Desktop Entry]\nHidden=false\nHidden=true\n", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        EXPECT_EQ(Autostart::startsAtLogin(Autostart::readMainGroup(c.content)), c.starts);
    }
}

TEST(AutostartLoginItemFile, EnableWritesTheEntryAndDisableRemovesIt)
{
    test::TemporaryXdg xdg;
    AutostartLoginItem item(QStringLiteral("/opt/My Apps/vantle"));
    EXPECT_TRUE(item.filePath().endsWith(QStringLiteral("/autostart/com.vantle.app.desktop")));
    EXPECT_FALSE(item.isEnabled());

    item.enable();
    EXPECT_TRUE(item.isEnabled());
    QFile file(item.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto group = Autostart::readMainGroup(file.readAll());
    EXPECT_EQ(group.value(QStringLiteral("Name")), QStringLiteral("Vantle"));
    EXPECT_EQ(group.value(QStringLiteral("Icon")), QStringLiteral("com.vantle.app"));
    EXPECT_EQ(group.value(QStringLiteral("X-GNOME-Autostart-enabled")), QStringLiteral("true"));
    // Covers reading and writing by others only; group permissions are not checked here.
    EXPECT_EQ(QFileInfo(item.filePath()).permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther), QFileDevice::Permissions {});

    item.disable();
    EXPECT_FALSE(QFileInfo::exists(item.filePath()));
    EXPECT_FALSE(item.isEnabled());
    // Switching off what is already off is no failure.
    EXPECT_NO_THROW(item.disable());
}

TEST(AutostartLoginItemFile, SwitchedOffEntriesReadAsOff)
{
    test::TemporaryXdg xdg;
    AutostartLoginItem item(QStringLiteral("/usr/bin/vantle"));
    // Also creates the autostart folder, without which the helper below could not open its file.
    item.enable();
    // The file stays in place both times, so isEnabled has to judge by its content and not by its
    // existence.
    writeAutostartFile(item.filePath(), "[Desktop Entry]\nExec=vantle\nHidden=true\n");
    EXPECT_FALSE(item.isEnabled());
    writeAutostartFile(item.filePath(), "[Desktop Entry]\nExec=vantle\nX-GNOME-Autostart-enabled=false\n");
    EXPECT_FALSE(item.isEnabled());
}

TEST(AutostartLoginItemFile, FailuresSayWhatAndWhy)
{
    test::TemporaryXdg xdg;
    // A file where the autostart folder should be: no folder, no entry.
    const QString blocked = xdg.root() + QStringLiteral("/blocked");
    writeAutostartFile(blocked, "x");
    // The second argument replaces the default location of the entry.
    AutostartLoginItem item(QStringLiteral("/usr/bin/vantle"), blocked + QStringLiteral("/com.vantle.app.desktop"));
    try {
        item.enable();
        // Without this an enable that quietly did nothing would pass. FAIL returns from the test,
        // so the catch below does not swallow it.
        FAIL() << "enable went through";
    } catch (const LoginItemError& error) {
        EXPECT_TRUE(error.text().contains(blocked)) << error.text().toStdString();
    }
    EXPECT_FALSE(item.isEnabled());
}

TEST(BootClockTimerTest, FiresEveryInterval)
{
    BootClockTimer timer(std::chrono::milliseconds(20));
    ASSERT_TRUE(timer.isValid());
    int fired = 0;
    QObject::connect(&timer, &BootClockTimer::timeout, [&fired] { ++fired; });
    timer.start();
    // At least three, not exactly three: more ticks may arrive before the condition is looked at
    // again.
    EXPECT_TRUE(test::spinUntil([&] { return fired >= 3; }));
    timer.stop();
    const int stopped = fired;
    // 80 ms is four intervals of 20 ms, and qWait keeps processing events, so a timer still
    // running would raise the count.
    QTest::qWait(80);
    EXPECT_EQ(fired, stopped);
}
