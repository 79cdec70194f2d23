#pragma once

#include "FeatureUI/Feedback/FeedbackClient.h"
#include "FeatureUI/Feedback/FeedbackRecords.h"
#include "FeatureUI/Feedback/FeedbackScreenshot.h"

#include <QCoroTask>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace vantle {

class CalendarHelper;
class ClipboardSource;
class Clock;
class KeyedListModel;

// The state behind the Feedback page: the report being written (kind,
// title, description, screenshot), the reports sent from this installation
// with the daily allowance, and the progress and messages of loading,
// preparing a screenshot and sending. One instance for the run, kept by the
// service container, so a half-written report survives leaving the page.
// GUI thread only; the network work runs in the client, image conversion on
// a worker, and only results come back. Nothing is stored on disk.
class FeedbackModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The service container's feedback model")

    Q_PROPERTY(QString kind READ kindText WRITE setKindText NOTIFY kindChanged FINAL)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged FINAL)
    Q_PROPERTY(QString details READ details WRITE setDetails NOTIFY detailsChanged FINAL)
    Q_PROPERTY(bool hasScreenshot READ hasScreenshot NOTIFY screenshotChanged FINAL)
    // "1000 × 600 · 123 kB" while a screenshot is attached.
    Q_PROPERTY(QString screenshotSizeText READ screenshotSizeText NOTIFY screenshotChanged FINAL)
    // The preview's image address, new for every screenshot; empty without one.
    Q_PROPERTY(QString previewSource READ previewSource NOTIFY screenshotChanged FINAL)
    Q_PROPERTY(bool isPreparingScreenshot READ isPreparingScreenshot NOTIFY preparingChanged FINAL)
    // One row per sent report, keyed by id (FeedbackEntryLook::row).
    Q_PROPERTY(vantle::KeyedListModel* entries READ entries CONSTANT FINAL)
    Q_PROPERTY(int entryCount READ entryCount NOTIFY entriesChanged FINAL)
    Q_PROPERTY(bool hasAllowance READ hasAllowance NOTIFY allowanceChanged FINAL)
    Q_PROPERTY(bool hasReachedLimit READ hasReachedLimit NOTIFY allowanceChanged FINAL)
    Q_PROPERTY(QString allowanceLabel READ allowanceLabel NOTIFY allowanceChanged FINAL)
    // Empty when the row has no description.
    Q_PROPERTY(QString allowanceDescription READ allowanceDescription NOTIFY allowanceChanged FINAL)
    Q_PROPERTY(bool hasLoaded READ hasLoaded NOTIFY loadingChanged FINAL)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY loadingChanged FINAL)
    Q_PROPERTY(QString listError READ listError NOTIFY loadingChanged FINAL)
    Q_PROPERTY(bool isSending READ isSending NOTIFY sendingChanged FINAL)
    Q_PROPERTY(QString formError READ formError NOTIFY messagesChanged FINAL)
    Q_PROPERTY(QString notice READ notice NOTIFY messagesChanged FINAL)
    Q_PROPERTY(bool canSend READ canSend NOTIFY canSendChanged FINAL)
    Q_PROPERTY(bool hasEndpoint READ hasEndpoint NOTIFY clientChanged FINAL)
    // The New Report card's footer.
    Q_PROPERTY(QString footerText READ footerText NOTIFY clientChanged FINAL)

