/*
 * Checks the exact text names of the features and the object that holds which of them are switched
 * off. That object stores the exceptions: a feature is on unless it is in the set given to the
 * constructor or to setSwitchedOff, so an empty set means everything is on.
 */
#include "Providers/FeatureSwitches.h"

#include <gtest/gtest.h>

#include <thread>

using namespace vantle;

TEST(FeatureSwitch, RawValuesRoundTripExactly)
{
    const QList<FeatureSwitch> cases = allFeatureSwitches();
    // An added feature fails here until this count is updated; stopping at once also keeps first()
    // off an empty list.
    ASSERT_EQ(cases.size(), 4);
    EXPECT_EQ(cases.first(), FeatureSwitch::notesNativeWrites);
    EXPECT_EQ(toRawValue(FeatureSwitch::notesNativeWrites), QStringLiteral("notes_native_writes"));
    EXPECT_EQ(toRawValue(FeatureSwitch::notesStoreReads), QStringLiteral("notes_store_reads"));
    EXPECT_EQ(toRawValue(FeatureSwitch::remindersReminderKit), QStringLiteral("reminders_reminderkit"));
    EXPECT_EQ(toRawValue(FeatureSwitch::remindersStoreReads), QStringLiteral("reminders_store_reads"));
    for (FeatureSwitch featureSwitch : cases)
        EXPECT_EQ(featureSwitchFromRawValue(toRawValue(featureSwitch)), featureSwitch);

    // Parsing must neither trim, fold case nor accept the enumerator's own spelling; a near miss
    // gives no value.
    for (const char* near : { "Notes_store_reads", "notes_store_reads ", " notes_store_reads", "", "notesStoreReads" })
        EXPECT_FALSE(featureSwitchFromRawValue(QString::fromLatin1(near)).has_value()) << near;
}

TEST(FeatureSwitches, SharedStartsWithEveryFeatureOn)
{
    for (FeatureSwitch featureSwitch : allFeatureSwitches())
        EXPECT_TRUE(FeatureSwitches::shared().isOn(featureSwitch));
}

TEST(FeatureSwitches, ReplacingTheSetReportsWhetherItChanged)
{
    FeatureSwitches switches({ FeatureSwitch::notesStoreReads });
    EXPECT_FALSE(switches.isOn(FeatureSwitch::notesStoreReads));
    EXPECT_TRUE(switches.isOn(FeatureSwitch::notesNativeWrites));

    EXPECT_FALSE(switches.setSwitchedOff({ FeatureSwitch::notesStoreReads }));
    EXPECT_TRUE(switches.setSwitchedOff({ FeatureSwitch::remindersStoreReads, FeatureSwitch::remindersReminderKit }));
    // Same two features in another order: sets compare equal, so this is no change.
    EXPECT_FALSE(switches.setSwitchedOff({ FeatureSwitch::remindersReminderKit, FeatureSwitch::remindersStoreReads }));
    // The new set replaces the old one rather than adding to it, which turns this feature back on.
    EXPECT_TRUE(switches.isOn(FeatureSwitch::notesStoreReads));
    EXPECT_FALSE(switches.isOn(FeatureSwitch::remindersReminderKit));

    EXPECT_TRUE(switches.setSwitchedOff({}));
    for (FeatureSwitch featureSwitch : allFeatureSwitches())
        EXPECT_TRUE(switches.isOn(featureSwitch));
}

TEST(FeatureSwitches, ReadersAndTheWriterMayRunOnAnyThread)
{
    FeatureSwitches switches({});
    std::thread writer([&] {
        // Odd rounds switch the feature off, and the last round is 1999.
        for (int i = 0; i < 2000; ++i)
            switches.setSwitchedOff(i % 2 ? QSet<FeatureSwitch> { FeatureSwitch::notesNativeWrites } : QSet<FeatureSwitch> {});
    });
    // Results are dropped because they depend on timing; the loop only overlaps reads with writes.
    for (int i = 0; i < 2000; ++i)
        (void)switches.isOn(FeatureSwitch::notesNativeWrites);
    writer.join();
    EXPECT_FALSE(switches.isOn(FeatureSwitch::notesNativeWrites)); // the last write switched it off
}
