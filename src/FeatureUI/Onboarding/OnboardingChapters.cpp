/*
 * Works out the top bar's segments from the model's current and furthest steps, and turns a click
 * on one into a move. It keeps no state: segments() and open() both go through segment(), so what
 * is drawn as reachable and what a click accepts follow the same rule.
 */
#include "FeatureUI/Onboarding/OnboardingChapters.h"

#include "FeatureUI/Onboarding/OnboardingModel.h"

#include <algorithm>

namespace vantle {

OnboardingChapters::OnboardingChapters(QObject* parent)
    : QObject(parent)
{ }

OnboardingChapters::Segment OnboardingChapters::segment(OnboardingChapter chapter, OnboardingStep step, OnboardingStep furthest)
{
    Segment segment;
    segment.title = onboarding::title(chapter);
    const QList<OnboardingStep> steps = onboarding::steps(chapter);
    const OnboardingChapter current = onboarding::chapter(step);
    segment.isCurrent = chapter == current;
    // Compares with the furthest step, not the current one, so chapters already visited stay
    // reachable after going back.
    segment.isReachable = !steps.isEmpty() && onboarding::position(furthest) >= onboarding::position(steps.first());
    if (chapter < current) {
        segment.fill = 1;
    } else if (chapter == current) {
        // Counts the current step as filled: the second of four steps gives (1 + 1) / 4 = 0.5. A
        // step missing from the list counts as the first, and the size is kept at 1 or more to
        // avoid dividing by zero.
        const int k = std::max<int>(0, int(steps.indexOf(step)));
        segment.fill = double(k + 1) / double(std::max<qsizetype>(steps.size(), 1));
    }
    // Tested before the fill, because the last step of the current chapter already fills it to 1
    // and would read as done.
    if (segment.isCurrent)
        segment.value = QStringLiteral("Current");
    else if (segment.fill >= 1)
        segment.value = QStringLiteral("Done");
    else
        segment.value = QStringLiteral("Not started");
    return segment;
}

QVariantList OnboardingChapters::segments(OnboardingModel* model)
{
    QVariantList list;
    if (!model)
        return list;
    for (OnboardingChapter chapter : onboarding::allChapters) {
        const Segment s = segment(chapter, model->step(), model->furthest());
        list.append(QVariantMap {
            { QStringLiteral("chapter"), static_cast<int>(chapter) },
            { QStringLiteral("title"), s.title },
            { QStringLiteral("isCurrent"), s.isCurrent },
            { QStringLiteral("isReachable"), s.isReachable },
            { QStringLiteral("fill"), s.fill },
            { QStringLiteral("value"), s.value },
        });
    }
    return list;
}

void OnboardingChapters::open(OnboardingModel* model, int chapter)
{
    const auto target = onboarding::chapterFromRaw(chapter);
    // The raw number comes from QML, so one that matches no chapter is ignored.
    if (!model || !target || *target == onboarding::chapter(model->step()))
        return;
    const Segment s = segment(*target, model->step(), model->furthest());
    const QList<OnboardingStep> steps = onboarding::steps(*target);
    if (s.isReachable && !steps.isEmpty())
        model->go(steps.first());
}

} // namespace vantle

#include "moc_OnboardingChapters.cpp"