public:
    // The image provider's name: previews and sent screenshots are
    // "image://feedback/<key>".
    static constexpr const char* providerName = "feedback";
    // Sent screenshots kept decoded, the most recently used first.
    static constexpr int kScreenshotCacheSize = 8;

    explicit FeedbackModel(FeedbackClient client, QObject* parent = nullptr);
    ~FeedbackModel() override;

    // The clipboard Paste reads (none: Paste finds no image).
    void setClipboard(ClipboardSource* clipboard);
    void setClock(std::shared_ptr<Clock> clock);
    void setAppVersion(std::optional<QString> version);
    // Another service (tests and scenes talk to one of their own).
    void setClient(FeedbackClient client);
    [[nodiscard]] const FeedbackClient& client() const { return m_client; }

    [[nodiscard]] FeedbackKind kind() const { return m_kind; }
    void setKind(FeedbackKind kind);
    [[nodiscard]] QString kindText() const;
    void setKindText(const QString& raw);
    [[nodiscard]] const QString& title() const { return m_title; }
    // Clipped to 120 characters; a text left non-empty clears the notice.
    void setTitle(const QString& title);
    [[nodiscard]] const QString& details() const { return m_details; }
    // Clipped to 5000 characters, likewise.
    void setDetails(const QString& details);
    [[nodiscard]] QString trimmedTitle() const { return m_title.trimmed(); }
    [[nodiscard]] QString trimmedDetails() const { return m_details.trimmed(); }

    [[nodiscard]] const std::optional<FeedbackScreenshot>& screenshot() const { return m_screenshot; }
    [[nodiscard]] bool hasScreenshot() const { return m_screenshot.has_value(); }
    [[nodiscard]] const QImage& screenshotPreview() const { return m_preview; }
    [[nodiscard]] QString screenshotSizeText() const;
    [[nodiscard]] QString previewSource() const;
    [[nodiscard]] bool isPreparingScreenshot() const { return m_preparing > 0; }

    [[nodiscard]] const QList<FeedbackEntry>& entryList() const { return m_entries; }
    [[nodiscard]] KeyedListModel* entries() const { return m_entryRows; }
    [[nodiscard]] int entryCount() const { return static_cast<int>(m_entries.size()); }
    [[nodiscard]] const std::optional<FeedbackAllowance>& allowance() const { return m_allowance; }
    [[nodiscard]] bool hasAllowance() const { return m_allowance.has_value(); }
    [[nodiscard]] bool hasReachedLimit() const { return m_allowance && m_allowance->remaining == 0; }
    [[nodiscard]] QString allowanceLabel() const;
    [[nodiscard]] QString allowanceDescription() const;
    [[nodiscard]] bool hasLoaded() const { return m_hasLoaded; }
    [[nodiscard]] bool isLoading() const { return m_isLoading; }
    [[nodiscard]] const QString& listError() const { return m_listError; }
    [[nodiscard]] bool isSending() const { return m_isSending; }
    [[nodiscard]] const QString& formError() const { return m_formError; }
    [[nodiscard]] const QString& notice() const { return m_notice; }
    [[nodiscard]] bool canSend() const;
    [[nodiscard]] bool hasEndpoint() const { return m_client.endpoint().has_value(); }
    [[nodiscard]] QString footerText() const;
    // What the footer and the sent list say on a build without a feedback service.
    [[nodiscard]] static QString noServiceText() { return QStringLiteral("This build has no feedback service."); }

    // Reloads the list and the allowance; nothing while one runs. Without a
    // service it asks nothing and the list error says there is none. Never throws.
    QCoro::Task<void> refresh();
    // Submits the form when canSend; never throws.
    QCoro::Task<void> send();
    // Converts the file (or the bytes) and attaches it; never throws.
    QCoro::Task<void> attachScreenshot(QString path);
    QCoro::Task<void> attachScreenshot(QByteArray bytes);
    // The clipboard's first local file, else its PNG, else its TIFF.
    QCoro::Task<void> pasteScreenshot();
    // The entry's screenshot, downloaded once; throws the client's error, or
    // FeedbackError unreadableImage for bytes that are no image.
    QCoro::Task<QImage> screenshotImage(QString entryID);

    // The same operations for the page, each started and left to run.
    Q_INVOKABLE void requestRefresh();
    Q_INVOKABLE void requestSend();
    Q_INVOKABLE void requestAttach(const QUrl& file);
    Q_INVOKABLE void requestPaste();
    Q_INVOKABLE void removeScreenshot();
    // Attaches the first local file among dropped URLs; false when none is one.
    Q_INVOKABLE bool acceptDrop(const QList<QUrl>& urls);

    // "at 14:05", "tomorrow at 09:00" or "on …": the reset phrase.
    [[nodiscard]] static QString describe(const QDateTime& resetsAt, const QDateTime& now, const CalendarHelper& calendar);

signals:
    void kindChanged();
    void titleChanged();
    void detailsChanged();
    void screenshotChanged();
    void preparingChanged();
    void entriesChanged();
    void allowanceChanged();
    void loadingChanged();
    void sendingChanged();
    void messagesChanged();
    void canSendChanged();
    void clientChanged();

private:
    using Loader = std::function<FeedbackScreenshot()>;

    static QCoro::Task<void> runRefresh(QPointer<FeedbackModel> self);
    static QCoro::Task<void> runSend(QPointer<FeedbackModel> self);
    static QCoro::Task<void> runAttach(QPointer<FeedbackModel> self, Loader loader);
    static QCoro::Task<void> runPaste(QPointer<FeedbackModel> self);
    static QCoro::Task<QImage> runScreenshotImage(QPointer<FeedbackModel> self, FeedbackClient client, QString entryID);

    void setEntries(QList<FeedbackEntry> entries);
    void setAllowance(std::optional<FeedbackAllowance> allowance);
    void setMessages(QString formError, QString notice);
    void setScreenshot(std::optional<FeedbackScreenshot> screenshot, QImage preview);
    void updateCanSend();
    void cacheScreenshot(const QString& entryID, const QImage& image);

    FeedbackClient m_client;
    QPointer<ClipboardSource> m_clipboard;
    std::shared_ptr<Clock> m_clock;
    FeedbackKind m_kind = FeedbackKind::bug;
    QString m_title;
    QString m_details;
    std::optional<FeedbackScreenshot> m_screenshot;
    QImage m_preview;
    quint64 m_previewGeneration = 0;
    // Attachments still converting, and the newest one begun: only its
    // result applies, and the flag holds while any runs.
    int m_preparing = 0;
    quint64 m_attachGeneration = 0;
    QList<FeedbackEntry> m_entries;
    KeyedListModel* m_entryRows = nullptr;
    std::optional<FeedbackAllowance> m_allowance;
    bool m_hasLoaded = false;
    bool m_isLoading = false;
    QString m_listError;
    bool m_isSending = false;
    QString m_formError;
    QString m_notice;
    bool m_canSend = false;
    // Decoded sent screenshots by entry id, the most recently used first.
    QList<std::pair<QString, QImage>> m_screenshotCache;
};

} // namespace vantle
