#include "FeatureUI/Clipboard/ClipboardHistory.h"

#include "FeatureUI/Clipboard/ClipText.h"
#include "FeatureUI/Clipboard/ClipboardExcludedApps.h"
#include "FeatureUI/Clipboard/ClipboardImages.h"
#include "FeatureUI/Design/KeyedListModel.h"
#include "Persistence/ClipboardStore.h"
#include "Platform/CapturedTask.h"
#include "Platform/Clipboard/ClipboardSource.h"
#include "Platform/Clock.h"
#include "Platform/DesktopApps/ActiveApplication.h"
#include "Platform/UserDefaults.h"

#include <QCryptographicHash>
#include <QHash>
#include <QPointer>
#include <QScopeGuard>
#include <QThreadPool>
#include <QUrl>
#include <QtConcurrent>

#include <QCoroFuture>

#include <algorithm>

namespace vantle {
namespace {

const QStringList& rowRoles()
{
    static const QStringList roles { QStringLiteral("id"), QStringLiteral("kind"), QStringLiteral("text"), QStringLiteral("shownText"),
        QStringLiteral("hasThumbnail"), QStringLiteral("sourceAppName"), QStringLiteral("sourceBundleID"), QStringLiteral("isPinned"),
        QStringLiteral("pinOrder"), QStringLiteral("copiedAt"), QStringLiteral("editedAt"), QStringLiteral("thumbnailRevision") };
    return roles;
}

QString kindWord(ClipboardKind kind)
{
    return rawValue(kind);
}

// The joined lines of a file clip and the forms other programs read files in.
ClipboardWrite fileWrite(const QStringList& paths)
{
    QByteArray uriList;
    QByteArray copied("copy");
    for (const QString& path : paths) {
        const QByteArray url = QUrl::fromLocalFile(path).toEncoded();
        uriList += url + "\r\n";
        copied += '\n' + url;
    }
    ClipboardWrite write;
    write.formats.append({ ClipboardFormats::uriList(), uriList });
    write.formats.append({ ClipboardFormats::gnomeCopiedFiles(), copied });
    write.formats.append({ ClipboardFormats::plainText(), paths.join(QLatin1Char('\n')).toUtf8() });
    return write;
}

ClipboardWrite textWrite(const QString& text)
{
    ClipboardWrite write;
    write.formats.append({ ClipboardFormats::plainText(), text.toUtf8() });
    return write;
}

} // namespace

ClipboardHistory::ClipboardHistory(std::shared_ptr<ClipboardStore> store, ClipboardSource& source, UserDefaults& defaults,
    std::shared_ptr<LinkPreviewSource> linkPreviews, std::shared_ptr<ActiveApplication> activeApplication, std::shared_ptr<Clock> clock,
    QObject* parent)
    : QObject(parent)
    , m_store(std::move(store))
    , m_source(source)
    , m_defaults(defaults)
    , m_linkPreviews(std::move(linkPreviews))
    , m_activeApplication(std::move(activeApplication))
    , m_clock(clock ? std::move(clock) : Clock::system())
    , m_model(new KeyedListModel(rowRoles(), this))
{
    m_pollTimer.setTimerType(Qt::CoarseTimer);
    m_pollTimer.setInterval(kPollIntervalMs);
    connect(&m_pollTimer, &QTimer::timeout, this, &ClipboardHistory::poll);
}

ClipboardHistory::~ClipboardHistory() = default;

void ClipboardHistory::start()
{
    if (m_started)
        return;
    m_started = true;
    [](QPointer<ClipboardHistory> self) -> QCoro::Task<void> {
        QCoro::Task<void> first = self->reload();
        co_await std::move(first);
        if (self)
            self->loadLinkPreviews();
    }(this);
    if (m_source.signalsChanges()) {
        // A change arms one poll half a second later, so a burst of changes
        // is read once and nothing wakes up while the clipboard is still.
        m_pollTimer.setSingleShot(true);
        connect(&m_source, &ClipboardSource::changed, this, [this] {
            if (!m_pollTimer.isActive())
                m_pollTimer.start();
        });
    } else {
        m_pollTimer.setSingleShot(false);
        m_pollTimer.start();
    }
    look(true);
}

QCoro::Task<void> ClipboardHistory::reload()
{
    QPointer<ClipboardHistory> self(this);
    QCoro::Task<QList<ClipboardItem>> read = m_store->items();
    Captured<QList<ClipboardItem>> rows = co_await captured(std::move(read));
    if (!self)
        co_return;
    if (rows)
        setItems(std::move(*rows));
    setHasLoaded();
}

void ClipboardHistory::poll()
{
    look(false);
}

void ClipboardHistory::look(bool atStart)
{
    const qint64 count = m_source.changeCount();
    if (m_lastChangeCount && *m_lastChangeCount == count)
        return;
    // Consumed before any test: skipped content is not looked at again.
    m_lastChangeCount = count;
    if (m_source.isAbandoned()) {
        // Served only when the quit is the one change since the offer that
        // was read: an offer made and taken along within one look was never
        // read, and what was recorded before it is not what it held.
        if (!m_offerCount || count != *m_offerCount + 1) {
            m_servable.reset();
            m_offerCount.reset();
            m_takeOverWhenRecorded = false;
            return;
        }
        if (m_capturing > 0)
            m_takeOverWhenRecorded = true;
        else
            takeOver();
        return;
    }
    m_servable.reset();
    m_offerCount = count;
    m_takeOverWhenRecorded = false;
    // What is on the clipboard at start-up was copied while nobody watched,
    // so the application in front (at a launch, most often this one) says
    // nothing of where it came from. Only the program that still owns it
    // can; content nobody can be named for is not kept, since it may come
    // from an excluded application.
    ActiveApplicationInfo app;
    if (m_activeApplication)
        app = atStart ? m_activeApplication->clipboardOwner() : m_activeApplication->current();
    // A copy made in one of our own windows (the notch's among them, which
    // never becomes the active window) is ours under one name, the one our
    // own clips carry, not under whatever our window class resolves to.
    // Only owning the content says so: with our window in front, another
    // program's offer came from a client that never took the focus (xclip, a
    // script, a key daemon), named only by the selection's owner, else
    // unknown (never by one of our own windows: the content is not ours).
    if (m_source.ownsContent()) {
        app = { ownName(), ownID(), true };
    } else if (app.isThisProcess) {
        app = m_activeApplication->clipboardOwner();
        if (app.isThisProcess)
            app = {};
    }
    if (atStart && (!app.id || app.id->isEmpty()))
        return;
    const ClipboardExcludedApps excluded(m_defaults.stringValue(excludedAppsKey()).valueOr(QString()));
    if (app.id && excluded.contains(*app.id))
        return;
    captureChange(app.name, app.id, atStart);
}

QCoro::Task<void> ClipboardHistory::captureChange(std::optional<QString> name, std::optional<QString> id, bool atStart)
{
    QPointer<ClipboardHistory> self(this);
    const std::optional<qint64> offer = m_offerCount;
    ++m_capturing;
    // However the capture ends, an abandoned clipboard that waited for it
    // gets what was recorded (nothing when the offer was not kept).
    const auto done = qScopeGuard([self] {
        if (!self)
            return;
        --self->m_capturing;
        if (self->m_capturing == 0 && self->m_takeOverWhenRecorded) {
            self->m_takeOverWhenRecorded = false;
            self->takeOver();
        }
    });
    QCoro::Task<ClipboardSnapshot> reading = m_source.snapshot();
    ClipboardSnapshot snapshot = co_await std::move(reading);
    if (!self)
        co_return;
    // Decoding a large text or image is no work for the GUI thread: reading
    // the snapshot happens on the pool with the conversion.
    QFuture<std::optional<ClipboardCapture>> converting
        = QtConcurrent::run(QThreadPool::globalInstance(), [snapshot = std::move(snapshot), name, id]() -> std::optional<ClipboardCapture> {
              const std::optional<Pending> pending = read(snapshot);
              if (!pending)
                  return std::nullopt;
              return capture(*pending, name, id);
          });
    co_await converting;
    const std::optional<ClipboardCapture> made = converting.result();
    if (!self || !made)
        co_return;
    std::shared_ptr<ClipboardStore> store = m_store;
    if (atStart) {
        // Still on the clipboard from the last run: it was copied then, and
        // keeps the time it was copied at.
        QCoro::Task<bool> looking = store->holds(made->contentHash);
        Captured<bool> held = co_await captured(std::move(looking));
        if (!self || !held || *held)
            co_return;
    }
    const bool isLinkClip = made->kind == ClipboardKind::link;
    QCoro::Task<qint64> recording = store->record(*made, m_clock->now());
    Captured<qint64> recorded = co_await captured(std::move(recording));
    if (!self)
        co_return;
    // Only while the offer it came from is still the one on the clipboard.
    if (recorded && m_offerCount == offer
        && (m_source.isAbandoned() || m_takeOverWhenRecorded || m_lastChangeCount == m_source.changeCount()))
        m_servable = *recorded;
    QCoro::Task<void> reloading = reload();
    co_await std::move(reloading);
    if (self && isLinkClip)
        self->loadLinkPreviews();
}

std::optional<ClipboardItem> ClipboardHistory::item(qint64 id) const
{
    for (const ClipboardItem& item : m_items) {
        if (item.id == id)
            return item;
    }
    return std::nullopt;
}

std::optional<ClipboardHistory::Pending> ClipboardHistory::read(const ClipboardSnapshot& snapshot)
{
    if (ClipboardFormats::hasMarker(snapshot.types))
        return std::nullopt;
    QStringList paths;
    if (const auto list = snapshot.value(ClipboardFormats::uriList()))
        paths = ClipboardFormats::localPaths(*list, false);
    else if (const auto copied = snapshot.value(ClipboardFormats::gnomeCopiedFiles()))
        paths = ClipboardFormats::localPaths(*copied, true);
    if (!paths.isEmpty())
        return PendingFiles { paths };

    std::optional<QByteArray> image;
    bool imageTooLarge = false;
    std::optional<QString> text;
    bool textTooLarge = false;
    std::optional<QByteArray> rich;
    QString richType;
    for (const ClipboardFormats::Wanted& wanted : ClipboardFormats::wanted(snapshot.types)) {
        const bool over = snapshot.oversized.contains(wanted.type);
        if (wanted.type.startsWith(QLatin1String("image/")) && !image && !imageTooLarge) {
            image = snapshot.value(wanted.type);
            imageTooLarge = over;
        } else if (ClipboardFormats::textTypes().contains(wanted.type) && !text && !textTooLarge) {
            if (const auto bytes = snapshot.value(wanted.type))
                text = QString::fromUtf8(*bytes);
            textTooLarge = over;
        } else if ((wanted.type == ClipboardFormats::rtf() || wanted.type == ClipboardFormats::html()) && !rich && !over) {
            rich = snapshot.value(wanted.type);
            if (rich)
                richType = wanted.type;
        }
    }
    // A text past its limit is not kept in part, nor replaced by an image.
    if (textTooLarge)
        return std::nullopt;
    if (text && !text->trimmed().isEmpty())
        return PendingText { *text, rich, rich ? richType : QString() };
    if (imageTooLarge || !image || image->size() > ClipboardFormats::kImageLimit)
        return std::nullopt;
    return PendingImage { *image };
}

std::optional<ClipboardCapture> ClipboardHistory::capture(
    const Pending& pending, std::optional<QString> sourceAppName, std::optional<QString> sourceBundleID)
{
    ClipboardCapture capture;
    capture.sourceAppName = std::move(sourceAppName);
    capture.sourceBundleID = std::move(sourceBundleID);
    if (const auto* files = std::get_if<PendingFiles>(&pending)) {
        capture.kind = ClipboardKind::file;
        capture.text = files->paths.join(QLatin1Char('\n'));
        capture.contentHash = hash(QStringLiteral("file"), capture.text.toUtf8());
    } else if (const auto* image = std::get_if<PendingImage>(&pending)) {
        const std::optional<QByteArray> png = ClipboardImages::pngData(image->bytes);
        if (!png)
            return std::nullopt;
        capture.kind = ClipboardKind::image;
        capture.contentHash = hash(QStringLiteral("image"), *png);
        capture.payload = *png;
        capture.payloadType = ClipboardFormats::png();
        if (const std::optional<QImage> thumbnail = ClipboardImages::thumbnailImage(*png, kThumbnailPixels))
            capture.thumbnail = ClipboardImages::encode(*thumbnail, "png");
    } else if (const auto* text = std::get_if<PendingText>(&pending)) {
        const QString trimmed = text->text.trimmed();
        const bool link = isLink(trimmed);
        capture.contentHash = hash(link ? QStringLiteral("link") : QStringLiteral("text"), trimmed.toUtf8());
        if (link) {
            capture.kind = ClipboardKind::link;
            capture.text = trimmed;
        } else {
            capture.kind = ClipboardKind::text;
            capture.text = text->text;
            if (text->richText) {
                capture.payload = text->richText;
                capture.payloadType = text->richTextType;
            }
        }
    }
    return capture;
}

QString ClipboardHistory::hash(const QString& kind, const QByteArray& content)
{
    QCryptographicHash sha(QCryptographicHash::Sha256);
    sha.addData(kind.toUtf8());
    sha.addData(content);
    return QString::fromLatin1(sha.result().toHex());
}

bool ClipboardHistory::isLink(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c.isSpace())
            return false;
    }
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    return scheme == QLatin1String("mailto");
}

