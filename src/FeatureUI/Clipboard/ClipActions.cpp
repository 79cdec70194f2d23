/*
 * Holds one clip and carries out what its view asks: copy, pin, remove, open, show on disk or
 * select. A click goes through click() to the selection toggle or to primary(), which runs the
 * override if one is set and otherwise the built-in action for the click setting and the clip's
 * kind. hasPrimary() decides whether there is such an action, and the texts for the view lean on
 * the same state. The desktop is reached through the callables of ClipDesktop, which report a
 * failure through a callback that ends in a toast. Setting the history or the id captures the clip
 * again; the actions then work on that captured copy.
 */
#include "FeatureUI/Clipboard/ClipActions.h"

#include "FeatureUI/Clipboard/ClipboardHistory.h"
#include "Platform/DesktopApps/DesktopAppCatalog.h"
#include "Platform/DesktopApps/MimeAppsList.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrlQuery>
#include <algorithm>

namespace vantle {

// Builds the callables that reach the real desktop; the longer ClipActions constructor takes
// another set in their place. `failed` may run before openUrl or showItems returns, or later when
// the D-Bus reply arrives, so it must not count on its caller still being there.
ClipDesktop ClipDesktop::system()
{
    ClipDesktop desktop;
    desktop.openUrl = [](const QUrl& url, std::function<void(const QString&)> failed) {
        // The opener starts whether or not anything handles the address, so
        // the handler is looked for first.
        const QString scheme = url.scheme().toLower();
        if (!hasApplicationFor(QStringLiteral("x-scheme-handler/") + scheme) || !QDesktopServices::openUrl(url))
            failed(scheme == QLatin1String("mailto") ? QStringLiteral("No mail app is installed to write to this address.")
                                                     : QStringLiteral("No web browser is installed to open this link."));
    };
    desktop.showItems = [](const QStringList& paths, std::function<void(const QString&)> failed) {
        const QStringList uris = fileURIs(paths);
        // fileURIs() drops paths that are not absolute, so the list can be empty even when paths
        // were given. The code below takes the first entry and needs at least one.
        if (uris.isEmpty()) {
            failed(QStringLiteral("This file has no place on disk to show."));
            return;
        }
        QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
            QStringLiteral("/org/freedesktop/FileManager1"), QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
        // ShowItems takes two arguments, the URIs and a startup id; both must be sent for the call
        // to match its signature.
        call << uris << QString();
        // The fallback can only open a folder, so it takes the one holding the first file: for
        // /home/a/b.txt that is /home/a. Files lying in other folders are not shown then.
        const QString folder = QFileInfo(QUrl(uris.first()).toLocalFile()).absolutePath();
        // Sent without waiting, so the interface stays responsive. No file manager on the bus, or
        // no reply within 5000 ms, comes back as an error and leads to the fallback.
        auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call, 5000));
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [watcher, folder, failed = std::move(failed)] {
            if (watcher->isError()) {
                if (!hasFolderApplication() || !QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
                    failed(QStringLiteral("No file manager is installed to show this file."));
            }
            // The watcher has no parent, so this is what frees it. It is deferred because the
            // watcher is still emitting its signal.
            watcher->deleteLater();
        });
    };
    return desktop;
}

bool ClipDesktop::hasFolderApplication()
{
    return hasApplicationFor(QStringLiteral("inode/directory"));
}

// Looks at the user's and system's chosen defaults first, then at whether an installed entry
// declares the type. Either is enough, so a type with no default set can still have an
// application.
bool ClipDesktop::hasApplicationFor(const QString& mimeType)
{
    const DesktopAppCatalog catalog;
    for (const QString& id : MimeAppsList::defaults(MimeAppsList::defaultFiles(), mimeType)) {
        // A default can name an application that is no longer installed; it counts only if the
        // catalog has its entry.
        if (catalog.entry(id))
            return true;
    }
    return std::any_of(catalog.entries().cbegin(), catalog.entries().cend(),
        [&](const DesktopEntry& entry) { return entry.mimeTypes.contains(mimeType); });
}

QStringList ClipDesktop::fileURIs(const QStringList& paths)
{
    QStringList uris;
    for (const QString& path : paths) {
        // Only absolute paths name a file; anything else would be read
        // relative to wherever the file manager runs.
        if (path.startsWith(QLatin1Char('/')))
            uris << QUrl::fromLocalFile(QDir::cleanPath(path)).toString(QUrl::FullyEncoded);
    }
    return uris;
}

ClipActions::ClipActions(QObject* parent)
    : QObject(parent)
    , m_desktop(ClipDesktop::system())
{ }

