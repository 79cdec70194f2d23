#include "FeatureUI/Design/FocusStage.h"

#include "support/TestSupport.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtQml/qqml.h>

#include <gtest/gtest.h>

#include <memory>

// The module's types, so attached stages exist without an engine.
void qml_register_types_Vantle_Design();

using namespace vantle;

namespace {

using Entry = FocusStageRegistry::Entry;

Entry entry(const QString& id, QRectF frame, std::optional<QString> parent = std::nullopt, std::optional<int> group = std::nullopt)
{
    return Entry { id, frame, std::move(parent), group };
}

// `count` views of 10×10 in one row along the top, the nearest to the
// top-right corner last.
FocusStageRegistry row(int count)
{
    FocusStageRegistry registry;
    registry.bounds = QRectF(0, 0, 1000, 600);
    for (int i = 0; i < count; ++i)
        registry.entries << entry(QString::number(i), QRectF(20 * i, 0, 10, 10));
    return registry;
}

double largest(const QHash<QString, double>& delays)
{
    double value = -1;
    for (const double delay : delays)
        value = std::max(value, delay);
    return value;
}

// The ids by increasing delay.
QStringList order(const QHash<QString, double>& delays)
{
    QStringList ids = delays.keys();
    std::sort(ids.begin(), ids.end(), [&](const QString& a, const QString& b) { return delays.value(a) < delays.value(b); });
    return ids;
}

FocusStage* stageOf(QQuickItem* item)
{
    static const bool registered = [] {
        qml_register_types_Vantle_Design();
        return true;
    }();
    Q_UNUSED(registered);
    return qobject_cast<FocusStage*>(qmlAttachedPropertiesObject<FocusStage>(item, true));
}

QQuickItem* stagedChild(QQuickItem* parent, QRectF geometry)
{
    auto* item = new QQuickItem(parent);
    item->setPosition(geometry.topLeft());
    item->setSize(geometry.size());
    stageOf(item)->setStaged(true);
    return item;
}

// An 800 × 600 item that is the stage of its host.
struct StageRoot {
    QQuickItem root;
    FocusStageHost host;
    StageRoot()
    {
        root.setSize({ 800, 600 });
        stageOf(&root)->setHost(&host);
    }
};

} // namespace

TEST(FocusStageSchedule, StepsSpreadAtMostOneAndOnePointSevenSeconds)
{
    struct Row {
        int count;
        double hideStep;
        double revealStep;
        double lastHide; // -1: none
        double lastReveal;
        double hideTime;
    };
    const Row rows[] = {
        { 0, 0.07, 0.16, -1, -1, 0.35 },
        { 1, 0.07, 0.16, 0, 0, 0.35 },
        { 2, 0.07, 0.16, 0.07, 0.16, 0.42 },
        { 10, 0.07, 0.16, 0.63, 1.44, 0.98 },
        { 12, 0.07, 1.7 / 11, 0.77, 1.7, 1.12 },
        { 16, 1.0 / 15, 1.7 / 15, 1.0, 1.7, 1.35 },
        { 30, 1.0 / 29, 1.7 / 29, 1.0, 1.7, 1.35 },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.count);
        const FocusStageSchedule schedule = row(r.count).schedule();
        EXPECT_EQ(schedule.hideDelays.size(), r.count);
        EXPECT_EQ(schedule.revealDelays.size(), r.count);
        EXPECT_NEAR(largest(schedule.hideDelays), r.lastHide, 1e-9);
        EXPECT_NEAR(largest(schedule.revealDelays), r.lastReveal, 1e-9);
        EXPECT_NEAR(schedule.hideTime, r.hideTime, 1e-9);
        if (r.count >= 2) {
            // The view nearest the corner goes first, the next one a step later.
            const QStringList hidden = order(schedule.hideDelays);
            EXPECT_EQ(hidden.first(), QString::number(r.count - 1));
            EXPECT_NEAR(schedule.hideDelays.value(hidden[1]), r.hideStep, 1e-9);
            EXPECT_NEAR(schedule.revealDelays.value(order(schedule.revealDelays)[1]), r.revealStep, 1e-9);
        }
    }
}