QList<ClipboardItem> ClipboardHistory::pinnedInOrder(const QList<ClipboardItem>& items)
{
    QList<ClipboardItem> pinned;
    for (const ClipboardItem& item : items) {
        if (item.isPinned)
            pinned.append(item);
    }
    std::stable_sort(pinned.begin(), pinned.end(), [](const ClipboardItem& a, const ClipboardItem& b) {
        if (a.pinOrder && b.pinOrder)
            return *a.pinOrder < *b.pinOrder;
        if (a.pinOrder != b.pinOrder)
            return a.pinOrder.has_value();
        return a.copiedAt > b.copiedAt;
    });
    return pinned;
}

QCoro::Task<void> ClipboardHistory::copy(ClipboardItem item)
{
    QPointer<ClipboardHistory> self(this);
    std::shared_ptr<ClipboardStore> store = m_store;
    QCoro::Task<std::optional<ClipboardPayload>> reading = store->payload(item.id);
    Captured<std::optional<ClipboardPayload>> payload = co_await captured(std::move(reading));
    if (!self)
        co_return;
    const std::optional<ClipboardPayload> stored = payload ? *payload : std::nullopt;
    const ClipboardWrite write = writeFor(item, stored);
    // An image without its data leaves the clipboard as it was: clearing it
    // would lose what the user had there for nothing.
    if (!write.isEmpty()) {
        m_source.write(write);
        markOwnWrite();
    }
    QCoro::Task<void> marking = store->markCopied(item.id, m_clock->now());
    Captured<void> marked = co_await captured(std::move(marking));
    Q_UNUSED(marked);
    if (!self)
        co_return;
    QCoro::Task<void> reloading = reload();
    co_await std::move(reloading);
}

