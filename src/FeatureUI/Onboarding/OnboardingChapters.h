#pragma once

#include "FeatureUI/Onboarding/OnboardingStep.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace vantle {

class OnboardingModel;

// The top bar's chapter segments: for each chapter whether it is current,
// whether it can be jumped to (its first step has been reached) and how far
// it is filled.
class OnboardingChapters : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    struct Segment {
        QString title;
        bool isCurrent = false;
        bool isReachable = false;
        double fill = 0;
        // "Current", "Done" or "Not started".
        QString value;
    };

    explicit OnboardingChapters(QObject* parent = nullptr);

    [[nodiscard]] static Segment segment(OnboardingChapter chapter, OnboardingStep step, OnboardingStep furthest);
    // The five segments for the model's step and furthest step, as maps
    // with "chapter", "title", "isCurrent", "isReachable", "fill", "value".
    Q_INVOKABLE static QVariantList segments(vantle::OnboardingModel* model);
    // A click on a segment: the chapter's first step, unless it is current.
    Q_INVOKABLE static void open(vantle::OnboardingModel* model, int chapter);
};

} // namespace vantle
