/*
 * Stages the feedback page by running the container's real model against a small HTTP server that
 * answers with canned JSON. The replies sit in one shared struct which the request handler reads
 * afresh on every request, so the hook can change what the service says after the model has
 * already talked to it. The model is then driven in a fixed order: client, first refresh, draft,
 * screenshot, send. Each scene returns at the step whose state it wants to show. The servers are
 * handed to the fixture because the page goes on asking them after the hook has ended.
 */
#include "SceneFixture.h"
#include "SceneHooks.h"

#include "FeatureUI/Feedback/FeedbackIdentity.h"
#include "FeatureUI/Feedback/FeedbackImageProvider.h"
#include "FeatureUI/Feedback/FeedbackModel.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Persistence/InMemoryKeyValueStore.h"
#include "Platform/Clock.h"
#include "support/TestHttpServer.h"
#include "support/TestRawServer.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>

namespace vantle {

namespace {

// A screenshot-like picture: a window with a sidebar and a few rows.
QByteArray feedbackScenePicture(int width, int height)
{
    // The image starts uninitialised; the gradient fill below covers every pixel, so no stray
    // memory reaches the PNG.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, width, height);
    sky.setColorAt(0, QColor(86, 120, 214));
    sky.setColorAt(1, QColor(196, 116, 180));
    painter.fillRect(image.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    // The window scales with the picture: at 1440 x 900 it starts at (115.2, 90) and measures
    // 1209.6 x 720.
    const QRectF window(width * 0.08, height * 0.1, width * 0.84, height * 0.8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 250, 252));
    painter.drawRoundedRect(window, 18, 18);
    painter.setBrush(QColor(232, 234, 240));
    painter.drawRoundedRect(QRectF(window.left(), window.top(), window.width() * 0.24, window.height()), 18, 18);
    painter.setBrush(QColor(255, 149, 0));
    // Row offsets are fixed pixels, not fractions. At height 900 the rows start at 130, 200, 270,
    // 340 and 410, and the last ends at 454, well above the window's lower edge at 810. A much
    // shorter picture would push rows out of the window.
    for (int row = 0; row < 5; ++row)
        painter.drawRoundedRect(
            QRectF(window.left() + window.width() * 0.3, window.top() + 40 + row * 70, window.width() * 0.6, 44), 10, 10);
    // Painting ends before the image is encoded; otherwise the painter would stay active on it
    // until the function returns.
    painter.end();
    QByteArray bytes;
    // The buffer writes straight into `bytes`, so the array holds the PNG as soon as the write is
    // done.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

// Returns finished JSON bytes rather than an object, so an entry can be spliced into both the list
// and the submit reply by plain concatenation. Going through QJsonDocument takes care of escaping,
// which the quotes around "next Friday" and the line breaks in the sent report need.
QByteArray feedbackSceneEntry(const char* id, const char* kind, const char* title, const QString& description, const char* status,
    const char* createdAt, bool hasScreenshot)
{
    QJsonObject entry { { "id", id }, { "kind", kind }, { "title", title }, { "description", description }, { "status", status },
        { "created_at", createdAt }, { "has_screenshot", hasScreenshot } };
    return QJsonDocument(entry).toJson(QJsonDocument::Compact);
}

// `allowance` is a ready-made run of JSON members without braces. No entries and "remaining":5
// give {"entries":[],"remaining":5}.
QByteArray feedbackSceneList(const QList<QByteArray>& entries, const QByteArray& allowance)
{
    return "{\"entries\":[" + entries.join(',') + "]," + allowance + "}";
}

// The feedback scenes: the container's feedback model over a service of the
// scene's own, brought into the state each scene names before the page loads.
const SceneHookRegistration feedbackSceneHook([](SceneFixture& fixture, const QString& scene) {
    // The settings page scene lacks the feedback- prefix, so it has to be named on its own.
    if (!scene.startsWith(QLatin1String("feedback-")) && scene != QLatin1String("main-window-settings-feedback"))
        return;
    FeedbackImageProvider::install(fixture.engine());
    AppServices* services = ServicesSingleton::instance()->services();
    if (!services)
        return;
    FeedbackModel& model = services->feedback();
    // The model reads the same clock that `reset` is worked out from below, so both agree on how
    // far away the reset is.
    model.setClock(fixture.clock());
    // The one identity is captured by clientFor, so the second client made for feedback-sending
    // carries the same identity as the first.
    const auto identity = std::make_shared<FeedbackIdentity>([] { return std::make_unique<InMemoryKeyValueStore>(); });
    const auto clientFor = [identity](const QUrl& url) {
        return FeedbackClient(url, identity, QStringLiteral("2.1 (340)"), QStringLiteral("Debian GNU/Linux 12 (bookworm) (6.1.0)"));
    };

    // Newest first, with a different status in each entry. Only f-104 claims a screenshot.
    const QList<QByteArray> entries = {
        feedbackSceneEntry("f-104", "bug", "The notch flickers when a second display wakes up",
            QStringLiteral("With the laptop closed and two monitors attached, the notch panel flickers for a few seconds each time the "
                           "second display wakes from sleep. It happens with the hotkey and with hover. Reconnecting the cable makes it "
                           "stop until the next time the displays sleep."),
            "in-progress", "2026-12-18T14:20:00Z", true),
        feedbackSceneEntry("f-103", "feedback", "Quick add could understand \"next Friday\"",
            QStringLiteral("Typing \"Lunch with Sam next Friday\" makes an event today."), "open", "2026-12-17T09:05:00Z", false),
        feedbackSceneEntry("f-102", "bug", "Calendar colours reset after an update", QStringLiteral("All calendars turned blue."),
            "resolved", "2026-12-12T18:41:00Z", false),
        feedbackSceneEntry("f-101", "bug", "Pasting a large table closes the note", QStringLiteral("A 40-row table from a spreadsheet."),
            "needs-info", "2026-12-02T11:30:00Z", false),
    };
    const QDateTime reset = fixture.clock()->now().addSecs(3 * 3600);
    // The defaults describe a service that accepts everything; a scene overrides just the part
    // that should fail.
    struct Answers {
        QByteArray list;
        int listStatus = 200;
        QByteArray submit;
        int submitStatus = 201;
        bool screenshots = true;
    };
    auto answers = std::make_shared<Answers>();
    answers->list = feedbackSceneList(entries, R"("remaining":3)");
    // Title and description repeat the bug draft typed in below, so the entry that comes back
    // matches what was sent. Change them together.
    const QByteArray sentEntry = feedbackSceneEntry("f-105", "bug", "Send stays disabled after removing a screenshot",
        QStringLiteral("1. Attach a screenshot.\n2. Remove it.\n3. Type in the title: Send stays grey."), "open", "2026-12-19T08:00:00Z",
        true);
    answers->submit = "{\"entry\":" + sentEntry + ",\"remaining\":2}";
    if (scene == QLatin1String("feedback-empty"))
        answers->list = feedbackSceneList({}, R"("remaining":5)");
    if (scene == QLatin1String("feedback-list-error"))
        answers->listStatus = 500;
    // The first list still leaves one report, so the limit arrives as a 429 answer to the send and
    // not with the page's first load.
    if (scene == QLatin1String("feedback-limit")) {
        answers->list = feedbackSceneList(entries, R"("remaining":1)");
        answers->submitStatus = 429;
        answers->submit = "{\"code\":\"daily-limit\",\"resets_at\":\"" + reset.toString(Qt::ISODate).toUtf8() + "\"}";
    }
    if (scene == QLatin1String("feedback-error"))
        answers->submitStatus = 503;
    // The list still loads and f-104 still claims its picture; fetching that picture then gives
    // 404.
    if (scene == QLatin1String("feedback-screenshot-error"))
        answers->screenshots = false;

    auto server = std::make_shared<test::TestHttpServer>();
    // One path serves three requests: a POST submits, a GET with a `screenshot` query item fetches
    // a picture, and anything else gets the list. The list is the fallback, so the other two must
    // be tested first.
    server->add(QStringLiteral("/feedback"), [answers](const QHttpServerRequest& request) {
        const auto status = [](int code) { return static_cast<QHttpServerResponse::StatusCode>(code); };
        if (request.method() == QHttpServerRequest::Method::Post)
            return QHttpServerResponse("application/json", answers->submit, status(answers->submitStatus));
        if (request.query().hasQueryItem(QStringLiteral("screenshot"))) {
            if (!answers->screenshots)
                return QHttpServerResponse("application/json", QByteArray("{}"), QHttpServerResponse::StatusCode::NotFound);
            return QHttpServerResponse("image/png", feedbackScenePicture(1440, 900));
        }
        return QHttpServerResponse("application/json", answers->list, status(answers->listStatus));
    });
    fixture.keep(server);
    // Serves the scenes that have to be caught while a request is still open.
    auto stall = std::make_shared<test::TestRawServer>(test::TestRawServer::Mode::Stall);
    fixture.keep(stall);

    if (scene == QLatin1String("feedback-new")) {
        // The first answer has not come yet.
        model.setClient(clientFor(stall->url(QStringLiteral("/feedback"))));
        // Leaves before the refresh below, which would be waiting for an answer that does not
        // come.
        return;
    }
    model.setClient(clientFor(server->url(QStringLiteral("/feedback"))));
    // Waits for the first list, so the scenes that stop below already show its outcome.
    test::await(model.refresh());
    if (scene == QLatin1String("feedback-empty") || scene == QLatin1String("feedback-list-error")
        || scene.startsWith(QLatin1String("feedback-screenshot")))
        return;

    // The error scene alone writes a feedback draft, and it goes without a screenshot; the others
    // write the bug report.
    const bool asFeedback = scene == QLatin1String("feedback-error");
    model.setKind(asFeedback ? FeedbackKind::feedback : FeedbackKind::bug);
    model.setTitle(
        asFeedback ? QStringLiteral("A weekly view in the notch") : QStringLiteral("Send stays disabled after removing a screenshot"));
    model.setDetails(asFeedback ? QStringLiteral("A strip with the next seven days would save me opening the window each morning.")
                                : QStringLiteral("1. Attach a screenshot.\n2. Remove it.\n3. Type in the title: Send stays grey."));
    if (scene == QLatin1String("feedback-drop"))
        return;
    if (scene != QLatin1String("main-window-settings-feedback") && !asFeedback)
        test::await(model.attachScreenshot(feedbackScenePicture(2880, 1800)));
    // The client is swapped only now because the refresh above needed a server that answers. The
    // send is requested without waiting, so the hook returns while it is still under way.
    if (scene == QLatin1String("feedback-sending")) {
        model.setClient(clientFor(stall->url(QStringLiteral("/feedback"))));
        model.requestSend();
        return;
    }
    if (scene == QLatin1String("feedback-limit") || scene == QLatin1String("feedback-error") || scene == QLatin1String("feedback-sent"))
        test::await(model.send());
    // The service lists what it took and counts the refusal: the page's own
    // refresh hears the same.
    if (scene == QLatin1String("feedback-sent"))
        answers->list = feedbackSceneList(QList<QByteArray> { sentEntry } + entries, R"("remaining":2)");
    // Set after the send, since the first refresh had to report one left. The reset is the same
    // moment the 429 gave: three hours after the fixture's now.
    if (scene == QLatin1String("feedback-limit"))
        answers->list = feedbackSceneList(entries, "\"remaining\":0,\"resetsAt\":\"" + reset.toString(Qt::ISODate).toUtf8() + "\"");
});

} // namespace

} // namespace vantle
