// The clip views' scenes: a history over an in-memory database holding one
// clip of every kind, shown through the Clipboard singleton.
#include "SceneFixture.h"
#include "SceneHooks.h"

#include "FeatureUI/Clipboard/ClipboardHistory.h"
#include "FeatureUI/Clipboard/ClipboardServices.h"
#include "FeatureUI/Services/AppServices.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "FeatureUI/Services/NavigationSingleton.h"
#include "FeatureUI/Services/ServicesSingleton.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/ClipboardStore.h"
#include "Platform/Clipboard/ClipboardSource.h"
#include "Platform/Clock.h"
#include "Platform/DesktopApps/ActiveApplication.h"
#include "Platform/DesktopApps/DesktopAppCatalog.h"
#include "Platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QQmlEngine>

#include <cstdio>

namespace vantle {
namespace {

// Paints a diagonal gradient with a translucent disc and returns it as PNG bytes. Positions scale
// with the size: at 640 by 360 the disc is centred at 448, 126 with a radius of 76.8.
QByteArray picture(int width, int height, QColor from, QColor to)
{
    // A new image has undefined pixels, so the gradient must cover the whole rectangle before
    // anything is blended over it.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(image.rect(), gradient);
    // A filled sun: an outline reads as a loading ring at row size.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawEllipse(QPointF(width * 0.7, height * 0.35), width * 0.12, width * 0.12);
    // Painting has to end before the image is saved, since the painter is still active on it until
    // then.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Member order carries the lifetimes: the store is built on the database, and the history, built
// on the store and source, is declared last and so destroyed first.
struct ClipboardScene {
    std::shared_ptr<AppDatabase> database = AppDatabase::inMemory();
    std::shared_ptr<ClipboardStore> store = std::make_shared<ClipboardStore>(*database);
    FakeClipboardSource source;
    std::unique_ptr<ClipboardHistory> history;
};

// The caller supplies the content hash as a short label, different for each clip, instead of
// having it computed from the text.
ClipboardCapture made(ClipboardKind kind, const QString& text, const QString& app, const QString& hash)
{
    ClipboardCapture capture;
    capture.kind = kind;
    capture.text = text;
    capture.contentHash = hash;
    capture.sourceAppName = app;
    // The name is copied because remove edits in place. Web Browser gives org.example.WebBrowser.
    capture.sourceBundleID = QStringLiteral("org.example.") + QString(app).remove(QLatin1Char(' '));
    return capture;
}

// For clips whose row id is not needed; fill calls the store directly where it must pin a clip or
// attach a preview.
void record(ClipboardStore& store, ClipboardCapture capture, const QDateTime& at)
{
    test::await(store.record(std::move(capture), at));
}

// Records six clips with explicit ages from 5 minutes to 26 hours. They are not inserted in order
// of age, so the given times, not the insertion order, say which is newest.
void fill(ClipboardStore& store, const QDateTime& now)
{
    record(store,
        made(ClipboardKind::text, QStringLiteral("Pick up the framed print from the gallery on Friday before six."),
            QStringLiteral("Notes"), QStringLiteral("t1")),
        now.addSecs(-60 * 90));
    const qint64 pinned = test::await(store.record(
        made(ClipboardKind::text, QStringLiteral("Wi-Fi: Harbour-Guest\nPassword is on the fridge, ask at the desk for the printer code."),
            QStringLiteral("Messages"), QStringLiteral("t2")),
        now.addSecs(-60 * 60 * 26)));
    test::await(store.setPinned(true, pinned));
    const qint64 previewed
        = test::await(store.record(made(ClipboardKind::link, QStringLiteral("https://www.example.org/travel/lisbon-in-three-days"),
                                       QStringLiteral("Web Browser"), QStringLiteral("l1")),
            now.addSecs(-60 * 5)));
    // Only the first link receives a preview picture; the second stays without one, so both looks
    // of a link clip appear.
    test::await(store.setLinkPreview(picture(640, 360, QColor(236, 129, 56), QColor(77, 44, 140)), previewed, now));
    record(store,
        made(ClipboardKind::link, QStringLiteral("https://docs.example.com/guide/getting-started?tab=linux#install"),
            QStringLiteral("Web Browser"), QStringLiteral("l2")),
        now.addSecs(-60 * 12));
    ClipboardCapture image = made(ClipboardKind::image, QString(), QStringLiteral("Screenshot"), QStringLiteral("i1"));
    image.thumbnail = picture(480, 300, QColor(40, 140, 200), QColor(20, 200, 140));
    // Thumbnail and payload share the same bytes, so the full picture is no larger than its
    // preview.
    image.payload = image.thumbnail;
    image.payloadType = QStringLiteral("image/png");
    record(store, image, now.addSecs(-60 * 30));
    // A file clip holds its paths as text, one per line; five here, with differing extensions and
    // one path that has none.
    record(store,
        made(ClipboardKind::file,
            QStringLiteral("/home/sam/Documents/Quarterly report.pdf\n/home/sam/Pictures/harbour.jpg\n/home/sam/Music\n"
                           "/home/sam/notes.txt\n/home/sam/Downloads/archive.tar.gz"),
            QStringLiteral("Files"), QStringLiteral("f1")),
        now.addSecs(-60 * 45));
}

// Three families of names lead here, and those counted as a page get extra setup below: cleared
// layout defaults and a history handed to the installed services.
const SceneHookRegistration clipboardScenes([](SceneFixture& fixture, const QString& scene) {
    const bool page = scene.startsWith(QLatin1String("clipboard-")) || scene == QLatin1String("main-window-clipboard")
        || scene.startsWith(QLatin1String("settings-clipboard"));
    if (!scene.startsWith(QLatin1String("clip-")) && !scene.startsWith(QLatin1String("notch-clipboard")) && !page)
        return;
    auto state = std::make_shared<ClipboardScene>();
    state->history = std::make_unique<ClipboardHistory>(
        state->store, state->source, fixture.defaults(), nullptr, std::make_shared<FixedActiveApplication>(), fixture.clock());
    // The loading scene is filled too; it differs by skipping the reload further down, so its
    // clips are stored but not yet loaded.
    if (scene != QLatin1String("clipboard-empty"))
        fill(*state->store, fixture.clock()->now());
    // A log copied whole: longer than the editor edits, the newest clip.
    if (scene == QLatin1String("clip-text-editor-too-long")) {
        QString log;
        // The size is tested before each append, so the text ends with the first line that passes
        // the limit. A line has 77 characters: 3,896 lines make 299,992, and one more makes
        // 300,069. The minute wraps after 59 and is padded to two digits.
        for (int line = 0; log.size() <= 300'000; ++line)
            log += QStringLiteral("2026-12-16 10:%1 sync: fetched calendar Work, 214 items unchanged, 3 updated\n")
                       .arg(line % 60, 2, 10, QLatin1Char('0'));
        record(*state->store, made(ClipboardKind::text, log, QStringLiteral("Terminal"), QStringLiteral("t9")), fixture.clock()->now());
    }
    // Rearranging needs a few pins: every clip is pinned.
    if (scene == QLatin1String("clipboard-reorder")) {
        // Pinning has to come before the reload below, so that the history loads the clips already
        // pinned.
        for (const ClipboardItem& clip : test::await(state->store->items()))
            test::await(state->store->setPinned(true, clip.id));
    }
    // The page before the history's first load.
    if (scene != QLatin1String("clipboard-loading"))
        test::await(state->history->reload());
    // Taken before ownership may move to the services. The move transfers the pointer and not the
    // object, so this address stays valid for the singleton and the image providers.
    ClipboardHistory* history = state->history.get();
    ClipboardServices::instance()->setHistory(history);
    ClipboardServices::installImageProviders(fixture.engine(), history, std::make_shared<DesktopAppCatalog>(QStringList()));
    if (page) {
        // Each page scene starts from the stored defaults of a fresh user:
        // the page keeps its layout and sidebar in the process's defaults,
        // which one run of every scene shares.
        for (UserDefaults* defaults : { &fixture.defaults(), &UserDefaults::standard() }) {
            // Both the fixture's defaults and the process-wide ones are cleared, so a layout left
            // by an earlier scene does not carry over into this one.
            defaults->remove(QStringLiteral("clipboard.layout"));
            defaults->remove(QStringLiteral("clipboard.appSidebarExpanded"));
        }
        // The page reads the installed container's history, which owns it from here on.
        if (AppServices* services = ServicesSingleton::instance()->services())
            services->adoptClipboard(std::move(state->history));
        // Only the main window scene needs the section switched; the other page scenes leave
        // navigation as it is.
        if (NavigationModel* navigation = NavigationSingleton::instance()->model();
            navigation && scene.startsWith(QLatin1String("main-window")))
            navigation->setSection(SidebarSection::clipboard);
    }
    // Still needed after the history has moved to the services, because the source it was built on
    // remains a member of this state.
    fixture.keep(state);
});

} // namespace
} // namespace vantle
