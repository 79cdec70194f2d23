/*
 * Gives the clipboard tests encoded images and a rig whose history needs no system clipboard,
 * running clock or database file. The rig does not start the history. Text offered to the fake
 * source is picked up when a test starts or polls it, and as that work is asynchronous, the test
 * then spins the event loop until the result shows.
 */
#pragma once

#include "support/TestSupport.h"

#include "FeatureUI/Clipboard/ClipboardHistory.h"
#include "FeatureUI/Design/KeyedListModel.h"
#include "Persistence/AppDatabase.h"
#include "Persistence/ClipboardStore.h"
#include "Platform/Clipboard/ClipboardSource.h"
#include "Platform/Clock.h"
#include "Platform/DesktopApps/ActiveApplication.h"
#include "Platform/UserDefaults.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include <memory>

namespace vantle::test {

// One flat colour, half transparent when alpha is asked for. A format Qt has no writer for gives
// empty bytes.
inline QByteArray encodedImage(int width, int height, const char* format, bool alpha = false)
{
    QImage image(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(alpha ? QColor(200, 40, 40, 120) : QColor(30, 120, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.write(image);
    return bytes;
}

// A history over an in-memory database, a clipboard in memory and a fixed
// clock and active application.
struct ClipboardRig {
    // Declared before the preferences, whose file lies in it, and so removed after them.
    QTemporaryDir dir;
    std::shared_ptr<AppDatabase> database = AppDatabase::inMemory();
    std::shared_ptr<ClipboardStore> store = std::make_shared<ClipboardStore>(*database);
    FakeClipboardSource source;
    UserDefaults defaults { dir.filePath(QStringLiteral("preferences.json")) };
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>(utc(2026, 3, 1, 9));
    std::shared_ptr<FixedActiveApplication> app = std::make_shared<FixedActiveApplication>(
        ActiveApplicationInfo { QStringLiteral("Editor"), QStringLiteral("org.example.Editor") });
    std::shared_ptr<LinkPreviewSource> previews;
    // Last, because it is built from the members above and must go before them.
    std::unique_ptr<ClipboardHistory> history;

    explicit ClipboardRig(std::shared_ptr<LinkPreviewSource> linkPreviews = nullptr)
        : previews(std::move(linkPreviews))
        , history(std::make_unique<ClipboardHistory>(store, source, defaults, previews, app, clock))
    { }

    void offerText(const QString& text)
    {
        // The type is given twice, once in the list of offered types and once as the key to its
        // bytes.
        source.offer({ QStringLiteral("text/plain;charset=utf-8") }, { { QStringLiteral("text/plain;charset=utf-8"), text.toUtf8() } });
    }
    // Polls and waits until the store's rows number `count`.
    bool pollUntil(qsizetype count)
    {
        history->poll();
        // Gives up with false after three seconds. A count the list already has is met at once and
        // does not show that the poll is done.
        return spinUntil([&] { return history->items().size() == count; }, 3000);
    }
    QList<ClipboardItem> stored() { return awaitTask(store->items()); }
};

} // namespace vantle::test