ClipboardWrite ClipboardHistory::writeFor(const ClipboardItem& item, const std::optional<ClipboardPayload>& stored)
{
    ClipboardWrite write;
    switch (item.kind) {
    case ClipboardKind::text:
        write = textWrite(item.text);
        if (stored)
            write.formats.append({ stored->type, stored->data });
        break;
    case ClipboardKind::link:
        write = textWrite(item.text);
        write.formats.append({ ClipboardFormats::uriList(), QUrl(item.text).toEncoded() + "\r\n" });
        break;
    case ClipboardKind::image:
        if (stored) {
            write.formats.append({ ClipboardFormats::png(), stored->data });
            write.imageBytes = stored->data;
        }
        break;
    case ClipboardKind::file: {
        QStringList paths = item.text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        write = fileWrite(paths);
        break;
    }
    }
    return write;
}

QCoro::Task<void> ClipboardHistory::takeOver()
{
    const std::optional<qint64> servable = m_servable;
    if (!servable)
        co_return;
    QPointer<ClipboardHistory> self(this);
    std::shared_ptr<ClipboardStore> store = m_store;
    QCoro::Task<std::optional<ClipboardPayload>> reading = store->payload(*servable);
    Captured<std::optional<ClipboardPayload>> payload = co_await captured(std::move(reading));
    // Another program may have copied meanwhile; its content stays.
    if (!self || !m_source.isAbandoned() || m_servable != servable)
        co_return;
    const std::optional<ClipboardItem> clip = item(*servable);
    if (!clip)
        co_return;
    const ClipboardWrite write = writeFor(*clip, payload ? *payload : std::nullopt);
    if (write.isEmpty())
        co_return;
    m_source.write(write);
    markOwnWrite();
}