// Takes the clip itself, so nothing is looked up in the history here.
ClipActions::ClipActions(ClipboardItem item, ClipboardHistory* history, ClipClickAction clickAction,
    std::function<void(const QString&, int)> toastSink, ClipDesktop desktop, QObject* parent)
    : QObject(parent)
    , m_history(history)
    , m_clipID(item.id)
    , m_item(std::move(item))
    , m_clickAction(clickAction)
    , m_toastSink(std::move(toastSink))
    , m_desktop(std::move(desktop))
{ }

void ClipActions::setHistory(ClipboardHistory* history)
{
    if (m_history == history)
        return;
    m_history = history;
    capture();
}

void ClipActions::setClipID(qint64 id)
{
    // The same id is skipped only while a clip is held. After a lookup that found nothing, setting
    // the id again tries once more.
    if (m_clipID == id && m_item)
        return;
    m_clipID = id;
    capture();
}

void ClipActions::capture()
{
    // With no history or no such id the clip becomes empty; the texts then come out empty and
    // copying, pinning and removing do nothing. The signal goes out either way, so the view lets
    // go of the old clip.
    m_item = m_history ? m_history->item(m_clipID) : std::nullopt;
    emit changed();
}

ClipActions::ClickAction ClipActions::clickActionValue() const
{
    return m_clickAction == ClipClickAction::copy ? ClickAction::Copy : ClickAction::Open;
}

void ClipActions::setClickActionValue(ClickAction action)
{
    const ClipClickAction next = action == ClickAction::Copy ? ClipClickAction::copy : ClipClickAction::open;
    if (next == m_clickAction)
        return;
    m_clickAction = next;
    emit changed();
}

void ClipActions::setToast(const QJSValue& toast)
{
    // Script values are not compared with the old one, so each assignment notifies, even with the
    // same function.
    m_toast = toast;
    emit changed();
}

void ClipActions::setDeleteOverride(const QJSValue& callable)
{
    m_deleteOverride = callable;
    emit changed();
}

void ClipActions::setPrimaryOverride(const QJSValue& callable)
{
    m_primaryOverride = callable;
    emit changed();
}

void ClipActions::setSelectToggle(const QJSValue& callable)
{
    m_selectToggle = callable;
    emit changed();
}

void ClipActions::setPicked(bool picked)
{
    if (picked == m_isPicked)
        return;
    m_isPicked = picked;
    emit changed();
}

std::optional<QUrl> ClipActions::safeOpenURL(const QString& text)
{
    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto")) {
        // An address from a clip must not make the mail program attach files.
        QUrlQuery query(url);
        QStringList refused;
        for (const auto& [key, value] : query.queryItems()) {
            const QString name = key.toLower();
            // The name is compared in lower case but kept as written, since the removal below
            // matches case. With "subject=Hi&Attach=/x" only "subject=Hi" remains.
            if (name == QLatin1String("attach") || name == QLatin1String("attachment"))
                refused << key;
        }
        for (const QString& key : std::as_const(refused))
            query.removeAllQueryItems(key);
        if (query.isEmpty())
            url.setQuery(QString());
        else
            url.setQuery(query);
        return url;
    }
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return url;
    return std::nullopt;
}

// hasPrimary() and openLink() both ask here, so a link whose address is refused offers no open
// action and is never opened.
std::optional<QUrl> ClipActions::openTarget() const
{
    if (!m_item || m_item->kind != ClipboardKind::link)
        return std::nullopt;
    return safeOpenURL(m_item->text);
}

// An override counts even with no clip held. Under the copy setting a clip of whatever kind has an
// action; under open only files and links with an accepted address do, so an ftp link can be
// copied by a click but not opened.
bool ClipActions::hasPrimary() const
{
    if (m_primaryOverride.isCallable())
        return true;
    if (!m_item)
        return false;
    if (m_clickAction == ClipClickAction::copy)
        return true;
    switch (m_item->kind) {
    case ClipboardKind::link:
        return openTarget().has_value();
    case ClipboardKind::file:
        return true;
    case ClipboardKind::text:
    case ClipboardKind::image:
        return false;
    }
    return false;
}

QString ClipActions::helpText() const
{
    if (!m_item || !isClickable())
        return {};
    if (m_clickAction == ClipClickAction::copy)
        return QStringLiteral("Click to copy");
    switch (m_item->kind) {
    case ClipboardKind::text:
        // Text has no built-in action under the open setting, so reaching this with hasPrimary()
        // true means an override is set, and that is what edits.
        return hasPrimary() ? QStringLiteral("Click to edit") : QString();
    case ClipboardKind::link:
        return QStringLiteral("Click to open in your browser");
    case ClipboardKind::file:
        return QStringLiteral("Click to show in file manager");
    case ClipboardKind::image:
        return {};
    }
    return {};
}

