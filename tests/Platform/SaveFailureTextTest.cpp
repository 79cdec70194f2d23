// What a failed save says: the cause named in words a user can act on.
#include "Platform/UserDefaults.h"
#include "Platform/WriteFailure.h"

#include "support/TestSupport.h"

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cerrno>

using namespace vantle;

TEST(SaveFailureText, NamesAFullDiskAndPassesOtherCausesOn)
{
    test::TemporaryXdg xdg;
    QFile untouched(xdg.path("never-opened"));
    QFile full(QStringLiteral("/dev/full"));
    ASSERT_TRUE(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const qint64 wroteToFull = full.write("some bytes");
    struct Row {
        const char* name;
        const QFileDevice& file;
        qint64 written;
        qint64 wanted;
        int systemError;
        QString expected;
    };
    const Row rows[] = {
        { "the system says the device is full", full, wroteToFull, 10, 0, QStringLiteral("the disk is full") },
        { "a write cut short with no error", untouched, 4096, 8192, 0, QStringLiteral("the disk is full") },
        { "fsync finds no room", untouched, 10, 10, ENOSPC, QStringLiteral("the disk is full") },
        { "over the quota", untouched, 10, 10, EDQUOT, QStringLiteral("the disk is full") },
        { "another cause keeps its words", untouched, 10, 10, EACCES, QString::fromLocal8Bit(std::strerror(EACCES)) },
    };
    for (const Row& row : rows)
        EXPECT_EQ(writeFailureText(row.file, row.written, row.wanted, row.systemError), row.expected) << row.name;
}

// Preferences that cannot be written say so once, with the file, and keep
// the values in memory for the run.
TEST(SaveFailureText, PreferencesThatCannotBeKeptSaySoOnce)
{
    test::TemporaryXdg xdg;
    // A file where the preferences' folder should be: no save can succeed,
    // whoever runs the test.
    QFile blocker(xdg.path("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    UserDefaults defaults(xdg.path("blocked/preferences.json"));
    QSignalSpy told(&defaults, &UserDefaults::keepFailed);
    EXPECT_EQ(defaults.keepFailure(), std::nullopt);

    defaults.setBool(QStringLiteral("onboarding.done"), true);
    defaults.setBool(QStringLiteral("other"), true);
    ASSERT_EQ(told.size(), 1);
    ASSERT_TRUE(defaults.keepFailure());
    EXPECT_EQ(told.first().first().toString(), *defaults.keepFailure());
    EXPECT_TRUE(defaults.keepFailure()->contains(xdg.path("blocked"))) << defaults.keepFailure()->toStdString();
    EXPECT_EQ(defaults.boolValue(QStringLiteral("onboarding.done")).value, true);
}