TEST(FocusStageSchedule, ViewsOffStageGetNoDelays)
{
    FocusStageRegistry registry;
    registry.bounds = QRectF(0, 0, 400, 300);
    registry.entries = {
        entry("shown", { 10, 10, 50, 50 }),
        entry("noWidth", { 10, 10, 0, 50 }),
        entry("noHeight", { 10, 10, 50, 0 }),
        entry("outside", { 500, 10, 50, 50 }),
        entry("touching", { 400, 10, 50, 50 }),
        entry("list", { 100, 100, 100, 100 }),
        entry("rowIn", { 100, 150, 100, 20 }, QString("list")),
        entry("rowScrolledOut", { 100, 220, 100, 20 }, QString("list")),
        // Inside its row, but the list above the row does not show it.
        entry("cell", { 100, 225, 100, 5 }, QString("rowScrolledOut")),
    };
    const FocusStageSchedule schedule = registry.schedule();
    EXPECT_EQ(QSet<QString>(schedule.hideDelays.keyBegin(), schedule.hideDelays.keyEnd()), (QSet<QString> { "shown", "list", "rowIn" }));
    EXPECT_EQ(schedule.offStage, (QSet<QString> { "noWidth", "noHeight", "outside", "touching", "rowScrolledOut", "cell" }));
    EXPECT_FALSE(schedule.revealDelays.contains("cell"));
    EXPECT_NEAR(schedule.hideTime, 0.07 * 2 + 0.35, 1e-9);
}

TEST(FocusStageSchedule, ContainersHideAfterAndRevealBeforeWhatTheyHold)
{
    FocusStageRegistry registry;
    registry.bounds = QRectF(0, 0, 1000, 600);
    registry.entries = {
        // The card's centre is nearer the corner than its far row and the loose view.
        entry("card", { 400, 0, 600, 600 }),
        entry("farRow", { 400, 560, 100, 20 }, QString("card")),
        entry("nearRow", { 900, 0, 100, 20 }, QString("card")),
        entry("loose", { 600, 300, 10, 10 }),
        // The same frame, one inside the other: the inner one hides first.
        entry("outer", { 600, 100, 50, 50 }),
        entry("inner", { 600, 100, 50, 50 }, QString("outer")),
    };
    const FocusStageSchedule schedule = registry.schedule();
    const QStringList hidden = order(schedule.hideDelays);
    EXPECT_EQ(hidden.last(), QStringLiteral("card"));
    EXPECT_LT(hidden.indexOf("loose"), hidden.indexOf("farRow"));
    EXPECT_LT(hidden.indexOf("inner"), hidden.indexOf("outer"));
    // Without groups the reveal is the hide played backwards.
    QStringList reversed = hidden;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(order(schedule.revealDelays), reversed);
    // Two calls on an unchanged stage agree.
    EXPECT_EQ(registry.schedule(), schedule);
}

TEST(FocusStageSchedule, RevealGroupsComeFirstInOrderThenTheRest)
{
    FocusStageRegistry registry;
    registry.bounds = QRectF(0, 0, 1000, 600);
    registry.entries = {
        entry("header", { 0, 0, 1000, 40 }),
        entry("dial", { 100, 100, 300, 300 }, std::nullopt, 0),
        entry("face", { 150, 150, 200, 200 }, QString("dial"), 0),
        entry("music", { 0, 500, 1000, 100 }, std::nullopt, 1),
        entry("tasks", { 700, 100, 300, 300 }),
        // Its parent has no entry: still on stage, one level deep.
        entry("orphan", { 500, 100, 10, 10 }, QString("gone"), 1),
    };
    const QStringList revealed = order(registry.schedule().revealDelays);
    ASSERT_EQ(revealed.size(), 6);
    EXPECT_EQ(QSet<QString>(revealed.begin(), revealed.begin() + 2), (QSet<QString> { "dial", "face" }));
    EXPECT_EQ(revealed.indexOf("dial"), 0); // the container before what it holds
    EXPECT_EQ(QSet<QString>(revealed.begin() + 2, revealed.begin() + 4), (QSet<QString> { "music", "orphan" }));
    EXPECT_EQ(QSet<QString>(revealed.begin() + 4, revealed.end()), (QSet<QString> { "header", "tasks" }));
}

