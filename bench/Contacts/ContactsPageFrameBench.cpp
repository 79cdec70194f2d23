// The contacts page on screen (run it under scripts/with-x11 so it draws with
// OpenGL) over the heavy profile's 300 contacts (bench/support/BenchProfile.h)
// in a real vCard folder,
// read through the live provider as the application reads them: a second
// visit (the page made again after the first visit left), timed to the
// first frame that shows the cards; the reload a changed card brings; and
// the floor of both, a page of one rectangle made in the same window.
#include "../support/BenchProfile.h"
#include "../support/FrameWindow.h"
#include "FeatureUI/Contacts/ContactThumbnails.h"
#include "FeatureUI/Contacts/ContactsModel.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Platform/Consent/AccessConsent.h"
#include "Platform/Contacts/ContactStore.h"
#include "Platform/Paths.h"
#include "Platform/UserDefaults.h"
#include "Providers/ContactStoreActor.h"
#include "Providers/LiveContactsProvider.h"
#include "Theming/ArtworkImageProvider.h"
#include "Theming/Theme.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>

Q_IMPORT_QML_PLUGIN(Vantle_ThemingPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_DesignPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_StylePlugin)
Q_IMPORT_QML_PLUGIN(Vantle_PermissionsPlugin)
Q_IMPORT_QML_PLUGIN(Vantle_ContactsPlugin)

using namespace vantle;

namespace {

const char* const kContactsPage = R"(
import QtQuick
import Vantle.Contacts

ContactsRootView {
    width: 1280
    height: 820
    page: ContactsPageModel {}
}
)";

// The floor: a page that is one rectangle over the whole window.
const char* const kFloorPage = R"(
import QtQuick

Rectangle {
    width: 1280
    height: 820
    color: "#eef"
}
)";

// Notes, from the render thread (while the GUI thread waits in the
// synchronisation), which frame first drew the watched model with its
// cards listed, and when each frame was swapped.
struct ListFrames {
    std::atomic<ContactsModel*> watched { nullptr };
    std::atomic<int> syncs { 0 };
    std::atomic<int> listSync { -1 };
    std::atomic<qint64> listSwapNs { 0 };
    QElapsedTimer clock;

    explicit ListFrames(QQuickWindow& window)
    {
        clock.start();
        QObject::connect(
            &window, &QQuickWindow::beforeSynchronizing, &window,
            [this] {
                const int sync = ++syncs;
                ContactsModel* model = watched.load();
                if (listSync.load() < 0 && model && model->pageState() == QLatin1String("list"))
                    listSync = sync;
            },
            Qt::DirectConnection);
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &window,
            [this] {
                // The first swap after the listed frame's synchronisation is that frame's.
                if (listSync.load() >= 0 && listSwapNs.load() == 0)
                    listSwapNs = clock.nsecsElapsed();
            },
            Qt::DirectConnection);
    }

    // From now: watch `model` (null for none) for its first listed frame.
    void begin(ContactsModel* model)
    {
        listSync = -1;
        listSwapNs = 0;
        watched = model;
    }
};

struct ContactsOnScreen {
    test::TemporaryXdg xdg;
    UserDefaults defaults { xdg.path(QStringLiteral("config/Vantle/preferences.json")) };
    AccessConsent consent { defaults };
    std::unique_ptr<ContactStore> store;
    std::unique_ptr<ContactStoreActor> actor;
    std::shared_ptr<LiveContactsProvider> provider;
    std::unique_ptr<test::ServicesHarness> harness;
    NavigationModel navigation;
    bench::FrameWindow display;
    ListFrames listFrames { display.window };
    QQmlComponent page { &display.engine };
    QQmlComponent floor { &display.engine };
    QString book;

