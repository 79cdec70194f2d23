#include "FeatureUI/Focus/FocusWindowFrames.h"
#include "FeatureUI/Focus/WindowFocusHost.h"
#include "Platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace vantle;
using vantle::test::spinUntil;

namespace {

struct ShownWindow {
    QWindow window;
    ShownWindow()
    {
        window.setGeometry(100, 100, 500, 400);
        window.show();
    }
};

bool near(const QRect& a, const QRect& b)
{
    return (a.topLeft() - b.topLeft()).manhattanLength() <= 4 && std::abs(a.width() - b.width()) <= 4
        && std::abs(a.height() - b.height()) <= 4;
}

} // namespace

TEST(FocusWindowX11, FitMovesToTheSavedFrameAndBack)
{
    ShownWindow shown;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.window));
    ASSERT_TRUE(spinUntil([&] { return shown.window.frameGeometry().width() >= 500; }));
    const QRect start = shown.window.frameGeometry();

    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("preferences.json")));
    defaults.setString(FocusWindowFrames::kFrameKey, QStringLiteral("{{300, 200}, {700, 520}}"));
    FocusWindowFrames frames(defaults);
    frames.setWindow(std::make_shared<WindowFocusHost>(&shown.window));
    frames.fit(true, false);
    EXPECT_TRUE(spinUntil([&] { return near(shown.window.frameGeometry(), QRect(300, 200, 700, 520)); }))
        << shown.window.frameGeometry().x() << "," << shown.window.frameGeometry().y() << " " << shown.window.frameGeometry().width() << "x"
        << shown.window.frameGeometry().height();
    frames.fit(false, false);
    EXPECT_TRUE(spinUntil([&] { return near(shown.window.frameGeometry(), start); }));
}
