/*
 * Covers the outline path built from a geometry and the field of rising bubbles. The path checks
 * compare whole paths or probe single points; the neck form appears only for an attach width above
 * 0.5. The field reads its time from a callback when bubbles spawn or pop, while tick(),
 * position() and paintBubbles() take it as an argument, so the tests set both by hand. A bubble
 * leaves the list after its lifetime, after its pop ring, or at once on exit().
 */
#include "FeatureUI/Celebrations/IslandBloomShape.h"

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// An attach width of 0 keeps the neck out, so only the body is drawn, from its centre, size and
// corner radius.
IslandBloomGeometry body(double cx, double cy, double w, double h, double radius)
{
    return { 200, 0, 0, cx, cy, w, h, radius };
}

QPainterPath roundedRect(const QRectF& r, double radius)
{
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    return p;
}

} // namespace

TEST(IslandBloomShape, BodyAloneIsARoundedRectangleWithAClampedRadius)
{
    struct Case {
        const char* name;
        IslandBloomGeometry geometry;
        QPainterPath expected;
    };
    IslandBloomGeometry atHalf = body(200, 100, 340, 200, 30);
    atHalf.attachWidth = 0.5;
    atHalf.shoulderRadius = 9;
    // The radius is held between 0 and half the shorter side: 40 on a body 30 high becomes 15, and
    // -5 becomes 0.
    const std::vector<Case> cases {
        { "attach width 0.5", atHalf, roundedRect(QRectF(30, 0, 340, 200), 30) },
        { "radius 40 on a body 30 high", body(200, 100, 120, 30, 40), roundedRect(QRectF(140, 85, 120, 30), 15) },
        { "negative radius", body(200, 100, 120, 30, -5), roundedRect(QRectF(140, 85, 120, 30), 0) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(islandBloomPath(c.geometry), c.expected);
    }
    // A negative width leaves no width, its origin right of the centre.
    const QRectF bounds = islandBloomPath(body(200, 100, -40, 30, 10)).boundingRect();
    // The origin comes from the width before it is clamped: 200 - (-40 / 2) = 220.
    EXPECT_DOUBLE_EQ(bounds.left(), 220);
    EXPECT_DOUBLE_EQ(bounds.width(), 0);
}

TEST(IslandBloomShape, NeckHangsFromTheTopEdge)
{
    // The pill: a 190 wide neck with 9 pt shoulders over a body at y 0…128.
    IslandBloomGeometry pill { 200, 190, 9, 200, 64, 190, 128, 64 };
    // The neck is centred on 200, so its left side is at 200 - 190 / 2 = 105.
    QPainterPath path = islandBloomPath(pill);
    EXPECT_EQ(path.elementAt(0).x, 105) << "the body reaches the top edge: no shoulder";
    EXPECT_EQ(path.elementAt(0).y, 0);

    // Dropped 40 below the edge: a neck 100 wide joins it, shoulders rounded by 9.
    IslandBloomGeometry dropped { 200, 100, 9, 200, 140, 300, 120, 30 };
    path = islandBloomPath(dropped);
    // 200 - 50 + 9 = 159: the outline starts one shoulder radius inside the neck's left side and
    // curves out to (150, 9).
    EXPECT_EQ(QPointF(path.elementAt(0)), QPointF(159, 0));
    // The flanks run straight from (150, 9) to the body's top corners at (50, 80) and (350, 80).
    EXPECT_TRUE(path.contains(QPointF(140, 20))) << "inside the flank";
    EXPECT_FALSE(path.contains(QPointF(130, 20))) << "beside it";
    EXPECT_TRUE(path.contains(QPointF(50.5, 80.5))) << "the body's top corners are sharp";
    EXPECT_FALSE(path.contains(QPointF(52, 198))) << "its bottom corners rounded";
    EXPECT_FALSE(path.contains(QPointF(150.5, 0.5))) << "the shoulder is rounded";

    dropped.attachWidth = 0.51;
    path = islandBloomPath(dropped);
    EXPECT_GT(path.elementCount(), 4) << "just above 0.5 the neck form is drawn";
    // The body starts at y 80, so a top of 0 can only come from the neck.
    EXPECT_DOUBLE_EQ(path.boundingRect().top(), 0);
}

namespace {

// field is declared last and so destroyed first, before the clock and the random generator its
// setup refers to. pops and reports are not cleared by make(), so they add up over several calls.
struct Field : ::testing::Test {
    double clock = 10;
    QRandomGenerator random { 24u };
    std::vector<int> pops;
    std::vector<QList<QRectF>> reports;
    std::unique_ptr<BubbleField> field;

    void make(double spread = 238)
    {
        field = std::make_unique<BubbleField>(BubbleField::Setup {
            .origin = QPointF(300, 200),
            .spread = spread,
            .now = [this] { return clock; },
            .random = &random,
            .onPop = [this](int i) { pops.push_back(i); },
            .onRegionsChange = [this](const QList<QRectF>& r) { reports.push_back(r); },
        });
        field->spawn();
    }
    void SetUp() override { make(); }
};

} // namespace

TEST_F(Field, SpawnsOnceWithinTheRanges)
{
    const auto& bubbles = field->bubbles();
    ASSERT_GE(bubbles.size(), 6u);
    ASSERT_LE(bubbles.size(), 9u);
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        const FloatingBubble& b = bubbles[i];
        EXPECT_NEAR(b.birth, 10 + 0.12 * double(i), 1e-12);
        EXPECT_LE(std::abs(b.originX - 300), 119);
        EXPECT_TRUE(b.baseY <= 200 && b.baseY >= 190);
        EXPECT_TRUE(b.lifetime >= 2.5 && b.lifetime <= 4);
        EXPECT_TRUE(b.radius >= 7 && b.radius <= 13);
        EXPECT_FALSE(b.poppedAt);
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports.back().size(), qsizetype(bubbles.size()));
    // The first bubble's region is 2 × (radius + 6) around where it sits now.
    EXPECT_DOUBLE_EQ(reports.back().front().width(), 2 * (bubbles.front().radius + 6));
    EXPECT_EQ(reports.back().front().center(), bubbles.front().position(10));

    const auto count = bubbles.size();
    field->spawn();
    EXPECT_EQ(field->bubbles().size(), count);
    EXPECT_EQ(reports.size(), 1u);

    // A bubble born later sits below its baseY until then, and rises through it at birth.
    const FloatingBubble& last = bubbles.back();
    EXPECT_GT(last.position(10).y(), last.baseY);
    EXPECT_NEAR(last.position(last.birth).y(), last.baseY, 1e-9);
    EXPECT_LT(last.position(last.birth + 1).y(), last.baseY);
}

