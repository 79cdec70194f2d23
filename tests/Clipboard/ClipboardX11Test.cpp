#include "ClipboardTestSupport.h"

#include "Platform/Clipboard/X11SelectionReader.h"
#include "Platform/DesktopApps/DesktopAppCatalog.h"
#include "Platform/X11Desktop/X11Desktop.h"
#include "support/XdoTool.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QWindow>

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

namespace {

// What the clipboard gives for `target`, as xclip asks for it.
QByteArray xclipRead(const QString& target)
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
        { QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o"), QStringLiteral("-t"), target });
    // Our own process answers, so its event loop must run meanwhile.
    spinUntil([&] { return xclip.state() == QProcess::NotRunning; }, 10000);
    return xclip.readAllStandardOutput();
}

QStringList xclipTargets()
{
    return QString::fromUtf8(xclipRead(QStringLiteral("TARGETS"))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The text targets terminals, toolkits and xclip ask for.
const QStringList& textTargets()
{
    static const QStringList targets { QStringLiteral("UTF8_STRING"), QStringLiteral("STRING"), QStringLiteral("TEXT"),
        QStringLiteral("text/plain"), QStringLiteral("text/plain;charset=utf-8") };
    return targets;
}

// Another client with an active window of class `windowClass` that offers
// `text` under each of `types` (see ClipboardOfferHelper.cpp).
class OfferHelper
{
public:
    bool start(const QString& windowClass, const QStringList& types, const QString& text)
    {
        QStringList arguments { QStringLiteral("--class"), windowClass };
        for (const QString& type : types)
            arguments << QStringLiteral("--type") << type;
        arguments << text;
        m_process.start(QStringLiteral(VANTLE_CLIPBOARD_OFFER_HELPER), arguments);
        return spinUntil([&] { return m_output.append(m_process.readAllStandardOutput()).contains("offered"); }, 10000);
    }
    // Ends the helper; its window goes, and with it the clipboard it owned.
    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.closeWriteChannel();
        if (!spinUntil([&] { return m_process.state() == QProcess::NotRunning; }, 5000))
            m_process.kill();
        m_process.waitForFinished(2000);
    }
    ~OfferHelper() { stop(); }

private:
    QProcess m_process;
    QByteArray m_output;
};

// Every request sent to the X server carried out and the events it sent back handled.
void settleX11()
{
    QGuiApplication::sync();
    QCoreApplication::processEvents();
}

// How long a case waits to show that a copy did not land: two of the
// history's polls and a margin. What is proved is that nothing happens, so
// this is a time, not a condition.
constexpr int kNothingLandsMs = 2 * ClipboardHistory::kPollIntervalMs + 200;

// This process's notices that the clipboard changed hands, counted from
// when the object is made.
struct ClipboardNotices {
    ClipboardNotices()
        : connection(QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed, [this](QClipboard::Mode mode) {
            if (mode == QClipboard::Clipboard)
                ++count;
        }))
    { }
    ClipboardNotices(const ClipboardNotices&) = delete;
    ClipboardNotices& operator=(const ClipboardNotices&) = delete;
    ~ClipboardNotices() { QObject::disconnect(connection); }

    // Waits until one has come.
    bool arrived() const
    {
        return spinUntil([&] { return count > 0; }, 8000);
    }
    void clear() { count = 0; }

    int count = 0;
    QMetaObject::Connection connection;
};

class ClipboardX11Test : public ::testing::Test
{
protected:
    std::shared_ptr<AppDatabase> database = AppDatabase::inMemory();
    std::shared_ptr<ClipboardStore> store = std::make_shared<ClipboardStore>(*database);
    QtClipboardSource source;
    QTemporaryDir dir;
    UserDefaults defaults { dir.filePath(QStringLiteral("preferences.json")) };
    std::shared_ptr<FixedActiveApplication> app = std::make_shared<FixedActiveApplication>(
        ActiveApplicationInfo { QStringLiteral("Terminal"), QStringLiteral("org.example.Terminal") });
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC));
    ClipboardHistory history { store, source, defaults, nullptr, app, clock };

    void SetUp() override
    {
        // Nothing left over from an earlier case: our own empty clipboard,
        // the server's answers to it taken.
        QGuiApplication::clipboard()->clear();
        settleX11();
    }

    bool landed(qsizetype count)
    {
        return spinUntil([&] { return history.items().size() == count; }, 8000);
    }
};

} // namespace

