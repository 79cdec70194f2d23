// The Feedback section in the application's window over the mock services,
// its model talking to a local service: reached through Settings, a report
// typed and sent with Ctrl+Return through the X server (xdotool), and a PNG
// another X client offers pasted as the screenshot.
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Feedback/FeedbackIdentity.h"
#include "FeatureUI/Feedback/FeedbackImageProvider.h"
#include "FeatureUI/Feedback/FeedbackModel.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "FeedbackTestSupport.h"
#include "Persistence/InMemoryKeyValueStore.h"
#include "Platform/Clipboard/ClipboardSource.h"
#include "Theming/Theme.h"
#include "support/QuickItems.h"
#include "support/ServicesHarness.h"
#include "support/WindowSettle.h"
#include "support/XdoTool.h"

#include <QBuffer>
#include <QImageWriter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Each macro references the plugin class of a statically linked QML module, so the linker keeps it
// and the engine can resolve the module's import without a plugin on disk. They stand at global
// scope because the macro declares symbols that a surrounding namespace would rename.
Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_StylePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_MainWindowPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_CommandPalettePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_FeedbackPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_SettingsPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_AppPlugin)

namespace vantle {
namespace {

// By the time a test body starts, the window is shown and active, Settings is open at Feedback,
// and the model has finished its first load. Input goes through the X server rather than as
// synthetic Qt events, so focus, shortcuts and hit testing all take part.
class FeedbackWindow : public ::testing::Test
{
protected:
    // The order matters: the model gets its client and clipboard first, then the singletons and
    // image providers are installed, and only then is the QML created that reads them. A failed
    // ASSERT here skips the test body, but TearDown still runs, so it has to cope with a window
    // that was never created.
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool is not installed";
        // A POST answers 201 with the entry sent-1 and four reports remaining; any other method
        // gets an empty history with five. The id comes back later in the object name
        // feedbackEntry_sent-1, which ties the listed row to this reply.
        server.add(test::kFeedbackPath, [this](const QHttpServerRequest& request) {
            if (request.method() == QHttpServerRequest::Method::Post)
                return test::json("{\"entry\":" + test::entryJson(QStringLiteral("sent-1")) + ",\"remaining\":4}",
                    QHttpServerResponse::StatusCode::Created);
            return test::json("{\"entries\":[],\"remaining\":5}");
        });
        FeedbackModel& model = harness.services->feedback();
        // The identity is backed by an in-memory store, so the test neither reads nor leaves
        // behind a stored key.
        model.setClient(FeedbackClient(server.url(test::kFeedbackPath),
            std::make_shared<FeedbackIdentity>([] { return std::make_unique<InMemoryKeyValueStore>(); }), QStringLiteral("2.1 (340)"),
            FeedbackClient::systemVersion()));
        model.setClipboard(&clipboard);

        Theme::instance()->setEngine(harness.theme.get());
        ServicesSingleton::install(harness.services.get());
        NavigationSingleton::install(&navigation);
        engine.addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(engine);
        FeedbackImageProvider::install(engine);
        QQmlComponent component(&engine);
        // The three shortcuts count how often each sequence reaches the window. hit() uses the
        // sequence text as the key and starts a missing one at 0, and the C++ side reads the map
        // back through the shortcutHits property.
        component.setData("import QtQuick\nimport QtQuick.Controls\nimport Vantle.App\n"
                          "ApplicationWindow { width: 1200; height: 900\n"
                          "  property var shortcutHits: ({})\n"
                          "  function hit(keys) { const hits = shortcutHits; hits[keys] = (hits[keys] || 0) + 1; shortcutHits = hits }\n"
                          // Window shortcuts as the menus and the pages have them.
                          "  Shortcut { sequence: 'Escape'; onActivated: hit(sequence) }\n"
                          "  Shortcut { sequence: 'Ctrl+Tab'; onActivated: hit(sequence) }\n"
                          "  Shortcut { sequence: 'Ctrl+,'; onActivated: hit(sequence) }\n"
                          "  MainWindowScene { anchors.fill: parent } }",
            QUrl(QStringLiteral("qrc:/feedback-window-test.qml")));
        // create() returns null when the QML fails to load, and the cast passes that on, so the
        // next check can print the component's error string.
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << qPrintable(component.errorString());
        window->setGeometry(60, 40, 1200, 900);
        window->show();
        window->requestActivate();
        // xdotool's key events go to whichever window has the X input focus, so nothing may be
        // typed until this window is active.
        ASSERT_TRUE(test::spinUntil([&] { return window->isExposed() && window->isActive(); }, 10000));

