#include "App/FocusCelebrationRouting.h"

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// A stage whose card is one rectangle; records what it was told.
class CardStage final : public FocusCelebrationOverlayStage
{
public:
    QList<QRectF> regions { QRectF(800, 400, 320, 180) };
    std::optional<QPointF> pointer;
    bool down = false;
    int dismissals = 0;

    void updatePointer(const std::optional<QPointF>& point, bool isDown) override
    {
        pointer = point;
        down = isDown;
    }
    [[nodiscard]] bool isInteractive(const QPointF& point) const override
    {
        return std::any_of(regions.begin(), regions.end(), [&](const QRectF& r) { return r.contains(point); });
    }
    [[nodiscard]] QList<QRectF> interactiveRegions() const override { return regions; }
    void requestDismiss() override { ++dismissals; }
    void setOnRegionsChanged(std::function<void()>) override { }
};

const QRect secondScreen(1920, 0, 1920, 1080);

} // namespace

TEST(FocusCelebrationRoutingTest, InputShapeIsTheRegionsExceptWhileAPressIsHeld)
{
    CardStage stage;
    FocusCelebrationRouting routing(stage, secondScreen);
    EXPECT_EQ(routing.inputShape(), QList { QRect(800, 400, 320, 180) });

    // The pointer in canvas coordinates; off the screen it is none.
    routing.poll(QPoint(2000, 500), false);
    EXPECT_EQ(stage.pointer, QPointF(80, 500));
    routing.poll(QPoint(100, 500), false);
    EXPECT_EQ(stage.pointer, std::nullopt);

    // A press on the card, dragged off it: the whole overlay keeps the input.
    routing.pressedOnOverlay();
    routing.poll(QPoint(1920 + 900, 450), true);
    EXPECT_TRUE(stage.down);
    routing.poll(QPoint(1920 + 10, 10), true);
    EXPECT_EQ(routing.inputShape(), QList { QRect(0, 0, 1920, 1080) });
    // The release ends it, wherever it happens.
    routing.poll(QPoint(100, 100), false);
    EXPECT_FALSE(routing.isHolding());
    EXPECT_FALSE(stage.down);
    EXPECT_EQ(routing.inputShape(), QList { QRect(800, 400, 320, 180) });

    // A press elsewhere (the button down without a press on the overlay) holds nothing.
    routing.poll(QPoint(2000, 900), true);
    EXPECT_FALSE(stage.down);

    // Regions outside the canvas are clipped; none means no input anywhere.
    stage.regions = { QRectF(1800, 1000, 400, 400) };
    EXPECT_EQ(routing.inputShape(), QList { QRect(1800, 1000, 120, 80) });
    stage.regions.clear();
    EXPECT_TRUE(routing.inputShape().isEmpty());
}

TEST(FocusCelebrationRoutingTest, TargetScreenFollowsTheFrontmostWindowThenThePointer)
{
    const QList<QRect> screens { QRect(0, 0, 1920, 1080), secondScreen };
    struct Row {
        const char* name;
        std::optional<QRect> frontmost;
        QPoint cursor;
        std::optional<qsizetype> expected;
    };
    const QList<Row> rows {
        { "window on the second screen", QRect(2000, 100, 800, 600), QPoint(10, 10), 1 },
        { "straddling, more on the first", QRect(1500, 100, 600, 600), QPoint(3000, 10), 0 },
        { "straddling equally: the earlier screen", QRect(1720, 100, 400, 600), QPoint(3000, 10), 0 },
        { "no window: under the pointer", std::nullopt, QPoint(3000, 10), 1 },
        { "window on no screen: under the pointer", QRect(-900, -900, 100, 100), QPoint(3000, 10), 1 },
        { "pointer nowhere: the primary", std::nullopt, QPoint(-50, -50), 1 },
    };
    for (const Row& row : rows)
        EXPECT_EQ(FocusCelebrationRouting::targetScreen(row.frontmost, screens, row.cursor, 1), row.expected) << row.name;
    EXPECT_EQ(FocusCelebrationRouting::targetScreen(std::nullopt, {}, QPoint(), std::nullopt), std::nullopt);
}