TEST(FocusStageHostItems, StagedItemsJoinTheNearestHostAndLeaveWhenGone)
{
    StageRoot stage;
    QQuickItem& root = stage.root;
    FocusStageHost& host = stage.host;
    QQuickItem* card = stagedChild(&root, { 500, 20, 200, 200 });
    QQuickItem* row = stagedChild(card, { 10, 10, 100, 20 });
    stageOf(row)->setRevealGroup(2);
    QQuickItem* hidden = stagedChild(&root, { 10, 10, 50, 50 });
    hidden->setVisible(false);
    QQuickItem loose;
    stagedChild(&loose, { 0, 0, 10, 10 });

    EXPECT_EQ(stageOf(row)->stageHost(), &host);
    EXPECT_EQ(stageOf(loose.childItems().first())->stageHost(), nullptr);
    const FocusStageRegistry registry = host.registry();
    EXPECT_EQ(registry.bounds, QRectF(0, 0, 800, 600));
    ASSERT_EQ(registry.entries.size(), 3);
    const auto find = [&](QQuickItem* item) {
        for (const auto& e : registry.entries)
            if (e.id == stageOf(item)->identity())
                return e;
        return Entry {};
    };
    EXPECT_EQ(find(row).frame, QRectF(510, 30, 100, 20));
    EXPECT_EQ(find(row).parent, stageOf(card)->identity());
    EXPECT_EQ(find(row).revealGroup, 2);
    EXPECT_TRUE(find(hidden).frame.isEmpty()); // not shown: off stage
    EXPECT_EQ(host.schedule().hideDelays.size(), 2);

    delete row;
    EXPECT_EQ(host.registry().entries.size(), 2);
    // An item moved under the stage later joins it.
    QQuickItem* moved = loose.childItems().first();
    moved->setParentItem(&root);
    EXPECT_EQ(stageOf(moved)->stageHost(), &host);
}

// As a component builds a view: the leaves have their parents before the
// subtree has its place. Each staged item below answers for itself when an
// ancestor moves, however deep it sits.
TEST(FocusStageHostItems, ASubtreeBuiltApartJoinsAndLeavesWhole)
{
    StageRoot stage;
    QQuickItem& root = stage.root;
    FocusStageHost& host = stage.host;
    auto* subtree = new QQuickItem;
    QQuickItem* card = stagedChild(subtree, { 100, 100, 200, 200 });
    stageOf(card)->setRevealGroup(1);
    auto* middle = new QQuickItem(card);
    middle->setSize({ 200, 200 });
    QQuickItem* row = stagedChild(middle, { 10, 10, 100, 20 });
    EXPECT_EQ(stageOf(row)->effectiveGroup(), 1);
    EXPECT_EQ(stageOf(row)->stageHost(), nullptr);
    QSignalSpy groupChanged(stageOf(row), &FocusStage::effectiveRevealGroupChanged);

    subtree->setParentItem(&root);
    EXPECT_EQ(stageOf(card)->stageHost(), &host);
    EXPECT_EQ(stageOf(row)->stageHost(), &host);
    EXPECT_EQ(stageOf(row)->parentStage(), stageOf(card));
    EXPECT_GE(groupChanged.count(), 1);
    EXPECT_EQ(host.registry().entries.size(), 2);

    // Moved out of the stage, the card takes its rows along.
    QQuickItem elsewhere;
    card->setParentItem(&elsewhere);
    EXPECT_EQ(stageOf(row)->stageHost(), nullptr);
    EXPECT_TRUE(host.registry().entries.isEmpty());
    // A group set above later still reaches the row.
    stageOf(card)->setRevealGroup(3);
    EXPECT_EQ(stageOf(row)->effectiveGroup(), 3);
    delete card;
    delete subtree;
}