        navigation.setSection(SidebarSection::settings);
        ASSERT_TRUE(test::spinUntil([&] { return item(QStringLiteral("settingsSection_feedback")) != nullptr; }, 10000));
        // click() works out the target's position once. Waiting for the scene to settle keeps a
        // row that is still moving from sliding away from under the pointer.
        settle();
        ASSERT_TRUE(click(item(QStringLiteral("settingsSection_feedback"))));
        ASSERT_TRUE(test::spinUntil([&] { return model.hasLoaded() && item(QStringLiteral("feedbackTitleField")) != nullptr; }, 10000));
        settle();
    }
    void TearDown() override
    {
        // The window goes first, while the singletons its bindings read are still installed. Work
        // posted during its destruction is then delivered, and only after that are the global
        // pointers cleared, since the objects behind them die with the fixture.
        window.reset();
        test::deliverPostedWork();
        NavigationSingleton::install(nullptr);
        ServicesSingleton::install(nullptr);
        Theme::instance()->setEngine(nullptr);
    }

    QQuickItem* item(const QString& name) const { return test::findItemNamed(window->contentItem(), name); }
    // Clicks the centre of the item with the left button. A null target gives false, so passing
    // the result of item() straight in turns a missing item into a failed assertion instead of a
    // crash.
    bool click(QQuickItem* target)
    {
        if (!target)
            return false;
        const QPointF centre = window->mapToGlobal(target->mapToScene(QPointF(target->width() / 2, target->height() / 2)));
        return test::pointerTo(centre) && test::xdotool({ QStringLiteral("click"), QStringLiteral("1") });
    }
    void settle() { ASSERT_TRUE(test::waitUntilSettled(window.get())); }
    // Types into whatever has keyboard focus, with 20 ms between keys; the tests click a field
    // first to choose where the text lands.
    bool type(const QString& text)
    {
        return test::xdotool({ QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text });
    }

