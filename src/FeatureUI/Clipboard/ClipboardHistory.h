#pragma once

#include "FeatureUI/Clipboard/LinkPreviewSource.h"
#include "FeatureUI/Design/KeyedListModel.h"
#include "Persistence/ClipboardCapture.h"
#include "Persistence/ClipboardItem.h"
#include "Persistence/ClipboardLinkToPreview.h"
#include "Persistence/ClipboardPayload.h"
#include "Platform/Clipboard/ClipboardSnapshot.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QtQmlIntegration>

#include <QCoroTask>

#include <memory>
#include <optional>
#include <variant>

namespace vantle {

class ActiveApplication;
class ClipboardSource;
class ClipboardStore;
class Clock;
class UserDefaults;

// The clipboard history: watches the system clipboard, records every new
// copy in the clipboard store, and lists the stored clips. One per run,
// main thread only; only converting, thumbnailing and hashing a capture run
// on the thread pool. The history's own writes are never captured again.
class ClipboardHistory : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The clipboard history is the service container's.")

    // Rows keyed by the clip id; roles are the item's fields (see rowFor).
    Q_PROPERTY(vantle::KeyedListModel* items READ itemModel CONSTANT FINAL)
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY hasLoadedChanged FINAL)

public:
    static constexpr int kPollIntervalMs = 500;
    static constexpr int kThumbnailPixels = 480;
    static constexpr int kPreviewsInFlight = 4;

    struct PendingFiles {
        QStringList paths;
    };
    struct PendingImage {
        QByteArray bytes;
    };
    struct PendingText {
        QString text; // as offered, not trimmed
        std::optional<QByteArray> richText;
        QString richTextType;
    };
    using Pending = std::variant<PendingFiles, PendingImage, PendingText>;

    ClipboardHistory(std::shared_ptr<ClipboardStore> store, ClipboardSource& source, UserDefaults& defaults,
        std::shared_ptr<LinkPreviewSource> linkPreviews, std::shared_ptr<ActiveApplication> activeApplication, std::shared_ptr<Clock> clock,
        QObject* parent = nullptr);
    ~ClipboardHistory() override;

    // The name and id own clips are recorded under.
    [[nodiscard]] static QString ownName() { return QStringLiteral("Vantle"); }
    [[nodiscard]] static QString ownID() { return QStringLiteral("com.vantle.app"); }
    [[nodiscard]] static QString excludedAppsKey() { return QStringLiteral("clipboard.excludedApps"); }

    // Loads the rows, then a preview pass; looks once now and after every
    // change from then on. What the clipboard holds at start is kept only
    // when the application that owns it can be told and is not excluded,
    // and it keeps its copy time when it is already stored. A second call
    // does nothing.
    void start();
    QCoro::Task<void> reload();
    // One look at the clipboard. Called on change notices (or the timer).
    void poll();

    [[nodiscard]] const QList<ClipboardItem>& items() const { return m_items; }
    // The history's clock: what "now" is for its stamps and its relative times.
    [[nodiscard]] const std::shared_ptr<Clock>& clock() const { return m_clock; }
    [[nodiscard]] KeyedListModel* itemModel() const { return m_model; }
    [[nodiscard]] bool hasLoaded() const { return m_hasLoaded; }
    [[nodiscard]] std::optional<qint64> lastChangeCount() const { return m_lastChangeCount; }
    // A look for links to preview, or a preview fetch, is under way.
    [[nodiscard]] bool isPreviewPassRunning() const { return m_previewListing || !m_previewsInFlight.isEmpty(); }
    [[nodiscard]] std::optional<ClipboardItem> item(qint64 id) const;

    // What a snapshot holds; absent when a marker is offered or nothing usable.
    [[nodiscard]] static std::optional<Pending> read(const ClipboardSnapshot& snapshot);
    // Absent when an image cannot be made into PNG.
    [[nodiscard]] static std::optional<ClipboardCapture> capture(
        const Pending& pending, std::optional<QString> sourceAppName, std::optional<QString> sourceBundleID);
    // SHA-256 of the kind word followed by the content, as 64 lower-case hex digits.
    [[nodiscard]] static QString hash(const QString& kind, const QByteArray& content);
    [[nodiscard]] static bool isLink(const QString& text);
    // The clips that are pinned, in display order.
    [[nodiscard]] static QList<ClipboardItem> pinnedInOrder(const QList<ClipboardItem>& items);
    [[nodiscard]] QList<ClipboardItem> pinnedItems() const { return pinnedInOrder(m_items); }

    // Operations on clips; each ends with a reload and reports no failure.
    QCoro::Task<void> copy(ClipboardItem item);
    // Whether the store took the new text (an edit of a clip that is no
    // text clip writes nothing and is false).
    QCoro::Task<bool> edit(ClipboardItem item, QString text);
    QCoro::Task<bool> create(QString text);
    QCoro::Task<void> setPinned(ClipboardItem item, bool pinned);
    QCoro::Task<void> remove(ClipboardItem item);
    QCoro::Task<void> setPinned(QList<ClipboardItem> items, bool pinned);
    QCoro::Task<void> remove(QList<ClipboardItem> items);
    QCoro::Task<void> movePinned(QList<qint64> ids);
    // Copies the text and link clips as one text; how many were joined.
    QCoro::Task<int> copyTogether(QList<ClipboardItem> items);

    // The row a clip becomes in `items`.
    [[nodiscard]] static QVariantMap rowFor(const ClipboardItem& item);