QCoro::Task<bool> ClipboardHistory::edit(ClipboardItem item, QString text)
{
    // The store would delete every other clip of the new hash before finding
    // that this one is no text clip.
    if (item.kind != ClipboardKind::text)
        co_return false;
    QPointer<ClipboardHistory> self(this);
    std::shared_ptr<ClipboardStore> store = m_store;
    const QString contentHash = hash(QStringLiteral("text"), text.trimmed().toUtf8());
    QCoro::Task<void> updating = store->updateText(text, contentHash, item.id, m_clock->now());
    Captured<void> updated = co_await captured(std::move(updating));
    if (!self)
        co_return false;
    QCoro::Task<void> reloading = reload();
    co_await std::move(reloading);
    co_return bool(updated);
}

QCoro::Task<bool> ClipboardHistory::create(QString text)
{
    QPointer<ClipboardHistory> self(this);
    std::shared_ptr<ClipboardStore> store = m_store;
    ClipboardCapture made;
    made.kind = ClipboardKind::text;
    made.contentHash = hash(QStringLiteral("text"), text.trimmed().toUtf8());
    made.text = text;
    made.sourceAppName = ownName();
    made.sourceBundleID = ownID();
    QCoro::Task<qint64> recording = store->record(made, m_clock->now());
    Captured<qint64> recorded = co_await captured(std::move(recording));
    if (!self)
        co_return false;
    QCoro::Task<void> reloading = reload();
    co_await std::move(reloading);
    co_return bool(recorded);
}