    ContactsOnScreen()
    {
        ContactStoreActor::resetDecidedThisLaunch();
        consent.request(ConsentEntity::contacts);
        // The profile's contacts alone: the page reads nothing else.
        bench::ProfileShape shape;
        shape.events = 0;
        shape.reminders = 0;
        bench::writeProfileStores(QFileInfo(Paths::contactsRoot()).path(), QDate::currentDate(), shape);
        book = Paths::contactsRoot() + QStringLiteral("/personal");
        store = std::make_unique<ContactStore>(defaults, consent, ContactStore::Options {});
        actor = std::make_unique<ContactStoreActor>(*store);
        provider = std::make_shared<LiveContactsProvider>(*actor);
        test::ServicesHarness::Options options;
        options.liveContacts = provider;
        harness = std::make_unique<test::ServicesHarness>(options);
        Theme::instance()->setEngine(harness->theme.get());
        ServicesSingleton::install(harness->services.get());
        NavigationSingleton::install(&navigation);
        display.engine.addImageProvider(QStringLiteral("artwork"), new ArtworkImageProvider);
        ContactThumbnailProvider::install(display.engine);
        page.setData(kContactsPage, QUrl(QStringLiteral("qrc:/bench/ContactsPage.qml")));
        floor.setData(kFloorPage, QUrl(QStringLiteral("qrc:/bench/FloorPage.qml")));
        display.show(QSize(1280, 820));
    }
    ~ContactsOnScreen()
    {
        listFrames.watched = nullptr;
        display.view.reset();
        NavigationSingleton::install(nullptr);
        ServicesSingleton::install(nullptr);
        Theme::instance()->setEngine(nullptr);
        harness.reset();
        provider.reset();
        actor.reset();
        store.reset();
    }

    // Makes the page (a visit begins); null, with the error noted, when it does not load.
    QQuickItem* open(benchmark::State& state, QQmlComponent& component)
    {
        display.view.reset(component.create());
        auto* item = qobject_cast<QQuickItem*>(display.view.get());
        if (!item) {
            state.SkipWithError(qPrintable(component.errorString()));
            return nullptr;
        }
        item->setParentItem(display.window.contentItem());
        return item;
    }
    static ContactsModel* modelOf(QQuickItem* page) { return page ? page->property("model").value<ContactsModel*>() : nullptr; }

    // The first visit, as the user's first look at the page: read, listed, shown.
    bool visitOnce(benchmark::State& state)
    {
        ContactsModel* model = modelOf(open(state, page));
        if (!model || !bench::spinUntil([&] { return model->pageState() == QLatin1String("list"); }, 10000)) {
            state.SkipWithError("the first visit never listed the contacts");
            return false;
        }
        bench::nextFrame(display.window);
        leave();
        return true;
    }
    void leave()
    {
        listFrames.watched = nullptr;
        display.view.reset();
        bench::nextFrame(display.window);
    }
};

// The contact cards made under `item`, shown or not.
int countCards(const QQuickItem* item)
{
    int count = item->objectName() == QLatin1String("contactCard") ? 1 : 0;
    for (const QQuickItem* child : item->childItems())
        count += countCards(child);
    return count;
}

