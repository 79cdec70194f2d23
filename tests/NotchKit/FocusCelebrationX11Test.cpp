/*
 * Runs the celebration overlay on a live X11 display, with picom as compositor, xlogo as the
 * window beneath and xdotool supplying clicks and keys. A test sets a request on a fake source and
 * calls its onChange; the controller then either shows a panel or finishes the request. The
 * display is shared by the tests, so the ones that start picom also stop it, and the one that
 * needs it absent waits for that. Effects that arrive through other processes or the event loop
 * are awaited with spinUntil.
 */
#include "App/FocusCelebrationWindowController.h"
#include "NotchKit/FocusCelebrationPanel.h"
#include "Platform/UserDefaults.h"
#include "Platform/X11Desktop/X11Desktop.h"
#include "Theming/ThemeEngine.h"
#include "Theming/ThemeLoader.h"
#include "Theming/ThemeResources.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QProcess>
#include <QQuickItem>
#include <QSignalSpy>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// Blocks for up to five seconds and succeeds only if xdotool ended in that time with exit code 0.
// The output is trimmed so that a single window id can be converted to a number directly, and it
// is filled in on failure too.
bool overlayXdotool(const QStringList& arguments, QByteArray* output = nullptr)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    const bool ok = process.waitForFinished(5000) && process.exitCode() == 0;
    if (output)
        *output = process.readAllStandardOutput().trimmed();
    return ok;
}

bool overlayClick(int x, int y)
{
    // The click is sent only if the move succeeded; otherwise it would land wherever the pointer
    // happened to be.
    return overlayXdotool({ QStringLiteral("mousemove"), QString::number(x), QString::number(y) })
        && overlayXdotool({ QStringLiteral("click"), QStringLiteral("1") });
}

// Only the card takes input: x from 800 to 1120 and y from 400 to 580. Dismissals are counted
// through a pointer into the source, since the stage itself is given away and a test could not
// read a counter inside it. The pointer has to be set before requestDismiss is called.
class CardOnlyStage final : public FocusCelebrationOverlayStage
{
public:
    void updatePointer(const std::optional<QPointF>&, bool) override { }
    [[nodiscard]] bool isInteractive(const QPointF& point) const override { return card.contains(point); }
    [[nodiscard]] QList<QRectF> interactiveRegions() const override { return { card }; }
    void requestDismiss() override { ++*dismissals; }
    void setOnRegionsChanged(std::function<void()>) override { }
    QRectF card { 800, 400, 320, 180 };
    int* dismissals = nullptr;
};

// Holds at most one pending request and records what the controller does with it. It has to
// outlive the stages it makes, because they count into its dismissals.
class OneRequestSource final : public FocusCelebrationSource
{
public:
    [[nodiscard]] std::optional<QUuid> pendingRequest() const override { return request; }
    // A test calls onChange by hand, so the controller must exist first: calling an empty
    // std::function throws.
    void setOnRequestChanged(std::function<void()> changed) override { onChange = std::move(changed); }
    void finish(const QUuid& id) override
    {
        finished.append(id);
        // Only the current request is cleared. Finishing an older id while a newer one is pending
        // leaves the newer one in place, which the last test relies on.
        if (request == id)
            request.reset();
    }
    void perform(FocusCelebrationAction) override { }
    [[nodiscard]] std::unique_ptr<FocusCelebrationOverlayStage> makeStage(const StageRequest& made) override
    {
        // The request is kept so that a test can later call its onFinish and read the sound
        // settings passed with it.
        requests.append(made);
        auto stage = std::make_unique<CardOnlyStage>();
        stage->dismissals = &dismissals;
        return stage;
    }
    [[nodiscard]] QQuickItem* makeView(FocusCelebrationOverlayStage&) override { return new QQuickItem; }

    std::optional<QUuid> request;
    QList<StageRequest> requests;
    std::function<void()> onChange;
    QList<QUuid> finished;
    int dismissals = 0;
};

} // namespace

