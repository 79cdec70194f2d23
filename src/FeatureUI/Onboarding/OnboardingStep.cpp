/*
 * Answers questions about the tour's steps from one table of ids, chapters, hues and permissions.
 * A step finds its row by position, while a search by id or chapter walks allSteps in tour order.
 * The table is constant and no other state is kept, so the functions can be called in any order.
 */
#include "FeatureUI/Onboarding/OnboardingStep.h"

#include <QList>

namespace vantle::onboarding {

namespace {

struct StepRow {
    const char* id;
    OnboardingChapter chapter;
    const char* hue;
    std::optional<Permission> permission;
};

// Rows must stand in the order of OnboardingStep, because row() indexes them by the enum's value;
// a misplaced row would give a step another's id and permission. Since steps are stored by id,
// renaming one makes stored values fail to match.
const std::array<StepRow, 10>& rows()
{
    static const std::array<StepRow, 10> table { {
        { "welcome", OnboardingChapter::welcome, "", std::nullopt },
        { "notch", OnboardingChapter::tour, "indigo", std::nullopt },
        { "tour", OnboardingChapter::tour, "", std::nullopt },
        { "privacy", OnboardingChapter::tour, "teal", std::nullopt },
        { "calendars", OnboardingChapter::access, "red", Permission::calendars },
        { "reminders", OnboardingChapter::access, "green", Permission::reminders },
        { "fullDiskAccess", OnboardingChapter::access, "yellow", Permission::fullDiskAccess },
        { "hotkeys", OnboardingChapter::personalize, "purple", std::nullopt },
        { "appearance", OnboardingChapter::personalize, "", std::nullopt },
        { "finish", OnboardingChapter::ready, "", std::nullopt },
    } };
    return table;
}

const StepRow& row(OnboardingStep step)
{
    return rows()[std::size_t(position(step))];
}

} // namespace

QString id(OnboardingStep step)
{
    return QString::fromLatin1(row(step).id);
}

std::optional<OnboardingStep> stepFromId(const QString& id)
{
    for (OnboardingStep step : allSteps) {
        if (id == QLatin1String(row(step).id))
            return step;
    }
    return std::nullopt;
}

// Null after the last step: finish is at position 9, and 10 is past the end.
std::optional<OnboardingStep> next(OnboardingStep step)
{
    const int p = position(step) + 1;
    if (p >= int(allSteps.size()))
        return std::nullopt;
    return allSteps[std::size_t(p)];
}

std::optional<OnboardingStep> previous(OnboardingStep step)
{
    const int p = position(step) - 1;
    if (p < 0)
        return std::nullopt;
    return allSteps[std::size_t(p)];
}

OnboardingChapter chapter(OnboardingStep step)
{
    return row(step).chapter;
}

QString hue(OnboardingStep step)
{
    return QString::fromLatin1(row(step).hue);
}

std::optional<Permission> permission(OnboardingStep step)
{
    return row(step).permission;
}

// Takes 0 to 4; a raw 5 or -1 gives null instead of reading outside the array.
std::optional<OnboardingChapter> chapterFromRaw(int raw)
{
    if (raw < 0 || raw >= int(allChapters.size()))
        return std::nullopt;
    return allChapters[std::size_t(raw)];
}

QString title(OnboardingChapter chapter)
{
    switch (chapter) {
    case OnboardingChapter::welcome:
        return QStringLiteral("Welcome");
    case OnboardingChapter::tour:
        return QStringLiteral("Tour");
    case OnboardingChapter::access:
        return QStringLiteral("Access");
    case OnboardingChapter::personalize:
        return QStringLiteral("Personalize");
    case OnboardingChapter::ready:
        return QStringLiteral("Ready");
    }
    // Reached by a value outside the enum, such as an unchecked cast.
    return {};
}

QList<OnboardingStep> steps(OnboardingChapter of)
{
    QList<OnboardingStep> result;
    for (OnboardingStep step : allSteps) {
        if (chapter(step) == of)
            result.append(step);
    }
    return result;
}

} // namespace vantle::onboarding
