/*
 * Pins the order of the tour and the lookups keyed on a step: position, id, chapter, hue and
 * permission. The first test walks a hand-written table beside allSteps, so a step added, removed
 * or moved fails until its row follows. The second covers what the table can't: both ends of the
 * tour, ids and raw chapter numbers that must be refused, and the grouping of steps by chapter.
 */
#include "FeatureUI/Onboarding/OnboardingStep.h"

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::onboarding;
using S = OnboardingStep;
using C = OnboardingChapter;

TEST(OnboardingStep, TableOfStepsInTourOrder)
{
    struct Row {
        S step;
        const char* id;
        C chapter;
        const char* hue;
        std::optional<Permission> permission;
    };
    const Row rows[] = {
        { S::welcome, "welcome", C::welcome, "", std::nullopt },
        { S::notch, "notch", C::tour, "indigo", std::nullopt },
        { S::tour, "tour", C::tour, "", std::nullopt },
        { S::privacy, "privacy", C::tour, "teal", std::nullopt },
        { S::calendars, "calendars", C::access, "red", Permission::calendars },
        { S::reminders, "reminders", C::access, "green", Permission::reminders },
        { S::fullDiskAccess, "fullDiskAccess", C::access, "yellow", Permission::fullDiskAccess },
        { S::hotkeys, "hotkeys", C::personalize, "purple", std::nullopt },
        { S::appearance, "appearance", C::personalize, "", std::nullopt },
        { S::finish, "finish", C::ready, "", std::nullopt },
    };
    // Fatal on purpose: the loop indexes rows by the size of allSteps, so a shorter table would be
    // read past its end.
    ASSERT_EQ(std::size(rows), allSteps.size());
    for (std::size_t i = 0; i < allSteps.size(); ++i) {
        SCOPED_TRACE(rows[i].id);
        EXPECT_EQ(allSteps[i], rows[i].step);
        EXPECT_EQ(position(rows[i].step), int(i));
        EXPECT_EQ(id(rows[i].step), QString::fromLatin1(rows[i].id));
        EXPECT_EQ(stepFromId(QString::fromLatin1(rows[i].id)), rows[i].step);
        EXPECT_EQ(chapter(rows[i].step), rows[i].chapter);
        EXPECT_EQ(hue(rows[i].step), QString::fromLatin1(rows[i].hue));
        EXPECT_EQ(permission(rows[i].step), rows[i].permission);
    }
}

TEST(OnboardingStep, EndsIdsAndChapters)
{
    EXPECT_EQ(next(S::finish), std::nullopt);
    EXPECT_EQ(previous(S::welcome), std::nullopt);
    EXPECT_EQ(next(S::hotkeys), S::appearance);
    EXPECT_EQ(previous(S::calendars), S::privacy);
    // Ids match exactly: wrong case, a leading space or an empty string gives no step.
    for (const char* wrong : { "Welcome", "", "fulldiskaccess", " welcome" })
        EXPECT_EQ(stepFromId(QString::fromLatin1(wrong)), std::nullopt) << wrong;

    EXPECT_EQ(chapterFromRaw(5), std::nullopt);
    EXPECT_EQ(chapterFromRaw(-1), std::nullopt);
    EXPECT_EQ(chapterFromRaw(3), C::personalize);
    EXPECT_EQ(steps(C::personalize), (QList<S> { S::hotkeys, S::appearance }));
    EXPECT_EQ(title(C::access), QStringLiteral("Access"));
    // The chapters' steps, in chapter order, are the whole tour.
    QList<S> joined;
    // Compared as an ordered list, so a step left out, listed under two chapters or out of place
    // breaks the equality.
    for (C c : allChapters)
        joined += steps(c);
    EXPECT_EQ(joined, QList<S>(allSteps.begin(), allSteps.end()));
}
