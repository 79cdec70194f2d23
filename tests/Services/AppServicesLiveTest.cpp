/*
 * Runs the container that AppServices::live builds over real files in a temporary XDG tree, from
 * quick add down to the calendar file on disk. It also covers the choice of default list, a
 * shutdown before any work began, and a database that can't be opened. The tree has to exist
 * before the container is built, because the default paths are looked up in it. Cases that get a
 * container await its shutdown before letting it go.
 */
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/QuickAddComposer.h"
#include "FeatureUI/Services/StartupError.h"
#include "FeatureUI/Services/ToastCenter.h"
#include "Persistence/AppDatabase.h"
#include "Platform/Consent/AccessConsent.h"
#include "Platform/UserDefaults.h"
#include "Theming/ThemeEngine.h"
#include "Theming/ThemeLoader.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

using namespace vantle;
using vantle::test::await;

namespace {

// Every file under `root` whose text holds all of `needles`.
QStringList filesHolding(const QString& root, const QStringList& needles)
{
    QStringList found;
    // Looks at .ics files in all subfolders, so the tests need not know how the store names its
    // folders.
    QDirIterator it(root, { QStringLiteral("*.ics") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        // One missing needle rules a file out. With no needles at all, each readable file would
        // count.
        if (std::all_of(needles.cbegin(), needles.cend(), [&](const QString& n) { return text.contains(n); }))
            found << path;
    }
    return found;
}

// A live container over a temporary XDG tree, both stores consented to.
struct ConsentedLive {
    // Members are built in this order and destroyed in reverse. The temporary tree comes first so
    // that the theme settings and the services find their paths in it, and it goes last, after all
    // that may still use it.
    test::TemporaryXdg xdg;
    UserDefaults themeDefaults { xdg.path(QStringLiteral("theme.json")) };
    ThemeEngine theme { ThemeLoader(test::ServicesHarness::themeFolder()), themeDefaults, nullptr };
    std::unique_ptr<AppServices> services = start(theme);

    static std::unique_ptr<AppServices> start(ThemeEngine& theme)
    {
        // Consent is asked for before the container is built, so live() starts with both stores
        // already consented to.
        AccessConsent::shared().request(ConsentEntity::reminders);
        AccessConsent::shared().request(ConsentEntity::events);
        return AppServices::live(theme, nullptr);
    }
};

} // namespace

// Each case runs in its own process, so the process-wide stores see these folders.
TEST(AppServicesLiveTest, AQuickAddedReminderLandsAsAVtodoFile)
{
    ConsentedLive live;
    std::unique_ptr<AppServices>& services = live.services;
    ASSERT_TRUE(services);
    EXPECT_TRUE(QFile::exists(AppDatabase::defaultDatabasePath()));
    EXPECT_TRUE(AppDatabase::defaultDatabasePath().startsWith(live.xdg.root()));

    // Indexing and probing start when asked, once.
    EXPECT_FALSE(services->rebuildSearchIndex());
    // Lets the event loop run, to show that the rebuild hook doesn't appear by itself after a
    // while but waits for startWork().
    test::spinFor(50);
    EXPECT_FALSE(services->rebuildSearchIndex());
    services->startWork();
    ASSERT_TRUE(services->rebuildSearchIndex());
    // A repeated call is made on purpose: starting twice must be harmless.
    services->startWork();

    // The list has to exist before the quick add, so that "#inbox" can find it. The match ignores
    // case, and the toast below shows the list's own spelling, "Inbox".
    ASSERT_TRUE(await(services->perform(Action::createReminderList(QStringLiteral("Inbox")))));
    const auto made
        = await(QuickAddComposer::create(QuickAddKind::reminder, QStringLiteral("Buy oat milk #inbox"), std::nullopt, *services));
    ASSERT_TRUE(made) << services->toasts().current()->message.toStdString();
    EXPECT_EQ(made->item.kind, ItemKind::reminder);
    EXPECT_EQ(services->toasts().current()->message, made->summary + QStringLiteral(" in Inbox"));
    const QStringList files
        = filesHolding(qEnvironmentVariable("XDG_DATA_HOME"), { QStringLiteral("BEGIN:VTODO"), QStringLiteral("Buy oat milk") });
    // Exactly one file, so the reminder was written as a VTODO and not stored twice.
    EXPECT_EQ(files.size(), 1);

    // The first pair of parentheses fetches the hook, the second runs it. The task is awaited, so
    // the rebuild has ended before the shutdown begins.
    QCoro::Task<void> rebuilding = services->rebuildSearchIndex()();
    await(std::move(rebuilding));
    // As at quit: the indexers' watchers and passes end before the container.
    await(services->shutdown());
}

// Lists added later, whose names sort first, never become where quick-added
// reminders go; the user's choice in Settings does, and the toast says which.
TEST(AppServicesLiveTest, QuickAddedRemindersGoToTheDefaultListNotTheNewest)
{
    ConsentedLive live;
    std::unique_ptr<AppServices>& services = live.services;
    ASSERT_TRUE(services);
    auto reminders = services->reminders();
    ASSERT_TRUE(await(reminders->requestAccess()));
    // Read before any list is added, as the value the first quick add is measured against.
    const std::optional<QString> before = await(reminders->defaultListID());
    ASSERT_TRUE(before);
    // Maps title to id, because a reminder names its list by id.
    QHash<QString, QString> made;
    for (const char* title : { "Aa", "Ab", "Ac" }) {
        const auto list = await(services->perform(Action::createReminderList(QString::fromLatin1(title))));
        ASSERT_TRUE(list);
        made.insert(QString::fromLatin1(title), list->item.id);
    }
    // Gives an empty id if the quick add failed or the reminder can't be found, so the comparison
    // fails instead of an empty optional being read.
    auto listOf = [&](const std::optional<ActionOutcome>& outcome) {
        const auto reminder = outcome ? await(reminders->reminder({ outcome->item.id, std::nullopt })) : std::nullopt;
        return reminder ? reminder->listID : QString();
    };

    const auto milk = await(QuickAddComposer::create(QuickAddKind::reminder, QStringLiteral("Buy milk"), std::nullopt, *services));
    // "Aa", "Ab" and "Ac" all sort before "Reminders", so taking the first list by name would land
    // in "Aa".
    EXPECT_EQ(listOf(milk), *before);
    EXPECT_EQ(services->toasts().current()->message, QStringLiteral("Created reminder 'Buy milk' in Reminders"));

    // "Ab" is neither the first nor the last list added, so it can't be hit by chance through name
    // or age.
    UserDefaults::standard().setString(QStringLiteral("reminders.defaultListID"), made.value(QStringLiteral("Ab")));
    const auto bread = await(QuickAddComposer::create(QuickAddKind::reminder, QStringLiteral("Buy bread"), std::nullopt, *services));
    EXPECT_EQ(listOf(bread), made.value(QStringLiteral("Ab")));
    EXPECT_EQ(services->toasts().current()->message, QStringLiteral("Created reminder 'Buy bread' in Ab"));
    // The setting lives in a store shared by the whole process, so it is taken out again.
    UserDefaults::standard().remove(QStringLiteral("reminders.defaultListID"));
    await(services->shutdown());
}

TEST(AppServicesLiveTest, AShutdownBeforeTheWorkStartsStartsNoIndexing)
{
    test::TemporaryXdg xdg;
    UserDefaults themeDefaults(xdg.path(QStringLiteral("theme.json")));
    ThemeEngine theme(ThemeLoader(test::ServicesHarness::themeFolder()), themeDefaults, nullptr);
    std::unique_ptr<AppServices> services = AppServices::live(theme, nullptr);
    await(services->shutdown());
    // Comes after the shutdown on purpose: the container must remember that it was shut down and
    // leave the rebuild hook unset.
    services->startWork();
    test::spinFor(50);
    EXPECT_FALSE(services->rebuildSearchIndex());
}

TEST(AppServicesLiveTest, AnUnopenableDatabaseStopsWithItsText)
{
    test::TemporaryXdg xdg;
    // A file where the database folder should be.
    QFile blocker(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Vantle"));
    // Opening a file does not create the folders above it, so this has to come before the open.
    ASSERT_TRUE(QDir().mkpath(qEnvironmentVariable("XDG_DATA_HOME")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    UserDefaults themeDefaults(xdg.path(QStringLiteral("theme.json")));
    ThemeEngine theme(ThemeLoader(test::ServicesHarness::themeFolder()), themeDefaults, nullptr);
    try {
        (void)AppServices::live(theme, nullptr);
        // Reached just when live() returned without throwing, which makes the test fail.
        ADD_FAILURE() << "no error";
    } catch (const StartupError& error) {
        // Checks the fixed start of the text and leaves the rest open, as that part depends on the
        // cause.
        EXPECT_TRUE(error.errorDescription().startsWith(QStringLiteral("Failed to open the local database: ")))
            << error.errorDescription().toStdString();
    }
}