TEST_F(ClipboardX11Test, TextImagesAndFilesFromAnotherClientLandWithTheirSource)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    history.start();
    ASSERT_TRUE(xclipOffer("copied from a terminal", QStringLiteral("UTF8_STRING")));
    ASSERT_TRUE(landed(1));
    EXPECT_EQ(history.items().first().text, QStringLiteral("copied from a terminal"));
    EXPECT_EQ(history.items().first().sourceBundleID, QStringLiteral("org.example.Terminal"));

    const QByteArray png = encodedImage(64, 48, "png");
    ASSERT_TRUE(xclipOffer(png, QStringLiteral("image/png")));
    ASSERT_TRUE(landed(2));
    EXPECT_EQ(history.items().first().kind, ClipboardKind::image);
    EXPECT_EQ(awaitTask(store->payload(history.items().first().id))->data, png);

    ASSERT_TRUE(xclipOffer("file:///tmp/one.txt\r\nfile:///tmp/two%20words.txt\r\n", QStringLiteral("text/uri-list")));
    ASSERT_TRUE(landed(3));
    EXPECT_EQ(history.items().first().kind, ClipboardKind::file);
    EXPECT_EQ(history.items().first().text, QStringLiteral("/tmp/one.txt\n/tmp/two words.txt"));

    // Large enough for an incremental transfer.
    QByteArray big(1024 * 1024, 'a');
    big.replace(big.size() - 3, 3, "end");
    ASSERT_TRUE(xclipOffer(big, QStringLiteral("UTF8_STRING")));
    ASSERT_TRUE(landed(4));
    EXPECT_EQ(history.items().first().text.size(), big.size());
    EXPECT_TRUE(history.items().first().text.endsWith(QLatin1String("end")));
}

// The source comes from the window that is really active: its WM_CLASS
// through the installed applications of a temporary data folder.
class ClipboardActiveWindowX11Test : public ::testing::Test
{
protected:
    QTemporaryDir data;
    std::shared_ptr<AppDatabase> database = AppDatabase::inMemory();
    std::shared_ptr<ClipboardStore> store = std::make_shared<ClipboardStore>(*database);
    QtClipboardSource source;
    UserDefaults defaults { data.filePath(QStringLiteral("preferences.json")) };
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(QDateTime(QDate(2026, 12, 16), QTime(9, 0), Qt::UTC));
    std::unique_ptr<ClipboardHistory> history;

    void SetUp() override
    {
        QDir().mkpath(data.filePath(QStringLiteral("applications")));
        install(QStringLiteral("org.example.Vault"), QStringLiteral("Vault Keeper"), QStringLiteral("Vault"));
        install(QStringLiteral("org.example.Editor"), QStringLiteral("Text Editor"), QStringLiteral("Editor"));
        auto catalog = std::make_shared<DesktopAppCatalog>(QStringList { data.filePath(QStringLiteral("applications")) });
        std::shared_ptr<ActiveApplication> app = ActiveApplication::system(catalog);
        history = std::make_unique<ClipboardHistory>(store, source, defaults, nullptr, app, clock);
        QGuiApplication::clipboard()->clear();
        settleX11();
    }