// Stages below one ancestor share its watch: each one that goes, and each
// ancestor that goes before the stages below it, leaves the others watched.
TEST(FocusStageHostItems, StagesSharingAncestorsOutliveEachOtherAndTheirAncestors)
{
    QQuickItem root;
    root.setSize({ 800, 600 });
    FocusStageHost host;
    auto* subtree = new QQuickItem;
    auto* middle = new QQuickItem(subtree);
    QQuickItem* first = stagedChild(middle, { 0, 0, 10, 10 });
    // Not owned by `middle`, so it outlives it.
    auto* second = new QQuickItem;
    second->setSize({ 10, 10 });
    second->setParentItem(middle);
    stageOf(second)->setStaged(true);
    auto* third = stagedChild(second, { 0, 0, 5, 5 });
    delete first;

    // The host named after the tree is built reaches through items without stages.
    subtree->setParentItem(&root);
    stageOf(&root)->setHost(&host);
    EXPECT_EQ(stageOf(second)->stageHost(), &host);
    EXPECT_EQ(stageOf(third)->parentStage(), stageOf(second));
    EXPECT_EQ(host.registry().entries.size(), 2);

    delete middle;
    EXPECT_EQ(second->parentItem(), nullptr);
    EXPECT_EQ(stageOf(second)->stageHost(), nullptr);
    EXPECT_EQ(stageOf(third)->stageHost(), nullptr);
    second->setParentItem(subtree);
    EXPECT_EQ(stageOf(third)->stageHost(), &host);
    EXPECT_EQ(stageOf(third)->parentStage(), stageOf(second));

    // The stage of the host's item goes first, the one below it last.
    stageOf(&root)->setHost(nullptr);
    EXPECT_EQ(stageOf(third)->stageHost(), nullptr);
    delete second;
    delete subtree;
}

// Until a stage is first switched or asked about, a tree is built and
// rearranged with no stage following it: the first switch finds each staged
// item where it is by then, and from then on each follows its item at once.
TEST(FocusStageHostItems, StagesMadeBeforeTheFirstSwitchAreFoundWhereTheyAreThen)
{
    StageRoot stage;
    QQuickItem& root = stage.root;
    FocusStageHost& host = stage.host;
    auto* subtree = new QQuickItem;
    QQuickItem* card = stagedChild(subtree, { 100, 100, 200, 200 });
    QQuickItem* row = stagedChild(card, { 10, 10, 100, 20 });
    QQuickItem* gone = stagedChild(card, { 10, 40, 100, 20 });
    QQuickItem outside;
    QQuickItem* left = stagedChild(&root, { 0, 0, 10, 10 });
    subtree->setParentItem(&root);
    left->setParentItem(&outside);
    delete gone;

    host.setVisible(false);
    EXPECT_EQ(stageOf(card)->stageHost(), &host);
    EXPECT_EQ(stageOf(row)->parentStage(), stageOf(card));
    EXPECT_EQ(stageOf(left)->stageHost(), nullptr);
    EXPECT_EQ(host.registry().entries.size(), 2);
    ASSERT_TRUE(test::spinUntil([&] { return stageOf(row)->progress() == 0.0; }, 2000));
    EXPECT_EQ(stageOf(left)->progress(), 1.0);

    left->setParentItem(&root);
    EXPECT_EQ(stageOf(left)->stageHost(), &host);
    EXPECT_EQ(stageOf(left)->progress(), 0.0);
    delete subtree;
}