QCoro::Task<void> ClipboardHistory::setPinned(ClipboardItem item, bool pinned)
{
    QPointer<ClipboardHistory> self(this);
    std::shared_ptr<ClipboardStore> store = m_store;
    QCoro::Task<void> pinning = store->setPinned(pinned, item.id);
    Captured<void> done = co_await captured(std::move(pinning));
    Q_UNUSED(done);
    if (!self)
        co_return;
    QCoro::Task<void> reloading = reload();
    co_await std::move(reloading);
}

QCoro::Task<void> ClipboardHistory::remove(ClipboardItem item)
{
    QPointer<ClipboardHistory> self(this);
    std::shared_ptr<ClipboardStore> store = m_store;
    QCoro::Task<void> removing = store->remove(item.id);
    Captured<void> done = co_await captured(std::move(removing));
    Q_UNUSED(done);
    if (!self)
        co_return;
    QCoro::Task<void> reloading = reload();
    co_await std::move(reloading);
}

QCoro::Task<void> ClipboardHistory::setPinned(QList<ClipboardItem> items, bool pinned)
{
    QPointer<ClipboardHistory> self(this);
    std::shared_ptr<ClipboardStore> store = m_store;
    // Last to first: each newly pinned clip goes above all pinned ones, so
    // the selection ends up on top in the order it was given.
    for (qsizetype index = items.size() - 1; index >= 0; --index) {
        if (items[index].isPinned == pinned)
            continue;
        QCoro::Task<void> pinning = store->setPinned(pinned, items[index].id);
        Captured<void> done = co_await captured(std::move(pinning));
        Q_UNUSED(done);
    }
    if (!self)
        co_return;
    QCoro::Task<void> reloading = reload();
    co_await std::move(reloading);
}

