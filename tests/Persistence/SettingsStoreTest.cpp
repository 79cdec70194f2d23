/*
 * Exercises settings and task estimates against an in-memory database made anew for each test.
 * Settings travel as JSON text in one row per key, so the tests look at both the decoded value and
 * the stored text. Typed keys carry a default, while free string keys answer with an empty
 * optional when no row exists. Estimates fall back to 30 minutes one at a time, but the bulk read
 * returns stored rows only.
 */
#include "Persistence/SettingsStore.h"
#include "CoreModels/DecodingError.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/DatabaseError.h"
#include "Persistence/DatabasePool.h"
#include "Persistence/PersistenceTestSupport.h"
#include "Persistence/TaskEstimateStore.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

class SettingsStoreTest : public ::testing::Test
{
protected:
    // Must stay above settings: members are initialised in declaration order, and settings takes
    // its writer from this database.
    std::shared_ptr<AppDatabase> database = AppDatabase::inMemory();
    SettingsStore settings { database->writer() };
};

} // namespace

TEST_F(SettingsStoreTest, TypedKeysFallBackToTheirDefaults)
{
    EXPECT_EQ(settings.value<QString>(AppSettingKey::notesMeetingNotesFolderName), QStringLiteral("Vantle Meeting Notes"));
    EXPECT_EQ(settings.value<std::optional<QString>>(AppSettingKey::notesDefaultFolderID), std::nullopt);
    EXPECT_FALSE(settings.value<bool>(AppSettingKey::notesWriteLinkIntoEventNotes));
    // No row exists yet, so it is the string default that fails to turn into a bool. A wrong type
    // is an error, not a reason to return false.
    EXPECT_THROW((void)settings.value<bool>(AppSettingKey::notesMeetingNotesFolderName), DecodingError);

    settings.set(QStringLiteral("Meetings/2025"), AppSettingKey::notesMeetingNotesFolderName);
    // The stored text is JSON, quotes included, and its encoder writes the slash as \/. Reading
    // decodes it back to a plain slash.
    EXPECT_EQ(settings.jsonText(QStringLiteral("notes.meetingNotesFolderName")), QStringLiteral("\"Meetings\\/2025\""));
    EXPECT_EQ(settings.value<QString>(AppSettingKey::notesMeetingNotesFolderName), QStringLiteral("Meetings/2025"));
    settings.set(true, AppSettingKey::notesWriteLinkIntoEventNotes);
    EXPECT_EQ(settings.jsonText(QStringLiteral("notes.writeLinkIntoEventNotes")), QStringLiteral("true"));

    settings.set(std::optional<QString>(), AppSettingKey::notesMeetingNotesFolderName); // deletes the row
    EXPECT_EQ(settings.jsonText(QStringLiteral("notes.meetingNotesFolderName")), std::nullopt);
    EXPECT_EQ(settings.value<QString>(AppSettingKey::notesMeetingNotesFolderName), QStringLiteral("Vantle Meeting Notes"));
}

TEST_F(SettingsStoreTest, FreeKeysHoldAnyJsonValueAndKeepOneRow)
{
    EXPECT_EQ(settings.value<qint64>(QStringLiteral("calendar.weekStart")), std::nullopt);
    settings.set(qint64(1), QStringLiteral("calendar.weekStart"));
    settings.set(qint64(2), QStringLiteral("calendar.weekStart"));
    EXPECT_EQ(settings.value<qint64>(QStringLiteral("calendar.weekStart")), 2);
    // The second set replaced the first, so the two writes leave a single row holding 2.
    EXPECT_EQ(vantle::test::countRows(*database->writer(), QStringLiteral("settings")), 1);

    // Dates are stored as seconds since 1 January 2001 UTC. This one lies 1 second and 500
    // milliseconds after that, hence 1.5, and the fraction survives the round trip.
    const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0, 1, 500), QTimeZone::utc());
    settings.set(reference, QStringLiteral("reminders.lastOpened"));
    EXPECT_EQ(settings.jsonText(QStringLiteral("reminders.lastOpened")), QStringLiteral("1.5"));
    EXPECT_EQ(settings.value<QDateTime>(QStringLiteral("reminders.lastOpened")), reference);

    settings.set(QList<QString> { QStringLiteral("a"), QStringLiteral("b") }, QStringLiteral("allDay.order"));
    EXPECT_EQ(
        settings.value<QList<QString>>(QStringLiteral("allDay.order")), (QList<QString> { QStringLiteral("a"), QStringLiteral("b") }));
    // A value that no longer decodes into the asked type is an error, and stays.
    EXPECT_THROW((void)settings.value<bool>(QStringLiteral("allDay.order")), DecodingError);
    EXPECT_TRUE(settings.jsonText(QStringLiteral("allDay.order")).has_value());

    SettingsStore other(database->writer()); // a second store over the same table agrees
    EXPECT_EQ(other.value<qint64>(QStringLiteral("calendar.weekStart")), 2);
}

TEST(TaskEstimateStore, DefaultsSharesByIdentifierAndRefusesNonPositive)
{
    auto database = AppDatabase::inMemory();
    TaskEstimateStore estimates(*database);
    const ReminderID reminder { QStringLiteral("r1"), QStringLiteral("ext-a") };
    EXPECT_EQ(estimates.minutes(reminder), 30);
    estimates.setMinutes(45, reminder);
    // Only the first part of the identifier selects the estimate: "ext-b" reads what was set under
    // "ext-a", and the write below without a second part replaces it for both.
    EXPECT_EQ(estimates.minutes(ReminderID { QStringLiteral("r1"), QStringLiteral("ext-b") }), 45);
    estimates.setMinutes(15, ReminderID { QStringLiteral("r1"), std::nullopt });
    EXPECT_EQ(estimates.minutes(reminder), 15);
    // Zero is refused like a negative number, and a refused write leaves the earlier 15 in place.
    EXPECT_THROW(estimates.setMinutes(0, reminder), DatabaseError);
    EXPECT_THROW(estimates.setMinutes(-3, reminder), DatabaseError);
    EXPECT_EQ(estimates.minutes(reminder), 15);
    estimates.removeEstimate(reminder);
    EXPECT_EQ(estimates.minutes(reminder), 30);
}

TEST(TaskEstimateStore, ReadsManyEstimatesAtOnce)
{
    std::shared_ptr<AppDatabase> database = AppDatabase::inMemory();
    TaskEstimateStore store(*database);
    QList<ReminderID> ids;
    // Every third reminder gets an estimate of its index plus one, so 900 reminders give 300 rows.
    // Index 897 is divisible by 3 and holds 898, while index 1 has no row.
    for (int i = 0; i < 900; ++i) {
        ids.append({ QStringLiteral("r%1").arg(i), std::nullopt });
        if (i % 3 == 0)
            store.setMinutes(i + 1, ids.last());
    }
    const QHash<QString, int> found = store.storedMinutes(ids);
    EXPECT_EQ(found.size(), 300) << "across the statement chunks";
    EXPECT_EQ(found.value("r897"), 898);
    // A reminder without a row is left out of the result instead of appearing with the default of
    // 30, so callers have to supply the default themselves.
    EXPECT_FALSE(found.contains("r1"));
    EXPECT_TRUE(store.storedMinutes({}).isEmpty());
}
