/*
 * Reads and replaces the clipboard through QClipboard, and mimics the same behaviour in memory for
 * the fake. In both classes a change bumps a counter and then emits changed(), so a slot that
 * calls changeCount() already sees the new value. QtClipboardSource::snapshot() picks one of two
 * routes: a worker thread for foreign content under xcb, or QClipboard on the calling thread for
 * the rest. Wanted data above its type's limit is recorded by name in `oversized` and its bytes
 * are dropped.
 */
#include "Platform/Clipboard/ClipboardSource.h"

#include "Platform/Clipboard/X11SelectionReader.h"
#include "Platform/X11Desktop/X11Desktop.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QtConcurrent>

#include <QCoroFuture>

namespace vantle {
namespace {

// Null mime data gives an empty snapshot. The full type list is kept even though only wanted types
// get their bytes copied.
ClipboardSnapshot snapshotOf(const QMimeData* mime)
{
    ClipboardSnapshot snapshot;
    if (!mime)
        return snapshot;
    snapshot.types = mime->formats();
    for (const ClipboardFormats::Wanted& wanted : ClipboardFormats::wanted(snapshot.types)) {
        const QByteArray bytes = mime->data(wanted.type);
        // A payload of exactly the limit is still kept; one byte more puts the type in
        // `oversized`.
        if (bytes.size() > wanted.limit)
            snapshot.oversized.insert(wanted.type);
        else
            snapshot.data.insert(wanted.type, bytes);
    }
    return snapshot;
}

} // namespace

QtClipboardSource::QtClipboardSource(QObject* parent)
    : ClipboardSource(parent)
    , m_isXcb(QGuiApplication::platformName() == QLatin1String("xcb"))
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // QClipboard::changed also fires for the mouse selection and the find buffer, so other modes
    // must be filtered out or they would count as copies.
    connect(clipboard, &QClipboard::changed, this, [this](QClipboard::Mode mode) {
        if (mode != QClipboard::Clipboard)
            return;
        ++m_count;
        emit changed();
    });
}

QCoro::Task<ClipboardSnapshot> QtClipboardSource::snapshot()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Content owned by this process needs no transfer from another client, so it takes the direct
    // route below even under xcb.
    if (m_isXcb && !clipboard->ownsClipboard()) {
        // Another client's transfer can take seconds; mimeData() would hold
        // the GUI thread for all of it.
        QFuture<std::optional<ClipboardSnapshot>> pending = QtConcurrent::run([] { return X11SelectionReader::read(); });
        co_await pending;
        std::optional<ClipboardSnapshot> read = pending.result();
        // A failed read and an unowned selection both end as an empty snapshot, not as an error.
        co_return read ? std::move(*read) : ClipboardSnapshot {};
    }
    co_return snapshotOf(clipboard->mimeData(QClipboard::Clipboard));
}

// The counter is not touched here: it moves when QClipboard reports the change back through the
// connection made in the constructor.
void QtClipboardSource::write(const ClipboardWrite& content)
{
    // The clipboard takes ownership in setMimeData(), so this object must not be deleted here.
    auto* mime = new QMimeData;
    for (const auto& [type, bytes] : content.formats) {
        mime->setData(type, bytes);
        // Terminals, toolkits and xclip ask for UTF8_STRING, STRING, TEXT or
        // text/plain: Qt offers all of them for a QMimeData's text, as it
        // does for QClipboard::setText.
        if (type == ClipboardFormats::plainText() && !mime->hasText())
            mime->setText(QString::fromUtf8(bytes));
    }
    // The decoded image is offered in addition to the raw formats. Bytes that Qt cannot decode are
    // skipped and the other formats still go out.
    if (content.imageBytes) {
        const QImage image = QImage::fromData(*content.imageBytes);
        if (!image.isNull())
            mime->setImageData(image);
    }
    QGuiApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
}

bool QtClipboardSource::ownsContent() const
{
    return QGuiApplication::clipboard()->ownsClipboard();
}

bool QtClipboardSource::isAbandoned() const
{
    if (!m_isXcb)
        return false;
    // Owner 0 means that no window holds the selection. Availability is tested first, so a desktop
    // that cannot be queried is not reported as abandoned.
    const X11Desktop& desktop = X11Desktop::instance();
    return desktop.isAvailable() && desktop.selectionOwner("CLIPBOARD") == 0;
}

// `signalsChanges` sets just what signalsChanges() reports; the fake emits changed() on every
// change either way.
FakeClipboardSource::FakeClipboardSource(bool signalsChanges, QObject* parent)
    : ClipboardSource(parent)
    , m_signals(signalsChanges)
{ }

QCoro::Task<ClipboardSnapshot> FakeClipboardSource::snapshot()
{
    ++m_snapshots;
    // The content is copied at the time of the call, so a later write() or offer() does not alter
    // this result.
    ClipboardSnapshot content = m_content;
    co_return content;
}

// Unlike offer(), this applies no size limits. Image bytes stay visible through lastWrite() but
// add no type to the content.
void FakeClipboardSource::write(const ClipboardWrite& content)
{
    m_lastWrite = content;
    ++m_writes;
    ClipboardSnapshot next;
    for (const auto& [type, bytes] : content.formats) {
        next.types.append(type);
        next.data.insert(type, bytes);
    }
    m_content = next;
    m_owned = true;
    m_abandoned = false;
    ++m_count;
    emit changed();
}

// The counter moves here too, so losing the content counts as a change like any other.
void FakeClipboardSource::abandon()
{
    m_content = {};
    m_owned = false;
    m_abandoned = true;
    ++m_count;
    emit changed();
}

void FakeClipboardSource::offer(QStringList types, QHash<QString, QByteArray> data)
{
    ClipboardSnapshot next;
    next.types = std::move(types);
    // `types` has been moved from by now, so the filter has to read next.types.
    for (const ClipboardFormats::Wanted& wanted : ClipboardFormats::wanted(next.types)) {
        const auto found = data.constFind(wanted.type);
        // A wanted type without data stays listed in `types` but enters neither `data` nor
        // `oversized`, the same shape X11SelectionReader gives a failed transfer.
        if (found == data.constEnd())
            continue;
        if (found->size() > wanted.limit)
            next.oversized.insert(wanted.type);
        else
            next.data.insert(wanted.type, *found);
    }
    m_content = next;
    m_owned = false;
    m_abandoned = false;
    ++m_count;
    emit changed();
}

} // namespace vantle

#include "moc_ClipboardSource.cpp"
