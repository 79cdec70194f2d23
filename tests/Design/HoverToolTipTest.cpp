#include "FeatureUI/Design/HoverToolTip.h"

#include "support/TestSupport.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// Counts the timer events an object is sent; it sees each before the object does.
class TimerEvents : public QObject
{
public:
    int seen = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        seen += event->type() == QEvent::Timer ? 1 : 0;
        return false;
    }
};

} // namespace

// A tooltip whose delay ends after its engine went (a window taken down
// while the pointer rested on a button) makes nothing and stays quiet.
TEST(HoverToolTip, ADelayEndingAfterTheEngineWentMakesNothing)
{
    auto engine = std::make_unique<QQmlEngine>();
    engine->addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(engine.get());
    component.setData(R"(
        import QtQuick
        import Vantle.Design
        Item {
            width: 80; height: 30
            property alias tip: tip
            HoverToolTip { id: tip; text: "Adds a reminder"; delay: 20; shown: true }
        })",
        QUrl(QStringLiteral("qrc:/test/Tip.qml")));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* tip = root->property("tip").value<HoverToolTip*>();
    ASSERT_TRUE(tip);
    TimerEvents timers;
    tip->installEventFilter(&timers);
    engine.reset();
    ASSERT_TRUE(test::spinUntil([&] { return timers.seen > 0; })) << "the delay never ended";
    EXPECT_EQ(tip->item(), nullptr);
}