QCoro::Task<void> ClipboardHistory::remove(QList<ClipboardItem> items)
{
    QPointer<ClipboardHistory> self(this);
    std::shared_ptr<ClipboardStore> store = m_store;
    QList<qint64> ids;
    for (const ClipboardItem& item : items)
        ids.append(item.id);
    QCoro::Task<void> removing = store->remove(ids);
    Captured<void> done = co_await captured(std::move(removing));
    Q_UNUSED(done);
    if (!self)
        co_return;
    QCoro::Task<void> reloading = reload();
    co_await std::move(reloading);
}

QCoro::Task<void> ClipboardHistory::movePinned(QList<qint64> ids)
{
    QPointer<ClipboardHistory> self(this);
    std::shared_ptr<ClipboardStore> store = m_store;
    QHash<qint64, qint64> position;
    for (qsizetype index = 0; index < ids.size(); ++index)
        position.insert(ids[index], index);
    QList<ClipboardItem> next = m_items;
    qint64 unlisted = 0;
    for (ClipboardItem& item : next) {
        if (!item.isPinned)
            continue;
        const auto found = position.constFind(item.id);
        if (found != position.constEnd())
            item.pinOrder = *found;
        else
            item.pinOrder = ids.size() + unlisted++;
    }
    setItems(std::move(next));
    QCoro::Task<void> ordering = store->reorderPinned(ids);
    Captured<void> done = co_await captured(std::move(ordering));
    Q_UNUSED(done);
    if (!self)
        co_return;
    QCoro::Task<void> reloading = reload();
    co_await std::move(reloading);
}

QCoro::Task<int> ClipboardHistory::copyTogether(QList<ClipboardItem> items)
{
    QStringList texts;
    for (const ClipboardItem& item : items) {
        if (item.kind == ClipboardKind::text || item.kind == ClipboardKind::link)
            texts.append(item.text);
    }
    if (texts.isEmpty())
        co_return 0;
    const QString joined = texts.join(QLatin1Char('\n'));
    m_source.write(textWrite(joined));
    markOwnWrite();
    const int count = int(texts.size());
    QCoro::Task<bool> creating = create(joined);
    co_await std::move(creating);
    co_return count;
}

QVariantMap ClipboardHistory::rowFor(const ClipboardItem& item)
{
    QVariantMap row;
    row.insert(QStringLiteral("id"), item.id);
    row.insert(QStringLiteral("kind"), kindWord(item.kind));
    row.insert(QStringLiteral("text"), item.text);
    row.insert(QStringLiteral("shownText"), ClipText::shownText(item.text));
    row.insert(QStringLiteral("hasThumbnail"), item.thumbnail.has_value() && !item.thumbnail->isEmpty());
    row.insert(QStringLiteral("sourceAppName"), item.sourceAppName.value_or(QString()));
    row.insert(QStringLiteral("sourceBundleID"), item.sourceBundleID.value_or(QString()));
    row.insert(QStringLiteral("isPinned"), item.isPinned);
    row.insert(QStringLiteral("pinOrder"), item.pinOrder ? QVariant(*item.pinOrder) : QVariant());
    row.insert(QStringLiteral("copiedAt"), item.copiedAt);
    row.insert(QStringLiteral("editedAt"), item.editedAt ? QVariant(*item.editedAt) : QVariant());
    // Changes when the thumbnail bytes do, so an image source reloads.
    row.insert(QStringLiteral("thumbnailRevision"), QVariant::fromValue(quint64(item.thumbnail ? qHash(*item.thumbnail) : 0U)));
    return row;
}

void ClipboardHistory::setItems(QList<ClipboardItem> items)
{
    if (items == m_items)
        return;
    m_items = std::move(items);
    QList<KeyedListModel::Row> rows;
    rows.reserve(m_items.size());
    for (const ClipboardItem& item : std::as_const(m_items))
        rows.append({ QString::number(item.id), rowFor(item) });
    m_model->setRows(std::move(rows));
    emit itemsChanged();
}