TEST(FocusStageHostItems, ItemsHideAfterTheirDelayAndJoinAHiddenStageHidden)
{
    StageRoot stage;
    QQuickItem& root = stage.root;
    FocusStageHost& host = stage.host;
    QQuickItem* first = stagedChild(&root, { 700, 0, 50, 50 });
    QQuickItem* second = stagedChild(&root, { 0, 500, 50, 50 });

    FocusStageSchedule schedule;
    schedule.hideDelays = { { stageOf(first)->identity(), 0.0 }, { stageOf(second)->identity(), 0.3 } };
    host.setSchedule(schedule);
    host.setVisible(false);
    ASSERT_TRUE(test::spinUntil([&] { return stageOf(first)->progress() == 0.0; }, 2000));
    // The second waited its delay, so it is still on its way.
    EXPECT_GT(stageOf(second)->progress(), 0.0);
    ASSERT_TRUE(test::spinUntil([&] { return stageOf(second)->progress() == 0.0; }, 2000));

    // Inserted while hidden: hidden from the start.
    QQuickItem* late = stagedChild(&root, { 10, 10, 10, 10 });
    EXPECT_EQ(stageOf(late)->progress(), 0.0);

    // No entry in the schedule: it reveals at once.
    host.setSchedule({});
    host.setVisible(true);
    ASSERT_TRUE(test::spinUntil([&] { return stageOf(late)->progress() == 1.0 && stageOf(second)->progress() == 1.0; }, 3000));
}

namespace {

// A 400 × 300 stage made from `items` (QML inside an Item that is the stage
// of `stageHost`), with the design module's look.
struct QmlStage {
    QQmlEngine engine;
    std::unique_ptr<QObject> root;
    FocusStageHost* host = nullptr;
    explicit QmlStage(const QByteArray& items)
    {
        // The look's blur is a QML file of the design module.
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Vantle.Design\nItem {\n    width: 400; height: 300\n"
                          "    property alias host: stageHost\n    FocusStageHost { id: stageHost }\n"
                          "    FocusStage.host: stageHost\n"
                + items + "}\n",
            QUrl());
        root.reset(component.create());
        EXPECT_TRUE(root) << qPrintable(component.errorString());
        if (root)
            host = qvariant_cast<FocusStageHost*>(root->property("host"));
    }
    [[nodiscard]] QQuickItem* item(const char* name) const
    {
        return root ? root->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
    }
};

} // namespace

TEST(FocusStageHostItems, TheBlurDrawsThroughTheLayerOnlyWhileItShows)
{
    QmlStage stage(R"(
        Rectangle { objectName: "plain"; width: 100; height: 100; color: "red"; FocusStage.staged: true }
        Rectangle {
            objectName: "ownEffect"; x: 200; width: 100; height: 100; color: "blue"
            FocusStage.staged: true
            layer.enabled: true
        }
        Rectangle { objectName: "waiting"; y: 150; width: 100; height: 100; color: "green"; FocusStage.staged: true }
    )");
    QQuickItem* plain = stage.item("plain");
    QQuickItem* ownEffect = stage.item("ownEffect");
    QQuickItem* waiting = stage.item("waiting");
    ASSERT_TRUE(stage.host && plain && ownEffect && waiting);
    auto* layer = qvariant_cast<QObject*>(plain->property("layer"));
    EXPECT_FALSE(stageOf(plain)->drawsLook());

    FocusStageSchedule schedule;
    schedule.hideDelays = { { stageOf(waiting)->identity(), 0.2 } };
    stage.host->setSchedule(schedule);
    stage.host->setVisible(false);
    // Its first steps draw without a layer: the change shows in the next
    // frame, with no pass of its own to draw first.
    EXPECT_FALSE(stageOf(plain)->drawsLook());
    EXPECT_TRUE(stageOf(plain)->drawsPlainLook());
    // One waiting for its turn in the wave draws as it was until it moves:
    // the looks of a whole page are not made in the wave's first frame.
    EXPECT_FALSE(stageOf(waiting)->drawsLook());
    EXPECT_FALSE(stageOf(waiting)->drawsPlainLook());
    EXPECT_FALSE(qvariant_cast<QObject*>(waiting->property("layer"))->property("enabled").toBool());
    // The blur comes once it shows, through the layer; the item's own
    // opacity and scale are then its own again.
    ASSERT_TRUE(test::spinUntil([&] { return stageOf(plain)->drawsLook(); }, 3000));
    EXPECT_TRUE(layer->property("enabled").toBool());
    EXPECT_FALSE(stageOf(plain)->drawsPlainLook());
    EXPECT_EQ(plain->opacity(), 1.0);
    EXPECT_EQ(plain->scale(), 1.0);
    // At rest hidden it draws nothing, with no layer.
    ASSERT_TRUE(test::spinUntil([&] { return stageOf(waiting)->progress() == 0.0; }, 3000));
    for (QQuickItem* hidden : { plain, waiting }) {
        EXPECT_FALSE(stageOf(hidden)->drawsLook());
        EXPECT_EQ(hidden->opacity(), 0.0);
        EXPECT_FALSE(qvariant_cast<QObject*>(hidden->property("layer"))->property("enabled").toBool());
    }
    // An item drawing its own layer keeps it as it was.
    EXPECT_FALSE(stageOf(ownEffect)->drawsLook());
    EXPECT_EQ(ownEffect->opacity(), 1.0);
    auto* ownLayer = qvariant_cast<QObject*>(ownEffect->property("layer"));
    EXPECT_EQ(qvariant_cast<QQmlComponent*>(ownLayer->property("effect")), nullptr);

    stage.host->setVisible(true);
    ASSERT_TRUE(test::spinUntil(
        [&] { return stageOf(plain)->progress() == 1.0 && stageOf(waiting)->progress() == 1.0 && !stageOf(plain)->drawsPlainLook(); },
        3000));
    EXPECT_FALSE(layer->property("enabled").toBool());
    EXPECT_EQ(plain->opacity(), 1.0);
    EXPECT_EQ(plain->scale(), 1.0);
    EXPECT_TRUE(ownLayer->property("enabled").toBool());
}