TEST(FocusCelebrationX11, InputShapeIsTheCardAndOtherClicksReachTheWindowBeneath)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("picom")).isEmpty()) << "picom is not installed";
    QProcess compositor;
    compositor.start(QStringLiteral("picom"), { QStringLiteral("--backend"), QStringLiteral("xrender") });
    ASSERT_TRUE(compositor.waitForStarted(5000));
    // A started process is not yet a running compositor, so the test also waits until the desktop
    // reports one.
    ASSERT_TRUE(test::spinUntil([] { return X11Desktop::instance().hasCompositor(); }));

    QProcess beneath;
    // The window is asked to cover x 100 to 400 and y 500 to 800. The click at (250, 650) is its
    // middle and lies well left of the card.
    beneath.start(QStringLiteral("xlogo"), { QStringLiteral("-geometry"), QStringLiteral("300x300+100+500") });
    ASSERT_TRUE(beneath.waitForStarted(5000));
    QByteArray id;
    // The search is repeated because xlogo's window appears some time after its process starts.
    ASSERT_TRUE(test::spinUntil([&] {
        return overlayXdotool(
                   { QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--class"), QStringLiteral("xlogo") }, &id)
            && !id.isEmpty();
    }));
    // The search can print several ids, one to a line; the first is taken.
    const quint32 beneathWindow = id.split('\n').value(0).toUInt();

    test::TemporaryXdg xdg;
    UserDefaults defaults(xdg.path(QStringLiteral("preferences.json")));
    ThemeEngine theme(ThemeLoader(ThemeResources::folder()), defaults, nullptr);
    OneRequestSource source;
    FocusCelebrationWindowController controller(source, theme);
    source.request = QUuid::createUuid();
    // The callback carries no argument, so the request has to be stored before this call for the
    // controller to find it.
    source.onChange();
    ASSERT_TRUE(test::spinUntil([&] { return controller.panel() && controller.panel()->isExposed(); }));
    EXPECT_TRUE(source.finished.isEmpty());
    EXPECT_EQ(controller.panel()->inputShape(), QList { QRect(800, 400, 320, 180) });

    // Outside the card the click goes to the window beneath.
    ASSERT_TRUE(overlayClick(250, 650));
    QByteArray focused;
    EXPECT_TRUE(test::spinUntil([&] {
        // Keyboard focus is the visible sign that the click got through: it has to end up on
        // xlogo's window.
        return overlayXdotool({ QStringLiteral("getwindowfocus") }, &focused) && focused.toUInt() == beneathWindow;
    })) << focused.constData();

    // On the card the overlay takes the press and the focus; Escape asks the stage to end.
    QSignalSpy presses(controller.panel(), &FocusCelebrationPanel::pressed);
    ASSERT_TRUE(overlayClick(900, 450));
    // The press is awaited before Escape is sent, because the key goes to whichever window has the
    // focus at that moment.
    EXPECT_TRUE(test::spinUntil([&] { return presses.count() == 1; }));
    ASSERT_TRUE(overlayXdotool({ QStringLiteral("key"), QStringLiteral("Escape") }));
    EXPECT_TRUE(test::spinUntil([&] { return source.dismissals == 1; }));

    // Both processes are ended and waited for here, so that a later test does not find this
    // compositor or window still on the display.
    beneath.kill();
    beneath.waitForFinished(2000);
    compositor.kill();
    compositor.waitForFinished(2000);
}

TEST(FocusCelebrationX11, WithoutACompositorTheRequestFinishesAtOnce)
{
    // A compositor stopped by an earlier test may take a moment to be noticed as gone.
    ASSERT_TRUE(test::spinUntil([] { return !X11Desktop::instance().hasCompositor(); }));
    test::TemporaryXdg xdg;
    UserDefaults defaults(xdg.path(QStringLiteral("preferences.json")));
    ThemeEngine theme(ThemeLoader(ThemeResources::folder()), defaults, nullptr);
    OneRequestSource source;
    FocusCelebrationWindowController controller(source, theme);
    const QUuid id = QUuid::createUuid();
    source.request = id;
    source.onChange();
    // Comparing the whole list also catches a request that is finished twice.
    EXPECT_TRUE(test::spinUntil([&] { return source.finished == QList { id }; }));
    EXPECT_FALSE(controller.isShowing());
}

TEST(FocusCelebrationX11, TheEndOfAnOldRequestLeavesTheNewerOneShowing)
{
    QProcess compositor;
    compositor.start(QStringLiteral("picom"), { QStringLiteral("--backend"), QStringLiteral("xrender") });
    ASSERT_TRUE(compositor.waitForStarted(5000));
    ASSERT_TRUE(test::spinUntil([] { return X11Desktop::instance().hasCompositor(); }));
    test::TemporaryXdg xdg;
    UserDefaults defaults(xdg.path(QStringLiteral("preferences.json")));
    ThemeEngine theme(ThemeLoader(ThemeResources::folder()), defaults, nullptr);
    OneRequestSource source;
    FocusCelebrationWindowController controller(source, theme);
    const QUuid older = QUuid::createUuid();
    source.request = older;
    source.onChange();
    ASSERT_TRUE(test::spinUntil([&] { return source.requests.size() == 1 && controller.isShowing(); }));
    EXPECT_TRUE(source.requests[0].playsSound) << "sounds on unless stored off";
    // The preferences file is in a fresh temporary folder, so the volume expected is the theme's
    // own.
    EXPECT_DOUBLE_EQ(source.requests[0].volume, theme.tokens().sounds.volume);
    const QUuid newer = QUuid::createUuid();
    source.request = newer;
    source.onChange();
    ASSERT_TRUE(test::spinUntil([&] { return source.requests.size() == 2 && controller.isShowing(); }));
    // Remembered so that the check below can tell the same panel from one closed and built again.
    FocusCelebrationPanel* shown = controller.panel();

    // The older celebration's end arrives late: the newer overlay stays.
    source.requests[0].onFinish();
    // Nothing is expected to change, so there is no condition to wait for. Two turns let queued
    // work run, including work queued during the first turn.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(controller.isShowing());
    EXPECT_EQ(controller.panel(), shown);
    EXPECT_EQ(source.request, newer);

    // The same callback from the request now showing does take the overlay down, so the earlier
    // call was ignored for its age.
    source.requests[1].onFinish();
    EXPECT_TRUE(test::spinUntil([&] { return !controller.isShowing(); }));
    compositor.kill();
    compositor.waitForFinished(2000);
}
