/*
 * Holds the state of the feedback page (the form, its screenshot, the daily allowance and the list
 * of sent entries) and runs the exchange with the service. The waiting work sits in coroutines
 * that take a QPointer to the model and test it again after a wait before they touch the model.
 * Image decoding goes to the thread pool, and results return through private setters that signal
 * changes. Pictures reach QML through the shared FeedbackImages store, whose keys this model adds
 * and removes.
 */
#include "FeatureUI/Feedback/FeedbackModel.h"

#include "CoreModels/CalendarHelper.h"
#include "FeatureUI/Design/KeyedListModel.h"
#include "FeatureUI/Design/MinuteClock.h"
#include "FeatureUI/Feedback/FeedbackEntryLook.h"
#include "FeatureUI/Feedback/FeedbackError.h"
#include "FeatureUI/Feedback/FeedbackImageProvider.h"
#include "FeatureUI/Feedback/FeedbackText.h"
#include "Platform/CapturedTask.h"
#include "Platform/Clipboard/ClipboardSource.h"
#include "Platform/Clock.h"

#include <QCoroFuture>
#include <QLocale>
#include <QThreadPool>
#include <QtConcurrent>

namespace vantle {

namespace {

const QString kNoImage = QStringLiteral("The clipboard has no image. Copy a screenshot first, or choose a file.");

// The number grows with each new screenshot, so the address changes as well and QML loads the new
// picture instead of reusing one it cached under the old address.
QString previewKey(quint64 generation)
{
    return QStringLiteral("preview/%1").arg(generation);
}

QString entryKey(const QString& entryID)
{
    return QStringLiteral("entry/") + entryID;
}

// The sentence of any failure: a feedback error's own at `now`, else the
// error's description, else one generic sentence.
QString describeFailure(const std::exception_ptr& error, const QDateTime& now)
{
    // FeedbackError derives from VantleError, so it must be caught first; otherwise its text would
    // follow the default clock instead of `now`.
    try {
        std::rethrow_exception(error);
    } catch (const FeedbackError& feedback) {
        return feedback.text(now, CalendarHelper::current());
    } catch (const VantleError& known) {
        return known.errorDescription();
    } catch (const std::exception& other) {
        return QString::fromUtf8(other.what());
    } catch (...) {
        return QStringLiteral("Something went wrong. Try again.");
    }
}

// A conversion's outcome; the failure is carried, not thrown, since a
// worker's exception reaches the awaiting side wrapped.
struct Prepared {
    std::optional<FeedbackScreenshot> screenshot;
    // Null when the data did not decode; the screenshot can still be attached, and previewSource()
    // is then empty.
    QImage preview;
    std::exception_ptr error;
};

} // namespace

// The role names repeat the keys of FeedbackEntryLook::row(), so change both together.
FeedbackModel::FeedbackModel(FeedbackClient client, QObject* parent)
    : QObject(parent)
    , m_client(std::move(client))
    , m_clock(MinuteClock::defaultClock())
    , m_entryRows(
          new KeyedListModel({ QStringLiteral("entryID"), QStringLiteral("title"), QStringLiteral("details"), QStringLiteral("kindSymbol"),
                                 QStringLiteral("kindHue"), QStringLiteral("statusText"), QStringLiteral("statusHue"),
                                 QStringLiteral("metaText"), QStringLiteral("isLong"), QStringLiteral("hasScreenshot") },
              this))
{ }

FeedbackModel::~FeedbackModel()
{
    // The image store outlives the model, so its pictures have to be taken out here or they would
    // stay in memory until the application ends.
    FeedbackImages::shared().remove(previewKey(m_previewGeneration));
    for (const auto& [id, image] : m_screenshotCache)
        FeedbackImages::shared().remove(entryKey(id));
}

void FeedbackModel::setClipboard(ClipboardSource* clipboard)
{
    m_clipboard = clipboard;
}

void FeedbackModel::setClock(std::shared_ptr<Clock> clock)
{
    m_clock = std::move(clock);
    // allowanceDescription() words the reset time relative to the clock, so its text can change
    // although the allowance did not.
    emit allowanceChanged();
}

void FeedbackModel::setAppVersion(std::optional<QString> version)
{
    m_client.setAppVersion(std::move(version));
}

// Entries, allowance and messages from the earlier client stay until a refresh or a send replaces
// them. Work already under way finishes with the copy of the client it started with.
void FeedbackModel::setClient(FeedbackClient client)
{
    m_client = std::move(client);
    updateCanSend();
    emit clientChanged();
}

void FeedbackModel::setKind(FeedbackKind kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    emit kindChanged();
}

QString FeedbackModel::kindText() const
{
    return feedbackKindRaw(m_kind);
}

void FeedbackModel::setKindText(const QString& raw)
{
    // Text that names no kind leaves the current one in place.
    if (const std::optional<FeedbackKind> kind = feedbackKindFromRaw(raw))
        setKind(*kind);
}

void FeedbackModel::setTitle(const QString& title)
{
    const QString kept = FeedbackText::clipped(title, FeedbackConfig::titleLimit);
    // Typing withdraws the notice of the last send but keeps the form error. Empty text leaves
    // both alone, so a field emptied after a successful send does not wipe the thanks.
    if (!kept.isEmpty())
        setMessages(m_formError, {});
    if (kept == m_title) {
        // The field holds more than was kept: it reads the clipped text back.
        if (kept != title)
            emit titleChanged();
        return;
    }
    m_title = kept;
    emit titleChanged();
    updateCanSend();
}

void FeedbackModel::setDetails(const QString& details)
{
    const QString kept = FeedbackText::clipped(details, FeedbackConfig::descriptionLimit);
    if (!kept.isEmpty())
        setMessages(m_formError, {});
    if (kept == m_details) {
        // As with the title, the signal makes an overfull field read back the clipped text.
        if (kept != details)
            emit detailsChanged();
        return;
    }
    m_details = kept;
    emit detailsChanged();
    updateCanSend();
}

QString FeedbackModel::screenshotSizeText() const
{
    if (!m_screenshot)
        return {};
    // SI units count in thousands: 1,234,567 bytes read "1.2 MB" in an English locale.
    return QStringLiteral("%1 \u00D7 %2 \u00B7 %3")
        .arg(m_screenshot->pixelWidth)
        .arg(m_screenshot->pixelHeight)
        .arg(QLocale().formattedDataSize(m_screenshot->data.size(), 1, QLocale::DataSizeSIFormat));
}

QString FeedbackModel::previewSource() const
{
    return m_preview.isNull() ? QString() : FeedbackImageProvider::source(previewKey(m_previewGeneration));
}

QString FeedbackModel::allowanceLabel() const
{
    // The allowance is unknown until a list or a submission has brought one, so the general limit
    // is shown meanwhile.
    if (!m_allowance)
        return QStringLiteral("Up to %1 a day").arg(FeedbackConfig::dailyLimit);
    if (m_allowance->remaining == 0)
        return QStringLiteral("Daily limit reached");
    return QStringLiteral("%1 more today").arg(m_allowance->remaining);
}

QString FeedbackModel::allowanceDescription() const
{
    // There is something to say only when the allowance is used up and its reset time is known.
    if (!m_allowance || m_allowance->remaining != 0 || !m_allowance->resetsAt)
        return {};
    return QStringLiteral("You can send another ") + describe(*m_allowance->resetsAt, m_clock->now(), CalendarHelper::current())
        + QStringLiteral(".");
}

bool FeedbackModel::canSend() const
{
    // An unknown allowance does not block sending; only a known zero does. A running conversion
    // does block it, so a report cannot leave without the picture the user has just chosen. Text
    // of blanks alone counts as empty.
    return hasEndpoint() && !m_isSending && m_preparing == 0 && !(m_allowance && m_allowance->remaining == 0) && !trimmedTitle().isEmpty()
        && !trimmedDetails().isEmpty();
}

QString FeedbackModel::footerText() const
{
    if (!m_client.endpoint())
        return noServiceText();
    return QStringLiteral("Sent to the Vantle team through ") + m_client.endpoint()->host()
        + QStringLiteral(", with your Vantle and system versions. Only this computer can see what it sent. Up to %1 a day.")
              .arg(FeedbackConfig::dailyLimit);
}

QString FeedbackModel::describe(const QDateTime& resetsAt, const QDateTime& now, const CalendarHelper& calendar)
{
    return FeedbackError::resetPhrase(resetsAt, now, calendar);
}

QCoro::Task<void> FeedbackModel::refresh()
{
    // The coroutine gets a QPointer instead of relying on `this`, because the model may be
    // destroyed while the request is in flight.
    return runRefresh(QPointer(this));
}

QCoro::Task<void> FeedbackModel::send()
{
    return runSend(QPointer(this));
}

QCoro::Task<void> FeedbackModel::attachScreenshot(QString path)
{
    // The path is captured by value: the loader runs on a pool thread, possibly after this call
    // has returned.
    return runAttach(QPointer(this), [path] { return FeedbackScreenshot::load(path); });
}

QCoro::Task<void> FeedbackModel::attachScreenshot(QByteArray bytes)
{
    return runAttach(QPointer(this), [bytes] { return FeedbackScreenshot::load(bytes); });
}

QCoro::Task<void> FeedbackModel::pasteScreenshot()
{
    return runPaste(QPointer(this));
}

QCoro::Task<QImage> FeedbackModel::screenshotImage(QString entryID)
{
    // The client is copied in, so the download can finish and deliver its image even when the
    // model is gone.
    return runScreenshotImage(QPointer(this), m_client, std::move(entryID));
}

void FeedbackModel::requestRefresh()
{
    // A QCoro task starts at the call and runs on after the returned object is dropped, so QML can
    // trigger it without waiting. The other request methods rely on this as well.
    refresh();
}

void FeedbackModel::requestSend()
{
    send();
}

void FeedbackModel::requestAttach(const QUrl& file)
{
    if (file.isLocalFile())
        attachScreenshot(file.toLocalFile());
}

void FeedbackModel::requestPaste()
{
    pasteScreenshot();
}

// Takes the first local file and ignores the rest, since the form holds one screenshot. True means
// that an attachment was started, not that the file proved readable; a failure shows later as the
// form error.
bool FeedbackModel::acceptDrop(const QList<QUrl>& urls)
{
    for (const QUrl& url : urls) {
        if (url.isLocalFile()) {
            attachScreenshot(url.toLocalFile());
            return true;
        }
    }
    return false;
}

void FeedbackModel::removeScreenshot()
{
    setScreenshot(std::nullopt, {});
}

QCoro::Task<void> FeedbackModel::runRefresh(QPointer<FeedbackModel> self)
{
    // One refresh runs at a time; a call during another returns at once without waiting for it.
    if (!self || self->m_isLoading)
        co_return;
    if (!self->hasEndpoint()) {
        // Nothing to reach and nothing a retry could mend: the list says so.
        if (self->m_listError != noServiceText()) {
            self->m_listError = noServiceText();
            emit self->loadingChanged();
        }
        co_return;
    }
    self->m_isLoading = true;
    emit self->loadingChanged();
    // This copy lives in the coroutine's frame, so it stays valid through the wait even if
    // setClient() replaces the model's client or the model is destroyed.
    const FeedbackClient client = self->m_client;
    QCoro::Task<FeedbackProtocol::ListResult> listing = client.list();
    Captured<FeedbackProtocol::ListResult> listed = co_await captured(std::move(listing));
    if (!self)
        co_return;
    // Success replaces the list and the allowance and clears the error. A failure sets just the
    // error, so entries loaded earlier stay visible.
    if (listed) {
        self->setEntries(std::move(listed->entries));
        self->setAllowance(std::move(listed->allowance));
        self->m_listError.clear();
        self->m_hasLoaded = true;
    } else {
        self->m_listError = describeFailure(listed.error, self->m_clock->now());
    }
    self->m_isLoading = false;
    emit self->loadingChanged();
}

QCoro::Task<void> FeedbackModel::runSend(QPointer<FeedbackModel> self)
{
    // canSend() is computed afresh here rather than read from m_canSend, and it covers the missing
    // endpoint, the used-up allowance and a send already running.
    if (!self || !self->canSend())
        co_return;
    // Set before the first wait, so a second call made during the transfer finds canSend() false
    // and returns.
    self->m_isSending = true;
    emit self->sendingChanged();
    self->setMessages({}, {});
    self->updateCanSend();
    // What is sent, kept to clear afterwards only what still holds it: text
    // typed or a screenshot attached during the send stays.
    const FeedbackKind kind = self->m_kind;
    const QString sentTitle = self->m_title;
    const QString sentDetails = self->m_details;
    const std::optional<FeedbackScreenshot> sentScreenshot = self->m_screenshot;
    const FeedbackClient client = self->m_client;
    // The service gets trimmed text, while the untrimmed copies are kept for the comparison with
    // the fields afterwards.
    QCoro::Task<FeedbackProtocol::SubmitResult> submitting = client.submit(
        kind, sentTitle.trimmed(), sentDetails.trimmed(), sentScreenshot ? std::optional<QByteArray>(sentScreenshot->data) : std::nullopt);
    Captured<FeedbackProtocol::SubmitResult> submitted = co_await captured(std::move(submitting));
    if (!self)
        co_return;
    if (submitted) {
        QList<FeedbackEntry> entries = self->m_entries;
        // Any row with the same id goes first, so an entry the list already holds moves to the top
        // with its new content instead of appearing twice.
        entries.removeIf([&](const FeedbackEntry& entry) { return entry.id == submitted->entry.id; });
        entries.prepend(submitted->entry);
        self->setEntries(std::move(entries));
        self->setAllowance(submitted->allowance);
        if (self->m_title == sentTitle)
            self->setTitle({});
        if (self->m_details == sentDetails)
            self->setDetails({});
        // Compared by value, and an absent screenshot equals an absent one, in which case the call
        // changes nothing.
        if (self->m_screenshot == sentScreenshot)
            self->setScreenshot(std::nullopt, {});
        self->setMessages({},
            submitted->entry.kind == FeedbackKind::feedback ? QStringLiteral("Thanks! Your feedback was sent.")
                                                            : QStringLiteral("Thanks! Your bug report was sent."));
    } else {
        try {
            std::rethrow_exception(submitted.error);
        } catch (const FeedbackError& error) {
            // A refusal for the daily limit also tells the allowance: zero left, with the reset
            // time if known. That turns the label to "Daily limit reached" and keeps canSend()
            // false. Other failures leave the allowance as it was.
            if (error.which() == FeedbackError::Case::dailyLimit)
                self->setAllowance(FeedbackAllowance { 0, error.resetsAt() });
        } catch (...) { }
        // The form keeps its text and screenshot after a failure, so the user can try again
        // without retyping.
        self->setMessages(describeFailure(submitted.error, self->m_clock->now()), {});
    }
    self->m_isSending = false;
    emit self->sendingChanged();
    self->updateCanSend();
}

QCoro::Task<void> FeedbackModel::runAttach(QPointer<FeedbackModel> self, Loader loader)
{
    if (!self)
        co_return;
    // Two counters do different work: the generation tells which attachment is newest, m_preparing
    // how many still run. If A starts as 1 and B as 2, m_preparing is 2. When A ends, 1 is not 2,
    // so its result is dropped and m_preparing falls to 1, still blocking a send; B's end applies
    // its result and brings it to 0.
    const quint64 generation = ++self->m_attachGeneration;
    ++self->m_preparing;
    self->setMessages({}, {});
    emit self->preparingChanged();
    self->updateCanSend();
    QFuture<Prepared> converting = QtConcurrent::run(QThreadPool::globalInstance(), [loader = std::move(loader)] {
        Prepared prepared;
        try {
            prepared.screenshot = loader();
            // The preview is decoded here on the worker, from the very data that will be sent,
            // which spares the GUI thread the work.
            prepared.preview = QImage::fromData(prepared.screenshot->data, "JPEG");
        } catch (...) {
            prepared.error = std::current_exception();
        }
        return prepared;
    });
    Prepared result = co_await converting;
    if (!self)
        co_return;
    --self->m_preparing;
    // An older attachment that ends after a newer one began changes nothing.
    if (generation == self->m_attachGeneration) {
        // A failed attachment leaves the screenshot attached before it in place and only shows a
        // message.
        if (result.screenshot) {
            self->setScreenshot(std::move(result.screenshot), std::move(result.preview));
        } else {
            QString text;
            try {
                std::rethrow_exception(result.error);
            } catch (const FeedbackError& error) {
                text = error.errorDescription();
            } catch (...) {
                // A failure of any other type is reported as an unreadable image.
                text = FeedbackError(FeedbackError::Case::unreadableImage).errorDescription();
            }
            self->setMessages(text, {});
        }
    }
    emit self->preparingChanged();
    self->updateCanSend();
}

QCoro::Task<void> FeedbackModel::runPaste(QPointer<FeedbackModel> self)
{
    if (!self)
        co_return;
    // Held weakly, since the clipboard source may be destroyed independently of the model.
    const QPointer<ClipboardSource> clipboard = self->m_clipboard;
    if (!clipboard) {
        self->setMessages(kNoImage, self->m_notice);
        co_return;
    }
    QCoro::Task<ClipboardSnapshot> reading = clipboard->snapshot();
    const ClipboardSnapshot snapshot = co_await std::move(reading);
    if (!self)
        co_return;
    // Copied files are tried before pixel data, so a copied image file is loaded from disk. The
    // flag marks GNOME's list, which opens with an action line, copy or cut, ahead of the files.
    for (const auto& [type, copiedFiles] :
        { std::pair { ClipboardFormats::uriList(), false }, std::pair { ClipboardFormats::gnomeCopiedFiles(), true } }) {
        if (const std::optional<QByteArray> list = snapshot.value(type)) {
            const QStringList paths = ClipboardFormats::localPaths(*list, copiedFiles);
            if (!paths.isEmpty()) {
                // Only the first path is attached. The model is not touched after this wait, so
                // the pointer needs no further test.
                co_await self->attachScreenshot(paths.first());
                co_return;
            }
        }
    }
    // PNG is preferred when the clipboard offers both; an empty value counts as absent.
    for (const QString& type : { ClipboardFormats::png(), ClipboardFormats::tiff() }) {
        if (const std::optional<QByteArray> bytes = snapshot.value(type); bytes && !bytes->isEmpty()) {
            co_await self->attachScreenshot(*bytes);
            co_return;
        }
    }
    self->setMessages(kNoImage, self->m_notice);
}

// Unlike the other coroutines, this one lets failures through to the caller instead of turning
// them into a message, whether they come from the download or from an image that does not decode.
QCoro::Task<QImage> FeedbackModel::runScreenshotImage(QPointer<FeedbackModel> self, FeedbackClient client, QString entryID)
{
    if (self) {
        for (qsizetype i = 0; i < self->m_screenshotCache.size(); ++i) {
            if (self->m_screenshotCache[i].first == entryID) {
                // Copied out before the move, after which index i holds a different entry.
                const QImage image = self->m_screenshotCache[i].second;
                // Moving a hit to the front keeps the list ordered by last use, which the eviction
                // in cacheScreenshot() relies on.
                self->m_screenshotCache.move(i, 0);
                co_return image;
            }
        }
    }
    QCoro::Task<QByteArray> downloading = client.screenshot(entryID);
    const QByteArray bytes = co_await std::move(downloading);
    QFuture<QImage> decoding = QtConcurrent::run(QThreadPool::globalInstance(), [bytes] { return QImage::fromData(bytes); });
    const QImage image = co_await decoding;
    // Thrown before the caching step, so a picture that failed to decode is downloaded again on
    // the next request.
    if (image.isNull())
        throw FeedbackError(FeedbackError::Case::unreadableImage);
    if (self)
        self->cacheScreenshot(entryID, image);
    co_return image;
}

void FeedbackModel::cacheScreenshot(const QString& entryID, const QImage& image)
{
    // Two overlapping requests for one entry can both miss the cache and download; dropping the
    // earlier copy keeps one cached picture per id.
    m_screenshotCache.removeIf([&](const auto& cached) { return cached.first == entryID; });
    m_screenshotCache.prepend({ entryID, image });
    FeedbackImages::shared().put(entryKey(entryID), image);
    // The least recently used picture leaves both the cache and the shared store, so its address
    // yields a null image from then on.
    while (m_screenshotCache.size() > kScreenshotCacheSize) {
        FeedbackImages::shared().remove(entryKey(m_screenshotCache.last().first));
        m_screenshotCache.removeLast();
    }
}

void FeedbackModel::setEntries(QList<FeedbackEntry> entries)
{
    // An equal list leaves the rows untouched, including their time texts, which were formatted
    // with the calendar current when they were built.
    if (entries == m_entries)
        return;
    m_entries = std::move(entries);
    const CalendarHelper calendar = CalendarHelper::current();
    QList<KeyedListModel::Row> rows;
    rows.reserve(m_entries.size());
    for (const FeedbackEntry& entry : m_entries)
        rows.append({ entry.id, FeedbackEntryLook::row(entry, calendar) });
    m_entryRows->setRows(std::move(rows));
    emit entriesChanged();
}

void FeedbackModel::setAllowance(std::optional<FeedbackAllowance> allowance)
{
    if (allowance == m_allowance)
        return;
    m_allowance = std::move(allowance);
    emit allowanceChanged();
    updateCanSend();
}

void FeedbackModel::setMessages(QString formError, QString notice)
{
    // Both messages share one signal, so callers pass the one they want to keep along with the one
    // they change.
    if (formError == m_formError && notice == m_notice)
        return;
    m_formError = std::move(formError);
    m_notice = std::move(notice);
    emit messagesChanged();
}

void FeedbackModel::setScreenshot(std::optional<FeedbackScreenshot> screenshot, QImage preview)
{
    if (screenshot == m_screenshot)
        return;
    // The old picture must go before the number grows, while its key can still be formed: at
    // generation 3 this removes "preview/3", and the new picture is stored as "preview/4".
    FeedbackImages::shared().remove(previewKey(m_previewGeneration));
    m_screenshot = std::move(screenshot);
    m_preview = std::move(preview);
    ++m_previewGeneration;
    if (!m_preview.isNull())
        FeedbackImages::shared().put(previewKey(m_previewGeneration), m_preview);
    emit screenshotChanged();
}

// m_canSend remembers the last announced answer, so the signal fires only on a real change. Code
// that alters something canSend() reads has to call this afterwards, or the page keeps showing the
// old state.
void FeedbackModel::updateCanSend()
{
    const bool now = canSend();
    if (now == m_canSend)
        return;
    m_canSend = now;
    emit canSendChanged();
}

} // namespace vantle

#include "moc_FeedbackModel.cpp"