signals:
    void hasLoadedChanged();
    void itemsChanged();

private:
    // `atStart`: the content was there before the history started (see look).
    void look(bool atStart);
    QCoro::Task<void> captureChange(std::optional<QString> name, std::optional<QString> id, bool atStart);
    // Offers the clip recorded from the content whose program has gone, as
    // a copy of it would.
    QCoro::Task<void> takeOver();
    // What copying `item` puts on the clipboard, its stored payload given.
    [[nodiscard]] static ClipboardWrite writeFor(const ClipboardItem& item, const std::optional<ClipboardPayload>& stored);
    QCoro::Task<void> runPreviewPasses();
    QCoro::Task<void> loadPendingLinkPreviews();
    QCoro::Task<void> fetchOnItsOwn(ClipboardLinkToPreview link);
    QCoro::Task<std::optional<bool>> fetchPreview(qint64 id, QString text);
    void loadLinkPreviews();
    void setItems(QList<ClipboardItem> items);
    void setHasLoaded();
    void markOwnWrite();

    std::shared_ptr<ClipboardStore> m_store;
    ClipboardSource& m_source;
    UserDefaults& m_defaults;
    std::shared_ptr<LinkPreviewSource> m_linkPreviews;
    std::shared_ptr<ActiveApplication> m_activeApplication;
    std::shared_ptr<Clock> m_clock;
    KeyedListModel* m_model = nullptr;
    QList<ClipboardItem> m_items;
    bool m_hasLoaded = false;
    bool m_started = false;
    QTimer m_pollTimer;
    std::optional<qint64> m_lastChangeCount;
    // The clip recorded from what is on offer now: served in its place when
    // its program quits. None while the offer is still being read, or when
    // it was not kept (an excluded application's, a concealed copy, too
    // large), which is then never served.
    std::optional<qint64> m_servable;
    // The change count at which the offer now on the clipboard was seen.
    std::optional<qint64> m_offerCount;
    // Offers being read and recorded; an abandoned clipboard waits for them.
    int m_capturing = 0;
    bool m_takeOverWhenRecorded = false;
    bool m_previewListing = false;
    bool m_previewsRequested = false;
    QSet<qint64> m_previewsDeferred;
    QSet<qint64> m_previewsInFlight;
    // The newest link a fetch was started for: one newer was copied since.
    qint64 m_newestPreviewed = 0;
};

} // namespace vantle