QString ClipActions::actionName() const
{
    if (!m_item)
        return {};
    if (m_clickAction == ClipClickAction::copy)
        return QStringLiteral("Copy");
    switch (m_item->kind) {
    case ClipboardKind::text:
        // Named only when an override is there to do the editing, as in helpText().
        return hasPrimary() ? QStringLiteral("Edit Clip") : QString();
    case ClipboardKind::link:
        return QStringLiteral("Open Link");
    case ClipboardKind::file:
        return QStringLiteral("Show in file manager");
    case ClipboardKind::image:
        return {};
    }
    return {};
}

QString ClipActions::accessibleLabel() const
{
    return m_item ? ClipAccessibility::label(*m_item) : QString();
}

QString ClipActions::kind() const
{
    return m_item ? rawValue(m_item->kind) : QString();
}

void ClipActions::copy()
{
    if (!m_item || !m_history)
        return;
    QPointer<ClipActions> self(this);
    QPointer<ClipboardHistory> history = m_history;
    auto sink = m_toastSink;
    QJSValue toast = m_toast;
    // The lambda captures nothing and gets all it needs as parameters: those are copied into the
    // coroutine's frame, while captures would die with the lambda at the end of this statement.
    // The toast can therefore still appear if this object is destroyed during the copy.
    [](QPointer<ClipboardHistory> target, ClipboardItem item, std::function<void(const QString&, int)> cppSink,
        QJSValue jsSink) -> QCoro::Task<void> {
        QCoro::Task<void> copying = target->copy(item);
        co_await std::move(copying);
        const QString message = QStringLiteral("Copied to clipboard");
        // The C++ sink wins over the script one, so a copy never shows two toasts.
        if (cppSink)
            cppSink(message, kCopiedToastMs);
        else if (jsSink.isCallable())
            jsSink.call({ QJSValue(message), QJSValue(kCopiedToastMs) });
    }(history, *m_item, sink, toast);
}

void ClipActions::togglePin()
{
    if (!m_item || !m_history)
        return;
    // The new state is the opposite of the one in the captured clip, not of a fresh read from the
    // history.
    m_history->setPinned(*m_item, !m_item->isPinned);
}

// The override replaces the removal altogether; removeNow() goes past it, straight to the history.
void ClipActions::remove()
{
    if (m_deleteOverride.isCallable()) {
        m_deleteOverride.call();
        return;
    }
    removeNow();
}

void ClipActions::removeNow()
{
    if (!m_item || !m_history)
        return;
    m_history->remove(*m_item);
}

void ClipActions::primary()
{
    if (m_primaryOverride.isCallable()) {
        m_primaryOverride.call();
        return;
    }
    if (hasPrimary())
        builtInPrimary();
}

// Must be called only after hasPrimary() has returned true with no override set: that guarantees
// m_item, which is read below without a check.
void ClipActions::builtInPrimary()
{
    if (m_clickAction == ClipClickAction::copy) {
        copy();
        return;
    }
    if (m_item->kind == ClipboardKind::link)
        openLink();
    else if (m_item->kind == ClipboardKind::file)
        revealFiles();
}

// The callback holds copies of both toast targets and nothing of this object, because a failed
// D-Bus call can report seconds later, when the object may be gone.
std::function<void(const QString&)> ClipActions::failureToast() const
{
    // The reason goes to the toast, as a copy's confirmation does.
    auto sink = m_toastSink;
    QJSValue toast = m_toast;
    return [sink, toast](const QString& reason) mutable {
        if (sink)
            sink(reason, kRevealFailedToastMs);
        else if (toast.isCallable())
            toast.call({ QJSValue(reason), QJSValue(kRevealFailedToastMs) });
    };
}

void ClipActions::openLink()
{
    // Does nothing, and shows no toast, when there is no accepted address or the desktop has no
    // opener.
    if (const std::optional<QUrl> target = openTarget(); target && m_desktop.openUrl)
        m_desktop.openUrl(*target, failureToast());
}

void ClipActions::revealFiles()
{
    if (!m_item || m_item->kind != ClipboardKind::file || !m_desktop.showItems)
        return;
    // Passes on the clip's paths unchecked; those that are not absolute are dropped by the
    // system's showItems, which reports a failure if none is left.
    m_desktop.showItems(ClipText::paths(*m_item), failureToast());
}

// As with the toasts, the C++ callable comes before the script one, and only one of them runs.
void ClipActions::toggleSelection()
{
    if (m_cppSelectToggle)
        m_cppSelectToggle();
    else if (m_selectToggle.isCallable())
        m_selectToggle.call();
}

void ClipActions::click(bool selectionKey)
{
    // With the selection key held but no toggle set, the click falls through and acts as a plain
    // one.
    if (selectionKey && hasSelectToggle()) {
        toggleSelection();
        return;
    }
    if (hasPrimary())
        primary();
}

} // namespace vantle

#include "moc_ClipActions.cpp"