    void install(const QString& id, const QString& name, const QString& windowClass)
    {
        QFile file(data.filePath(QStringLiteral("applications/%1.desktop").arg(id)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=true\nStartupWMClass=%2\n").arg(name, windowClass).toUtf8());
    }

    bool started()
    {
        history->start();
        return spinUntil([&] { return history->hasLoaded(); });
    }
};

TEST_F(ClipboardActiveWindowX11Test, ExcludedApplicationsLandNothingNowOrLater)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    defaults.setString(ClipboardHistory::excludedAppsKey(), QStringLiteral("org.example.Vault"));
    ASSERT_TRUE(started());
    {
        OfferHelper vault;
        ASSERT_TRUE(vault.start(QStringLiteral("Vault"), { QStringLiteral("text/plain") }, QStringLiteral("vault secret")));
        spinFor(kNothingLandsMs);
        EXPECT_TRUE(history->items().isEmpty());
        // Its window goes and another becomes active: the copy made under it
        // is not picked up late.
        vault.stop();
    }
    QWindow other;
    other.resize(200, 100);
    other.show();
    other.requestActivate();
    spinFor(kNothingLandsMs);
    EXPECT_TRUE(history->items().isEmpty());
    EXPECT_TRUE(awaitTask(store->items()).isEmpty());

    // The same offer from an application that is not excluded lands, named
    // by its desktop entry.
    OfferHelper editor;
    ASSERT_TRUE(editor.start(QStringLiteral("Editor"), { QStringLiteral("text/plain") }, QStringLiteral("vault secret")));
    ASSERT_TRUE(spinUntil([&] { return history->items().size() == 1; }, 8000));
    EXPECT_EQ(history->items().first().text, QStringLiteral("vault secret"));
    EXPECT_EQ(history->items().first().sourceBundleID, QStringLiteral("org.example.Editor"));
    EXPECT_EQ(history->items().first().sourceAppName, QStringLiteral("Text Editor"));
}

TEST_F(ClipboardActiveWindowX11Test, TextOfferedBesideAMarkerLandsNothing)
{
    ASSERT_TRUE(started());
    for (const QString& marker : { QStringLiteral("x-kde-passwordManagerHint"), QStringLiteral("org.nspasteboard.ConcealedType") }) {
        OfferHelper helper;
        ASSERT_TRUE(helper.start(QStringLiteral("Editor"), { QStringLiteral("text/plain"), marker }, QStringLiteral("hunter2")));
        spinFor(kNothingLandsMs);
        EXPECT_TRUE(history->items().isEmpty()) << marker.toStdString();
    }
    EXPECT_TRUE(awaitTask(store->items()).isEmpty());

    // Another type of its own beside the text is no marker.
    OfferHelper helper;
    ASSERT_TRUE(helper.start(QStringLiteral("Editor"), { QStringLiteral("text/plain"), QStringLiteral("application/x-example-note") },
        QStringLiteral("hunter2")));
    ASSERT_TRUE(spinUntil([&] { return history->items().size() == 1; }, 8000));
    EXPECT_EQ(history->items().first().text, QStringLiteral("hunter2"));
}

// What the clipboard holds when the history starts was copied while nobody
// watched, so the window in front says nothing of where it came from: the
// program that owns it decides, and content nobody can be named for stays out.
TEST_F(ClipboardActiveWindowX11Test, AtStartTheClipboardsOwnerDecides)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    defaults.setString(ClipboardHistory::excludedAppsKey(), QStringLiteral("org.example.Vault"));
    const auto restart = [&] {
        history = std::make_unique<ClipboardHistory>(store, source, defaults, nullptr,
            ActiveApplication::system(std::make_shared<DesktopAppCatalog>(QStringList { data.filePath(QStringLiteral("applications")) })),
            clock);
        return started();
    };
    // The window in front is ours, as at a launch.
    QWindow front;
    front.resize(200, 100);
    front.show();
    const auto inFront = [](QWindow& window) {
        return spinUntil(
            [&] {
                window.requestActivate();
                return window.isActive();
            },
            8000);
    };
    {
        ClipboardNotices changed;
        OfferHelper vault;
        ASSERT_TRUE(vault.start(QStringLiteral("Vault"), { QStringLiteral("text/plain") }, QStringLiteral("vault secret")));
        ASSERT_TRUE(changed.arrived());
        ASSERT_TRUE(inFront(front));
        ASSERT_TRUE(restart());
        spinFor(kNothingLandsMs);
        EXPECT_TRUE(awaitTask(store->items()).isEmpty()) << "an excluded owner's clip is not kept";
    }

