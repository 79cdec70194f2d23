#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// The sound toggle's three-bar level meter: 3-point bars 2 points apart,
// centred, standing on the bottom edge. Each bar rises from 30 % of the
// meter's height to all of it and falls back (an ease-out, played forward
// then backward) at its own rate, started at its own phase, so the bars
// never move in step. Under reduce motion they stand still at 60 %.
class OnboardingLevelMeter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr int kBars = 3;
    static constexpr double kBarWidth = 3;
    static constexpr double kGap = 2;

    explicit OnboardingLevelMeter(QObject* parent = nullptr);

    // Seconds of one rise (the fall takes as long), and how far into its
    // rise-and-fall the bar starts.
    [[nodiscard]] static double riseSeconds(int bar);
    [[nodiscard]] static double startOffset(int bar);
    // The bar's centre in a meter `width` wide.
    Q_INVOKABLE static double centreX(int bar, double width);
    // The bar's height `seconds` after the meter started, in a meter `height` tall.
    Q_INVOKABLE static double barHeight(int bar, double seconds, double height, bool reduceMotion);
};

} // namespace vantle