void ClipboardHistory::setHasLoaded()
{
    if (m_hasLoaded)
        return;
    m_hasLoaded = true;
    emit hasLoadedChanged();
}

void ClipboardHistory::markOwnWrite()
{
    m_lastChangeCount = m_source.changeCount();
}

void ClipboardHistory::loadLinkPreviews()
{
    m_previewsRequested = true;
    if (m_previewListing || !m_linkPreviews)
        return;
    m_previewListing = true;
    runPreviewPasses();
}

QCoro::Task<void> ClipboardHistory::runPreviewPasses()
{
    QPointer<ClipboardHistory> self(this);
    while (self && m_previewsRequested) {
        m_previewsRequested = false;
        QCoro::Task<void> pass = loadPendingLinkPreviews();
        co_await std::move(pass);
    }
    if (self)
        m_previewListing = false;
}

QCoro::Task<void> ClipboardHistory::loadPendingLinkPreviews()
{
    QPointer<ClipboardHistory> self(this);
    std::shared_ptr<ClipboardStore> store = m_store;
    QCoro::Task<QList<ClipboardLinkToPreview>> listing = store->linksAwaitingPreview();
    Captured<QList<ClipboardLinkToPreview>> awaiting = co_await captured(std::move(listing));
    if (!self || !awaiting)
        co_return;
    // Newest first. Each link is fetched on its own, and nothing waits for
    // a group: a link whose host stalls holds back no other. The older ones
    // (a history full of links never checked) go kPreviewsInFlight at a
    // time, each finished one starting the next; a link copied since the
    // last look starts at once, however many are under way.
    for (const ClipboardLinkToPreview& link : std::as_const(*awaiting)) {
        if (m_previewsDeferred.contains(link.id) || m_previewsInFlight.contains(link.id))
            continue;
        const bool isNew = link.id > m_newestPreviewed;
        if (!isNew && m_previewsInFlight.size() >= kPreviewsInFlight)
            break;
        m_newestPreviewed = std::max(m_newestPreviewed, link.id);
        QCoro::Task<void> fetching = fetchOnItsOwn(link);
        Q_UNUSED(fetching);
    }
}

QCoro::Task<void> ClipboardHistory::fetchOnItsOwn(ClipboardLinkToPreview link)
{
    QPointer<ClipboardHistory> self(this);
    m_previewsInFlight.insert(link.id);
    QCoro::Task<std::optional<bool>> fetching = fetchPreview(link.id, link.url);
    const std::optional<bool> found = co_await std::move(fetching);
    if (!self)
        co_return;
    if (!found) {
        m_previewsDeferred.insert(link.id);
    } else if (*found) {
        QCoro::Task<void> reloading = reload();
        co_await std::move(reloading);
        if (!self)
            co_return;
    }
    m_previewsInFlight.remove(link.id);
    // The next older link waiting takes the place this one leaves.
    loadLinkPreviews();
}

QCoro::Task<std::optional<bool>> ClipboardHistory::fetchPreview(qint64 id, QString text)
{
    std::shared_ptr<ClipboardStore> store = m_store;
    std::shared_ptr<LinkPreviewSource> previews = m_linkPreviews;
    std::shared_ptr<Clock> clock = m_clock;
    const QUrl url(text, QUrl::StrictMode);
    std::optional<QByteArray> thumbnail;
    if (url.isValid() && !url.scheme().isEmpty()) {
        QCoro::Task<LinkPreviewOutcome> fetching = previews->preview(url);
        Captured<LinkPreviewOutcome> outcome = co_await captured(std::move(fetching));
        if (!outcome)
            co_return std::nullopt;
        thumbnail = outcome->image;
    }
    QCoro::Task<void> storing = store->setLinkPreview(thumbnail, id, clock->now());
    Captured<void> stored = co_await captured(std::move(storing));
    if (!stored)
        co_return std::nullopt;
    co_return thumbnail.has_value();
}

} // namespace vantle

#include "moc_ClipboardHistory.cpp"