    // Copied while nothing watched.
    history.reset();
    ClipboardNotices changed;
    OfferHelper editor;
    ASSERT_TRUE(editor.start(QStringLiteral("Editor"), { QStringLiteral("text/plain") }, QStringLiteral("kept from before")));
    ASSERT_TRUE(changed.arrived());
    ASSERT_TRUE(inFront(front));
    ASSERT_TRUE(restart());
    ASSERT_TRUE(spinUntil([&] { return history->items().size() == 1; }, 8000));
    const ClipboardItem kept = history->items().first();
    EXPECT_EQ(kept.text, QStringLiteral("kept from before"));
    EXPECT_EQ(kept.sourceBundleID, QStringLiteral("org.example.Editor")) << "named for its owner, not the window in front";

    // Still there at the next start, two seconds later on the clock: it
    // keeps the time it was copied at.
    clock->advance(2000);
    ASSERT_TRUE(restart());
    spinFor(kNothingLandsMs);
    const QList<ClipboardItem> again = awaitTask(store->items());
    ASSERT_EQ(again.size(), 1);
    EXPECT_EQ(again.first().copiedAt, kept.copiedAt);
    editor.stop();

    // Copied while Vantle was not running, by xclip: its window belongs to no
    // program anyone can name.
    history.reset();
    changed.clear();
    ASSERT_TRUE(xclipOffer("from nowhere", QStringLiteral("UTF8_STRING")));
    ASSERT_TRUE(changed.arrived()); // its change notice is in before the start
    ASSERT_TRUE(restart());
    spinFor(kNothingLandsMs);
    EXPECT_EQ(awaitTask(store->items()).size(), 1);
}

TEST_F(ClipboardX11Test, CopyOffersItsTypesAndIsNotCapturedAgain)
{
    history.start();
    ASSERT_TRUE(xclipOffer("https://example.org/page", QStringLiteral("UTF8_STRING")));
    ASSERT_TRUE(landed(1));
    const ClipboardItem link = history.items().first();
    EXPECT_EQ(link.kind, ClipboardKind::link);
    awaitTask(history.copy(link));
    spinFor(kNothingLandsMs);
    EXPECT_EQ(history.items().size(), 1);
    const QStringList targets = xclipTargets();
    EXPECT_TRUE(targets.contains(QStringLiteral("text/uri-list"))) << targets.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(targets.contains(QStringLiteral("UTF8_STRING")) || targets.contains(QStringLiteral("text/plain;charset=utf-8")));
    EXPECT_EQ(awaitTask(store->items()).size(), 1);
}

TEST_F(ClipboardX11Test, TheActiveWindowClassIsRead)
{
    QWindow window;
    window.resize(200, 100);
    window.show();
    window.requestActivate();
    X11ActiveWindowClass reader;
    ASSERT_TRUE(reader.isOpen());
    // Asked again while waiting: a window manager that starts after the
    // window was shown only activates it on a later request.
    ASSERT_TRUE(spinUntil(
        [&] {
            if (!reader.current().isEmpty())
                return true;
            window.requestActivate();
            return false;
        },
        8000));
    EXPECT_FALSE(reader.current().isEmpty());

    // A window that is gone has no class, and asking leaves no error behind.
    const auto gone = quint32(window.winId());
    EXPECT_FALSE(X11Desktop::instance().windowClass(gone).isEmpty());
    window.destroy();
    QGuiApplication::sync();
    EXPECT_TRUE(X11Desktop::instance().windowClass(gone).isEmpty());
    EXPECT_TRUE(X11Desktop::instance().windowClass(0).isEmpty());
}

