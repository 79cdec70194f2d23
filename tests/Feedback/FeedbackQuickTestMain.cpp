// The Qt Quick Test runner of the Feedback page and its row and sheet, over
// the mock services, with the container's feedback model talking to a local
// service whose answers each test sets.
#include "FeatureUI/Feedback/FeedbackIdentity.h"
#include "FeatureUI/Feedback/FeedbackImageProvider.h"
#include "FeatureUI/Feedback/FeedbackModel.h"
#include "FeatureUI/Services/AppServices.h"
#include "Persistence/InMemoryKeyValueStore.h"
#include "support/MockServicesQuickSetup.h"
#include "support/TestHttpServer.h"
#include "support/TestRawServer.h"

#include <QQmlContext>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_StylePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ServicesPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_FeedbackPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_SettingsPlugin)

namespace vantle::test {

// The service the page's model talks to: the list's and the submission's
// answers, or a service that never answers.
class FeedbackQuickFixture : public QObject
{
    Q_OBJECT

public:
    explicit FeedbackQuickFixture(FeedbackModel& model)
        : m_model(model)
    {
        m_server.add(QStringLiteral("/feedback"), [this](const QHttpServerRequest& request) {
            const auto status = [](int code) { return static_cast<QHttpServerResponse::StatusCode>(code); };
            if (request.method() == QHttpServerRequest::Method::Post)
                return QHttpServerResponse("application/json", m_submit, status(m_submitStatus));
            return QHttpServerResponse("application/json", m_list, status(m_listStatus));
        });
    }

    // A new model state: a fresh form, and the list answered with `list`.
    Q_INVOKABLE void serve(const QString& list, int status = 200)
    {
        m_list = list.toUtf8();
        m_listStatus = status;
        m_model.setClient(client(m_server.url(QStringLiteral("/feedback"))));
    }
    Q_INVOKABLE void answerSubmit(const QString& body, int status)
    {
        m_submit = body.toUtf8();
        m_submitStatus = status;
    }
    // Requests from now on wait for ever.
    Q_INVOKABLE void stall()
    {
        using namespace std::chrono_literals;
        m_model.setClient(client(m_stall.url(QStringLiteral("/feedback")), { 400ms, 400ms }));
    }
    // A build without a feedback service.
    Q_INVOKABLE void withoutService()
    {
        m_model.setClient(FeedbackClient(std::nullopt, m_identity, QStringLiteral("2.1 (340)"), QStringLiteral("Test OS"), {}));
    }
    // Whether every item of `item`'s window has taken its layout: rows that
    // arrive place themselves in the next frame's polish, and a click before
    // it lands where a row was still being placed.
    Q_INVOKABLE bool laidOut(QQuickItem* item) const { return item->window() && !QQuickTest::qIsPolishScheduled(item->window()); }
    Q_INVOKABLE void clearForm()
    {
        m_model.setTitle({});
        m_model.setDetails({});
        m_model.removeScreenshot();
        m_model.setKind(FeedbackKind::bug);
    }

private:
    FeedbackClient client(const QUrl& url, FeedbackTimeouts timeouts = {}) const
    {
        return FeedbackClient(url, m_identity, QStringLiteral("2.1 (340)"), QStringLiteral("Test OS"), timeouts);
    }

    FeedbackModel& m_model;
    TestHttpServer m_server;
    TestRawServer m_stall { TestRawServer::Mode::Stall };
    std::shared_ptr<FeedbackIdentity> m_identity
        = std::make_shared<FeedbackIdentity>([] { return std::make_unique<InMemoryKeyValueStore>(); });
    QByteArray m_list = "{\"entries\":[],\"remaining\":5}";
    int m_listStatus = 200;
    QByteArray m_submit;
    int m_submitStatus = 201;
};

class FeedbackQuickSetup : public MockServicesQuickSetup
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        MockServicesQuickSetup::qmlEngineAvailable(engine);
        FeedbackImageProvider::install(*engine);
        if (!m_fixture)
            m_fixture = std::make_unique<FeedbackQuickFixture>(m_harness->services->feedback());
        engine->rootContext()->setContextProperty(QStringLiteral("feedbackFixture"), m_fixture.get());
    }
    void cleanupTestCase()
    {
        m_fixture.reset();
        MockServicesQuickSetup::cleanupTestCase();
    }

private:
    std::unique_ptr<FeedbackQuickFixture> m_fixture;
};

} // namespace vantle::test

QUICK_TEST_MAIN_WITH_SETUP(feedback, vantle::test::FeedbackQuickSetup)

#include "FeedbackQuickTestMain.moc"
#include "moc_MockServicesQuickSetup.cpp"