TEST(FocusStageHostItems, WhatAnItemIsGivenWhileHiddenComesBackWhenShown)
{
    QmlStage stage(R"(
        Rectangle {
            objectName: "dimmed"; width: 100; height: 100; color: "red"
            property bool dim: false
            opacity: dim ? 0.5 : 1
            scale: dim ? 0.8 : 1
            FocusStage.staged: true
        }
    )");
    QQuickItem* dimmed = stage.item("dimmed");
    ASSERT_TRUE(stage.host && dimmed);
    stage.host->setVisible(false);
    ASSERT_TRUE(test::spinUntil([&] { return stageOf(dimmed)->progress() == 0.0; }, 3000));
    dimmed->setProperty("dim", true);
    EXPECT_EQ(dimmed->opacity(), 0.0) << "hidden, whatever it is given";
    stage.host->setVisible(true);
    ASSERT_TRUE(test::spinUntil([&] { return stageOf(dimmed)->progress() == 1.0 && !stageOf(dimmed)->drawsPlainLook(); }, 3000));
    EXPECT_EQ(dimmed->opacity(), 0.5);
    EXPECT_EQ(dimmed->scale(), 0.8);
    // Its bindings still hold.
    dimmed->setProperty("dim", false);
    EXPECT_EQ(dimmed->opacity(), 1.0);
    EXPECT_EQ(dimmed->scale(), 1.0);
}

TEST(FocusStageHostItems, AViewOffStageMovesAtOnceWithoutABlur)
{
    QmlStage stage(R"(
        Rectangle { objectName: "shown"; width: 100; height: 100; color: "red"; FocusStage.staged: true }
        Rectangle { objectName: "outside"; x: 500; width: 100; height: 100; color: "blue"; FocusStage.staged: true }
    )");
    QQuickItem* shown = stage.item("shown");
    QQuickItem* outside = stage.item("outside");
    ASSERT_TRUE(stage.host && shown && outside);
    bool outsideBlurred = false;
    // Goes before the stage does, whose items still move as they go.
    QObject watching;
    QObject::connect(stageOf(outside), &FocusStage::progressChanged, &watching, [&] { outsideBlurred |= stageOf(outside)->drawsLook(); });
    stage.host->setSchedule(stage.host->schedule());
    EXPECT_TRUE(stage.host->currentSchedule().offStage.contains(stageOf(outside)->identity()));
    stage.host->setVisible(false);
    ASSERT_TRUE(test::spinUntil([&] { return stageOf(outside)->progress() == 0.0 && stageOf(shown)->progress() == 0.0; }, 3000));
    EXPECT_FALSE(outsideBlurred);
    EXPECT_EQ(outside->opacity(), 0.0);
}
