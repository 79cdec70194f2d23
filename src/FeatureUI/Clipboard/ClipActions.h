#pragma once

#include "FeatureUI/Clipboard/ClipText.h"
#include "Persistence/ClipboardItem.h"

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQmlIntegration>

#include <functional>
#include <optional>

namespace vantle {

class ClipboardHistory;

// What the desktop does for a clip: open an address in its default
// application, show files selected in the file manager.
struct ClipDesktop {
    // Each calls `failed` with the reason when the link cannot be opened or
    // the files cannot be shown.
    std::function<void(const QUrl& url, std::function<void(const QString& reason)> failed)> openUrl;
    std::function<void(const QStringList& paths, std::function<void(const QString& reason)> failed)> showItems;
    // QDesktopServices, and the file manager's ShowItems over D-Bus (the
    // folder of the first file in the folders' default application when no
    // file manager answers, and a reason when there is none).
    [[nodiscard]] static ClipDesktop system();
    // Whether an installed application opens folders.
    [[nodiscard]] static bool hasFolderApplication();
    // Whether an installed application opens the MIME type ("inode/directory",
    // "x-scheme-handler/https"): a default of the mimeapps lists or any entry.
    [[nodiscard]] static bool hasApplicationFor(const QString& mimeType);
    // The file addresses ShowItems is given: absolute paths only.
    [[nodiscard]] static QStringList fileURIs(const QStringList& paths);
};

// The things that can be done to one clip, for every clip view: copy it back
// (with a short confirmation), pin or unpin it, delete it, and the primary
// action a click runs. The clip is captured as it was when the actions were
// built. A screen may replace `delete` and `primary` with its own callables
// and supply `selectToggle` for a multiple selection.
class ClipActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("FeatureUI/Clipboard/ClipboardHistory.h")

    Q_PROPERTY(vantle::ClipboardHistory* history READ history WRITE setHistory NOTIFY changed FINAL)
    // A double in QML: exact for every row id a database hands out.
    Q_PROPERTY(double clipID READ clipIDValue WRITE setClipIDValue NOTIFY changed FINAL)
    Q_PROPERTY(ClickAction clickAction READ clickActionValue WRITE setClickActionValue NOTIFY changed FINAL)
    // Called with (message, milliseconds) for the copy confirmation.
    Q_PROPERTY(QJSValue toast READ toast WRITE setToast NOTIFY changed FINAL)
    Q_PROPERTY(QJSValue deleteOverride READ deleteOverride WRITE setDeleteOverride NOTIFY changed FINAL)
    Q_PROPERTY(QJSValue primaryOverride READ primaryOverride WRITE setPrimaryOverride NOTIFY changed FINAL)
    Q_PROPERTY(QJSValue selectToggle READ selectToggle WRITE setSelectToggle NOTIFY changed FINAL)
    Q_PROPERTY(bool isPicked READ isPicked WRITE setPicked NOTIFY changed FINAL)
    Q_PROPERTY(bool hasPrimary READ hasPrimary NOTIFY changed FINAL)
    Q_PROPERTY(bool hasSelectToggle READ hasSelectToggle NOTIFY changed FINAL)
    Q_PROPERTY(bool isClickable READ isClickable NOTIFY changed FINAL)
    Q_PROPERTY(QString helpText READ helpText NOTIFY changed FINAL)
    Q_PROPERTY(QString actionName READ actionName NOTIFY changed FINAL)
    Q_PROPERTY(QString accessibleLabel READ accessibleLabel NOTIFY changed FINAL)
    Q_PROPERTY(bool isPinned READ isPinned NOTIFY changed FINAL)
    Q_PROPERTY(QString kind READ kind NOTIFY changed FINAL)
    Q_PROPERTY(bool canOpenLink READ canOpenLink NOTIFY changed FINAL)

public:
    enum class ClickAction { Copy, Open };
    Q_ENUM(ClickAction)

    static constexpr int kCopiedToastMs = 2000;
    static constexpr int kRevealFailedToastMs = 4000;