TEST_F(Field, NoSpreadRisesOnTheAxis)
{
    make(0);
    for (const FloatingBubble& b : field->bubbles())
        EXPECT_EQ(b.originX, 300);
}

TEST_F(Field, PopsReportIndicesOfTheMomentAndRingsFor028Seconds)
{
    // A copy, because the live list shrinks below while the old ids are still needed.
    const std::vector<FloatingBubble> all = field->bubbles();
    clock = 11;
    field->pop(all[0].id);
    field->pop(all[0].id);
    EXPECT_EQ(pops, std::vector<int> { 0 }) << "a double pop is one pop";
    field->pop(9999);
    EXPECT_EQ(pops.size(), 1u);
    const QPointF frozen = field->bubbles()[0].position(11);
    EXPECT_EQ(field->bubbles()[0].position(12), frozen) << "a popped bubble stays put";

    // Lifetimes are at least 2.5 s and the first birth is at 10 s, so at 11.28 s only the popped
    // bubble can be due.
    field->tick(11.28);
    ASSERT_EQ(field->bubbles().size(), all.size()) << "the region stays until a tick past 0.28 s";
    EXPECT_EQ(reports.back().size(), qsizetype(all.size()));
    field->tick(11.2801);
    ASSERT_EQ(field->bubbles().size(), all.size() - 1);
    EXPECT_EQ(field->bubbles()[0].id, all[1].id);

    // With the first bubble gone, all[2] has moved up to index 1.
    clock = 11.48;
    field->pop(all[2].id);
    EXPECT_EQ(pops.back(), 1) << "its index in the list of that moment";

    // The rest expire after their lifetimes; the list then empties.
    field->tick(30);
    EXPECT_TRUE(field->bubbles().empty());
    EXPECT_TRUE(reports.back().isEmpty());
}

TEST_F(Field, ExitClearsEverythingAndNothingComesAgain)
{
    field->exit();
    EXPECT_TRUE(field->bubbles().empty());
    EXPECT_TRUE(reports.back().isEmpty());
    field->spawn();
    EXPECT_TRUE(field->bubbles().empty());
}

TEST_F(Field, PaintsBodiesAndRings)
{
    QImage image(600, 400, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Popped at 12 and painted at 12.1: inside the 0.28 s of the ring and before the earliest
    // expiry at 12.5.
    clock = 12;
    field->pop(field->bubbles()[1].id);
    {
        QPainter painter(&image);
        paintBubbles(painter, field->bubbles(), 12.1, [](PaletteHue) { return QColor(0, 120, 255); });
    }
    // Both samples depend on where the fixed seed puts the bubbles; with another seed a neighbour
    // could cover the popped one's centre.
    const QPointF body = field->bubbles()[0].position(12.1);
    EXPECT_GT(qAlpha(image.pixel(body.toPoint() + QPoint(0, 3))), 40) << "a tinted body";
    const FloatingBubble& popped = field->bubbles()[1];
    EXPECT_EQ(qAlpha(image.pixel(popped.position(12.1).toPoint())), 0) << "a popped bubble is only its ring";
}
