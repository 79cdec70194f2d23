#include "ClipboardTestSupport.h"

#include "Platform/Clipboard/X11SelectionReader.h"
#include "Platform/X11Desktop/X11Desktop.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QWindow>

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

namespace {

// Offers `bytes` under `type` on the CLIPBOARD from another X client; xclip
// keeps serving in the background until someone else owns the selection.
bool xclipOffer(const QByteArray& bytes, const QString& type)
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
        { QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"), type, QStringLiteral("-i") });
    if (!xclip.waitForStarted(5000))
        return false;
    xclip.write(bytes);
    xclip.closeWriteChannel();
    return xclip.waitForFinished(10000) && xclip.exitCode() == 0;
}

QStringList xclipTargets()
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
        { QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o"), QStringLiteral("-t"),
            QStringLiteral("TARGETS") });
    // Our own process answers, so its event loop must run meanwhile.
    spinUntil([&] { return xclip.state() == QProcess::NotRunning; }, 10000);
    return QString::fromUtf8(xclip.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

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
    ClipboardHistory history { store, source, defaults, nullptr, app, Clock::system() };

    void SetUp() override
    {
        // Nothing left over from an earlier case: our own empty clipboard.
        QGuiApplication::clipboard()->clear();
        spinFor(100);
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

TEST_F(ClipboardX11Test, ExcludedApplicationsLandNothingNowOrLater)
{
    defaults.setString(ClipboardHistory::excludedAppsKey(), QStringLiteral("org.example.Vault"));
    history.start();
    ASSERT_TRUE(spinUntil([&] { return history.hasLoaded(); }));
    const qsizetype before = history.items().size();
    app->set({ QStringLiteral("Vault"), QStringLiteral("org.example.Vault") });
    ASSERT_TRUE(xclipOffer("vault secret", QStringLiteral("UTF8_STRING")));
    spinFor(1200);
    app->set({ QStringLiteral("Terminal"), QStringLiteral("org.example.Terminal") });
    spinFor(1200);
    EXPECT_EQ(history.items().size(), before);
    EXPECT_EQ(awaitTask(store->items()).size(), before);
}

TEST_F(ClipboardX11Test, CopyOffersItsTypesAndIsNotCapturedAgain)
{
    history.start();
    ASSERT_TRUE(xclipOffer("https://example.org/page", QStringLiteral("UTF8_STRING")));
    ASSERT_TRUE(landed(1));
    const ClipboardItem link = history.items().first();
    EXPECT_EQ(link.kind, ClipboardKind::link);
    awaitTask(history.copy(link));
    spinFor(1200);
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
