#pragma once

#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class QJSEngine;
class QQmlEngine;

namespace vantle {

// The one way a link inside the application's views is opened (LinkPolicy in
// Vantle.Services): every Text's onLinkActivated hands its link here. Only the
// schemes allowed for item content open (http, https, mailto, compared in
// lower case); anything else, and text without a scheme, is dropped silently.
// A mailto link loses its attach and attachment parameters first, so a link
// in an event or a note cannot make the mail client attach local files.
class LinkPolicy : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using Opener = std::function<bool(const QUrl&)>;

    [[nodiscard]] static LinkPolicy* instance();
    static LinkPolicy* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    // The URL that would be opened for `url`, or nothing when it is refused.
    [[nodiscard]] static std::optional<QUrl> openable(const QUrl& url);
    // A mailto URL without its attach/attachment parameters (any case);
    // every other URL unchanged.
    [[nodiscard]] static QUrl withoutAttachments(const QUrl& url);

    // Opens a link (a URL or its text); true when it was handed on.
    Q_INVOKABLE bool open(const QVariant& link);
    bool open(const QUrl& url);

    // Replaces the desktop's opener (tests); an empty function restores it.
    void setOpener(Opener opener);

private:
    explicit LinkPolicy(QObject* parent = nullptr);

    Opener m_opener;
};

} // namespace vantle
