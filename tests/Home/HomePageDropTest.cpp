// Making the home page over reminders due in its range and dropping it again
// prints no QML warning: the rows must not read their model row as it goes.
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Home/HomeAgendaModel.h"
#include "FeatureUI/Home/HomePageModel.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Theming/ArtworkImageProvider.h"
#include "Theming/Theme.h"
#include "support/QuickItems.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_StylePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_RemindersPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_HomePlugin)

using namespace vantle;

namespace {

// Every QML message while it lives (binding errors of objects being torn
// down bypass the engine's warnings signal): passed on as well.
class QmlMessages
{
public:
    QmlMessages() { s_previous = qInstallMessageHandler(&QmlMessages::record); }
    ~QmlMessages() { qInstallMessageHandler(s_previous); }
    QmlMessages(const QmlMessages&) = delete;
    QmlMessages& operator=(const QmlMessages&) = delete;

    [[nodiscard]] static QString take() { return std::exchange(s_messages, {}).join(u'\n'); }

private:
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg && message.contains(u".qml:"))
            s_messages.append(message);
        if (s_previous)
            s_previous(type, context, message);
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline QStringList s_messages;
};

} // namespace

// The page of a month with reminder rows on screen, made and dropped a few
// times over one engine as the main window does when the page table swaps it.
// A month as full as the frame bench's: with a few dozen reminders the list
// never let go of a row while its delegate was still bound to it.
TEST(HomePageDrop, DroppingThePageWithReminderRowsWarnsOfNothing)
{
    test::ServicesHarness harness;
    NavigationModel navigation([c = harness.clock] { return c->now(); });
    const QDateTime monthStart(QDate(2026, 12, 1), QTime(0, 0), QTimeZone("Europe/Berlin"));
    harness.clock->set(monthStart.addDays(17).addSecs(10 * 3600));
    for (int i = 0; i < 300; ++i) {
        Reminder reminder = harness.addReminder(QStringLiteral("Errand %1").arg(i));
        ReminderDraft draft = ReminderDraft::from(reminder);
        draft.due = i % 2 ? ReminderDue::date({ 2026, 12, 1 + i % 31 }) : ReminderDue::dateTime(monthStart.addSecs(i * 8000));
        test::await(harness.reminders->updateReminder(reminder.id, draft));
    }
    Theme::instance()->setEngine(harness.theme.get());
    ServicesSingleton::install(harness.services.get());
    NavigationSingleton::install(&navigation);
    const PinnedDefaultClock pinnedClock(harness.clock);
    {
        QmlMessages messages;
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        SymbolImageProvider::install(engine);
        engine.addImageProvider(QStringLiteral("artwork"), new ArtworkImageProvider);
        QQuickWindow window;
        window.resize(1280, 820);
        window.show();
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Vantle.Home\n"
                          "HomeView { width: 1280; height: 820; page: HomePageModel { range: \"month\" } }",
            QUrl(QStringLiteral("qrc:/tests/HomePageDrop.qml")));
        for (int round = 0; round < 3; ++round) {
            std::unique_ptr<QObject> page(component.create());
            auto* item = qobject_cast<QQuickItem*>(page.get());
            ASSERT_TRUE(item) << qPrintable(component.errorString());
            item->setParentItem(window.contentItem());
            auto* model = item->property("page").value<HomePageModel*>();
            ASSERT_TRUE(test::spinUntil([&] { return model && model->agenda()->hasLoaded(); }));
            ASSERT_TRUE(test::spinUntil([&] { return test::findItemNamed(item, QStringLiteral("reminderRow")) != nullptr; }))
                << "the reminder rows are made";
            test::spinUntil([] { return false; }, 100);
            EXPECT_EQ(QmlMessages::take(), QString()) << "while shown, round " << round;
            page.reset();
            // What the drop left for later: deferred deletes and the next frames.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            test::spinUntil([] { return false; }, 100);
            EXPECT_EQ(QmlMessages::take(), QString()) << "after the drop, round " << round;
        }
    }
    NavigationSingleton::install(nullptr);
    ServicesSingleton::install(nullptr);
    Theme::instance()->setEngine(nullptr);
}