    // Members are destroyed in reverse order. This one comes first so that it exists before the
    // services are built and outlasts them, and the window comes last so that it is gone before
    // the engine that created it.
    test::TemporaryXdg xdg;
    test::ServicesHarness harness;
    test::TestHttpServer server;
    QtClipboardSource clipboard;
    // The initializer copies the harness's clock, so the harness has to be declared above this
    // member.
    NavigationModel navigation { [clock = harness.clock] { return clock->now(); } };
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
};

TEST_F(FeedbackWindow, CtrlReturnSendsTheTypedReportOnce)
{
    FeedbackModel& model = harness.services->feedback();
    ASSERT_TRUE(click(item(QStringLiteral("feedbackTitleField"))));
    ASSERT_TRUE(type(QStringLiteral("Notch flickers")));
    ASSERT_TRUE(click(item(QStringLiteral("feedbackDescriptionArea"))));
    ASSERT_TRUE(type(QStringLiteral("After the display wakes.")));
    // xdotool may return before the window has handled the keys. Waiting for canSend() makes sure
    // the typed text has reached the model before the shortcut is pressed.
    ASSERT_TRUE(test::spinUntil([&] { return model.canSend(); }));
    ASSERT_TRUE(test::xdotool({ QStringLiteral("key"), QStringLiteral("ctrl+Return") }));
    ASSERT_TRUE(test::spinUntil([&] { return model.notice() == QStringLiteral("Thanks! Your bug report was sent."); }, 10000));

    // The server records the request that loads the history as well, so only POSTs are counted.
    const auto posts = [this] {
        int count = 0;
        for (const auto& hit : server.hits[test::kFeedbackPath])
            count += hit.method == QHttpServerRequest::Method::Post ? 1 : 0;
        return count;
    };
    EXPECT_EQ(posts(), 1);
    for (const auto& hit : server.hits[test::kFeedbackPath]) {
        if (hit.method != QHttpServerRequest::Method::Post)
            continue;
        EXPECT_EQ(hit.header("X-Feedback-Key").size(), 64);
        const QJsonObject body = QJsonDocument::fromJson(hit.body).object();
        EXPECT_EQ(body.value("title").toString(), QStringLiteral("Notch flickers"));
        // Ctrl+Return sent; it put no line break in the description.
        EXPECT_EQ(body.value("description").toString(), QStringLiteral("After the display wakes."));
    }
    ASSERT_TRUE(test::spinUntil([&] { return item(QStringLiteral("feedbackEntry_sent-1")) != nullptr; }));
    EXPECT_TRUE(item(QStringLiteral("feedbackNotice"))->isVisible());
    // A successful send empties the draft in the model, and the field on screen follows it.
    EXPECT_TRUE(model.title().isEmpty());
    EXPECT_TRUE(item(QStringLiteral("feedbackTitleField"))->property("text").toString().isEmpty());
}

// Tab leaves the description as it leaves every other field, and types
// nothing into it. Escape, Ctrl+Tab and Ctrl+, do there what they do in the
// title field and anywhere else in Settings: they reach the window's
// shortcuts, and type nothing.
TEST_F(FeedbackWindow, TabLeavesTheDescription)
{
    QQuickItem* area = item(QStringLiteral("feedbackDescriptionArea"));
    ASSERT_TRUE(click(area));
    ASSERT_TRUE(type(QStringLiteral("Steps")));
    ASSERT_TRUE(
        test::spinUntil([&] { return area->hasActiveFocus() && harness.services->feedback().details() == QStringLiteral("Steps"); }));
    ASSERT_TRUE(test::xdotool({ QStringLiteral("key"), QStringLiteral("Tab") }));
    // Asking for a non-null focus item as well tells moving on to another control from merely
    // losing focus.
    ASSERT_TRUE(test::spinUntil([&] { return !area->hasActiveFocus() && window->activeFocusItem() != nullptr; }));
    EXPECT_EQ(harness.services->feedback().details(), QStringLiteral("Steps"));

    const auto hits = [this](const QString& keys) { return window->property("shortcutHits").toMap().value(keys).toInt(); };
    // The left name is the X key name xdotool expects, the right one the sequence text under which
    // the window counts the hit.
    const std::pair<QString, QString> presses[] = {
        { QStringLiteral("Escape"), QStringLiteral("Escape") },
        { QStringLiteral("ctrl+Tab"), QStringLiteral("Ctrl+Tab") },
        { QStringLiteral("ctrl+comma"), QStringLiteral("Ctrl+,") },
    };
    int round = 0;
    for (const QString& field : { QStringLiteral("feedbackTitleField"), QStringLiteral("feedbackDescriptionArea") }) {
        // Counts add up across the fields: each sequence must stand at 1 after the title field and
        // at 2 after the description. A shortcut that fired twice in the first round would
        // therefore spoil the second.
        ++round;
        QQuickItem* target = item(field);
        ASSERT_TRUE(target);
        for (const auto& [press, sequence] : presses) {
            SCOPED_TRACE((field + QLatin1Char(' ') + sequence).toStdString());
            // Focus is put back before every press, so a shortcut that moves it cannot change
            // where the next key goes.
            target->forceActiveFocus(Qt::MouseFocusReason);
            ASSERT_TRUE(test::spinUntil([&] { return target->hasActiveFocus(); }));
            ASSERT_TRUE(test::xdotool({ QStringLiteral("key"), press }));
            EXPECT_TRUE(test::spinUntil([&] { return hits(sequence) == round; }));
        }
    }
    EXPECT_EQ(harness.services->feedback().details(), QStringLiteral("Steps"));
    EXPECT_TRUE(harness.services->feedback().title().isEmpty());
}

TEST_F(FeedbackWindow, PasteAttachesAPngAnotherClientOffers)
{
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(QColor(20, 160, 90));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    ASSERT_TRUE(test::xclipOffer(png, QStringLiteral("image/png")));

    FeedbackModel& model = harness.services->feedback();
    ASSERT_TRUE(click(item(QStringLiteral("feedbackPasteButton"))));
    // The image arrives from another process, so the paste completes some time after the click. On
    // a timeout the form's error is printed.
    ASSERT_TRUE(test::spinUntil([&] { return model.hasScreenshot(); }, 10000)) << model.formError().toStdString();
    EXPECT_EQ(model.screenshot()->pixelWidth, 320);
    EXPECT_EQ(model.screenshot()->pixelHeight, 200);
    settle();
    EXPECT_TRUE(item(QStringLiteral("feedbackRemoveButton"))->isVisible());
    EXPECT_EQ(item(QStringLiteral("feedbackChooseButton"))->property("text").toString(), QStringLiteral("Replace\u2026"));
}

} // namespace
} // namespace vantle