// Text written back from the history pastes wherever text pastes: every
// text target gives the text, for a text clip with its rich form, a link and
// several clips copied together.
TEST_F(ClipboardX11Test, TextWrittenBackAnswersEveryTextTarget)
{
    history.start();
    {
        OfferHelper editor;
        ASSERT_TRUE(editor.start(
            QStringLiteral("Editor"), { QStringLiteral("text/plain"), QStringLiteral("text/html") }, QStringLiteral("<b>plain</b> words")));
        ASSERT_TRUE(landed(1));
    }
    ASSERT_TRUE(xclipOffer("https://example.org/page", QStringLiteral("UTF8_STRING")));
    ASSERT_TRUE(landed(2));
    const ClipboardItem link = history.items().at(0);
    const ClipboardItem text = history.items().at(1);
    ASSERT_EQ(link.kind, ClipboardKind::link);
    ASSERT_EQ(text.kind, ClipboardKind::text);

    awaitTask(history.copy(text));
    for (const QString& target : textTargets())
        EXPECT_EQ(xclipRead(target), "<b>plain</b> words") << target.toStdString();
    EXPECT_EQ(xclipRead(QStringLiteral("text/html")), "<b>plain</b> words");

    awaitTask(history.copy(link));
    for (const QString& target : textTargets())
        EXPECT_EQ(xclipRead(target), "https://example.org/page") << target.toStdString();
    EXPECT_EQ(xclipRead(QStringLiteral("text/uri-list")).trimmed(), "https://example.org/page");

    EXPECT_EQ(awaitTask(history.copyTogether({ text, link })), 2);
    for (const QString& target : textTargets())
        EXPECT_EQ(xclipRead(target), "<b>plain</b> words\nhttps://example.org/page") << target.toStdString();
    // None of the writes came back as a capture.
    spinFor(kNothingLandsMs);
    EXPECT_EQ(awaitTask(store->items()).size(), 3);
}

// X11 keeps no copy of its own: what a program copied goes when it quits.
// Vantle then offers the clip it recorded from it, but never a concealed
// copy or an excluded application's in its place.
TEST_F(ClipboardActiveWindowX11Test, TheLastRecordedClipOutlivesTheProgramThatCopiedIt)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    defaults.setString(ClipboardHistory::excludedAppsKey(), QStringLiteral("org.example.Vault"));
    ASSERT_TRUE(started());
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
        { QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
            QStringLiteral("UTF8_STRING"), QStringLiteral("-i") });
    ASSERT_TRUE(xclip.waitForStarted(5000));
    xclip.write("copied, then its program quit");
    xclip.closeWriteChannel();
    ASSERT_TRUE(spinUntil([&] { return history->items().size() == 1; }, 8000));
    xclip.terminate();
    ASSERT_TRUE(xclip.waitForFinished(5000));
    ASSERT_TRUE(spinUntil([&] { return QGuiApplication::clipboard()->ownsClipboard(); }, 5000)) << "nobody took the clipboard over";
    EXPECT_EQ(xclipRead(QStringLiteral("UTF8_STRING")), "copied, then its program quit");

    const struct {
        const char* what;
        QString windowClass;
        QStringList types;
    } kept[] = {
        { "a concealed copy", QStringLiteral("Editor"), { QStringLiteral("text/plain"), QStringLiteral("x-kde-passwordManagerHint") } },
        { "an excluded application's copy", QStringLiteral("Vault"), { QStringLiteral("text/plain") } },
    };
    for (const auto& c : kept) {
        SCOPED_TRACE(c.what);
        OfferHelper helper;
        ASSERT_TRUE(helper.start(c.windowClass, c.types, QStringLiteral("hunter2")));
        spinFor(kNothingLandsMs);
        helper.stop();
        spinFor(kNothingLandsMs);
        EXPECT_FALSE(QGuiApplication::clipboard()->ownsClipboard());
        EXPECT_EQ(xclipRead(QStringLiteral("UTF8_STRING")), QByteArray());
    }
    EXPECT_EQ(history->items().size(), 1);
}