    explicit ClipActions(QObject* parent = nullptr);
    // The actions of `item` without QML: toasts go to `toastSink`.
    ClipActions(ClipboardItem item, ClipboardHistory* history, ClipClickAction clickAction,
        std::function<void(const QString&, int)> toastSink, ClipDesktop desktop = ClipDesktop::system(), QObject* parent = nullptr);

    [[nodiscard]] ClipboardHistory* history() const { return m_history; }
    void setHistory(ClipboardHistory* history);
    [[nodiscard]] qint64 clipID() const { return m_item ? m_item->id : m_clipID; }
    void setClipID(qint64 id);
    [[nodiscard]] double clipIDValue() const { return double(clipID()); }
    void setClipIDValue(double id) { setClipID(qint64(id)); }
    [[nodiscard]] ClipClickAction clickAction() const { return m_clickAction; }
    [[nodiscard]] ClickAction clickActionValue() const;
    void setClickActionValue(ClickAction action);
    [[nodiscard]] QJSValue toast() const { return m_toast; }
    void setToast(const QJSValue& toast);
    [[nodiscard]] QJSValue deleteOverride() const { return m_deleteOverride; }
    void setDeleteOverride(const QJSValue& callable);
    [[nodiscard]] QJSValue primaryOverride() const { return m_primaryOverride; }
    void setPrimaryOverride(const QJSValue& callable);
    [[nodiscard]] QJSValue selectToggle() const { return m_selectToggle; }
    void setSelectToggle(const QJSValue& callable);
    [[nodiscard]] bool isPicked() const { return m_isPicked; }
    void setPicked(bool picked);
    void setDesktop(ClipDesktop desktop) { m_desktop = std::move(desktop); }

    [[nodiscard]] const std::optional<ClipboardItem>& item() const { return m_item; }
    [[nodiscard]] bool hasPrimary() const;
    [[nodiscard]] bool hasSelectToggle() const { return m_selectToggle.isCallable() || bool(m_cppSelectToggle); }
    [[nodiscard]] bool isClickable() const { return hasPrimary() || hasSelectToggle(); }
    [[nodiscard]] QString helpText() const;
    [[nodiscard]] QString actionName() const;
    [[nodiscard]] QString accessibleLabel() const;
    [[nodiscard]] bool isPinned() const { return m_item && m_item->isPinned; }
    [[nodiscard]] QString kind() const;
    // The address the open action hands to the desktop, or none: http,
    // https and mailto only, and a mailto without attachments.
    [[nodiscard]] std::optional<QUrl> openTarget() const;

    Q_INVOKABLE void copy();
    Q_INVOKABLE void togglePin();
    Q_INVOKABLE void remove();
    // The built-in delete, for a confirmation that was accepted.
    Q_INVOKABLE void removeNow();
    Q_INVOKABLE void primary();
    // A click: with the selection key held and a selection hook, toggles
    // the selection; otherwise runs the primary action. Nothing without either.
    Q_INVOKABLE void click(bool selectionKey);
    // The menu's entries that go straight to the desktop.
    Q_INVOKABLE void openLink();
    Q_INVOKABLE void revealFiles();
    Q_INVOKABLE void toggleSelection();
    [[nodiscard]] bool canOpenLink() const { return openTarget().has_value(); }

    void setCppSelectToggle(std::function<void()> toggle) { m_cppSelectToggle = std::move(toggle); }

    [[nodiscard]] static std::optional<QUrl> safeOpenURL(const QString& text);

signals:
    void changed();

private:
    // Hands a failure's reason to the toast sink, else to the QML toast.
    [[nodiscard]] std::function<void(const QString&)> failureToast() const;
    void capture();
    void builtInPrimary();

    QPointer<ClipboardHistory> m_history;
    qint64 m_clipID = 0;
    std::optional<ClipboardItem> m_item;
    ClipClickAction m_clickAction = ClipClickAction::copy;
    QJSValue m_toast;
    QJSValue m_deleteOverride;
    QJSValue m_primaryOverride;
    QJSValue m_selectToggle;
    bool m_isPicked = false;
    std::function<void(const QString&, int)> m_toastSink;
    std::function<void()> m_cppSelectToggle;
    ClipDesktop m_desktop;
};

} // namespace vantle