// From making the page again to the first frame that shows its cards, the
// frames before that one (a spinner) counted; the visit then leaves, as
// switching to another section does.
void BM_ContactsSecondVisit(benchmark::State& state)
{
    if (!bench::needsX11(state))
        return;
    ContactsOnScreen& screen = bench::sharedScreen<ContactsOnScreen>();
    if (!screen.visitOnce(state))
        return;
    ListFrames& frames = screen.listFrames;
    int framesBeforeCards = 0;
    int cardsAtFrame = 0;
    int visits = 0;
    qint64 createNs = 0;
    for (auto _ : state) {
        frames.begin(nullptr);
        const qint64 startNs = frames.clock.nsecsElapsed();
        QQuickItem* page = screen.open(state, screen.page);
        createNs += frames.clock.nsecsElapsed() - startNs;
        ContactsModel* model = ContactsOnScreen::modelOf(page);
        if (!model)
            break;
        const int firstSync = frames.syncs.load() + 1;
        frames.watched = model;
        if (!bench::spinUntil([&] { return frames.listSwapNs.load() != 0; }, 10000)) {
            state.SkipWithError("no frame showed the cards");
            break;
        }
        state.SetIterationTime(static_cast<double>(frames.listSwapNs.load() - startNs) / 1e9);
        framesBeforeCards += frames.listSync.load() - firstSync;
        cardsAtFrame += countCards(page);
        ++visits;
        state.PauseTiming();
        screen.leave();
        state.ResumeTiming();
    }
    state.counters["contacts"] = 300;
    state.counters["framesBeforeCards"] = visits ? double(framesBeforeCards) / visits : 0.0;
    // The cards that frame had: the visible ones, and any made beyond them before it.
    state.counters["cardsAtFrame"] = visits ? double(cardsAtFrame) / visits : 0.0;
    // Of the time, what making the page's items took before the first frame was asked for.
    state.counters["createMs"] = visits ? double(createNs) / 1e6 / visits : 0.0;
}
BENCHMARK(BM_ContactsSecondVisit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// With the page shown, one card's file rewritten as another program would:
// from the write to the frame that shows the changed card, and the frames in
// between that showed no cards. The store's watcher waits for the writes to
// settle (250 ms) before it says anything.
void BM_ContactsReloadAfterChange(benchmark::State& state)
{
    if (!bench::needsX11(state))
        return;
    ContactsOnScreen& screen = bench::sharedScreen<ContactsOnScreen>();
    ListFrames& frames = screen.listFrames;
    QQuickItem* page = screen.open(state, screen.page);
    ContactsModel* model = ContactsOnScreen::modelOf(page);
    if (!model || !bench::spinUntil([&] { return model->pageState() == QLatin1String("list"); }, 10000)) {
        state.SkipWithError("the page never listed the contacts");
        return;
    }
    bench::nextFrame(screen.display.window);
    // The card at the top of the list, so its change is on screen.
    const QString shown = screen.book + u'/' + model->contacts().first().id + QStringLiteral(".vcf");
    QFile original(shown);
    original.open(QIODevice::ReadOnly);
    const QByteArray card = original.readAll();
    int framesWithoutCards = 0;
    int round = 0;
    for (auto _ : state) {
        const QString name = QStringLiteral("Changed%1").arg(round++);
        QByteArray text = card;
        text.replace("END:VCARD", "NICKNAME:" + name.toUtf8() + "\r\nEND:VCARD");
        const qint64 startNs = frames.clock.nsecsElapsed();
        QFile file(shown);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) < 0) {
            state.SkipWithError("cannot rewrite the card");
            break;
        }
        file.close();
        // Frames without cards while the change travels, then the one with it.
        int without = 0;
        const auto connection = QObject::connect(&screen.display.window, &QQuickWindow::afterAnimating, model, [&] {
            if (model->pageState() != QLatin1String("list"))
                ++without;
        });
        const bool changed = bench::spinUntil(
            [&] {
                for (const Contact& contact : model->contacts()) {
                    if (contact.nickname == name)
                        return true;
                }
                return false;
            },
            10000);
        qint64 frameNs = 0;
        if (changed) {
            screen.display.frames.start();
            frameNs = screen.display.frames.waitForFrame() > 0 ? frames.clock.nsecsElapsed() : 0;
        }
        QObject::disconnect(connection);
        if (!changed || frameNs == 0) {
            state.SkipWithError("the changed card never showed");
            break;
        }
        state.SetIterationTime(static_cast<double>(frameNs - startNs) / 1e9);
        framesWithoutCards += without;
    }
    state.counters["framesWithoutCards"] = double(framesWithoutCards);
    screen.leave();
}
BENCHMARK(BM_ContactsReloadAfterChange)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The floor of a visit: a page of one rectangle made in the same window, to
// its first frame.
void BM_ContactsVisitFloor(benchmark::State& state)
{
    if (!bench::needsX11(state))
        return;
    ContactsOnScreen& screen = bench::sharedScreen<ContactsOnScreen>();
    for (auto _ : state) {
        screen.listFrames.begin(nullptr);
        if (!screen.display.timeToFrame(
                state, [&] { (void)screen.open(state, screen.floor); }, "no frame showed the rectangle"))
            break;
        state.PauseTiming();
        screen.leave();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ContactsVisitFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    return bench::runFrameBenches(argc, argv);
}
