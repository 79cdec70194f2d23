#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace vantle {

// The tabs' and quick-add kinds' fixed texts for QML, by raw value; an
// unknown name gives empty texts.
class NotchTabInfo : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit NotchTabInfo(QObject* parent = nullptr);

    Q_INVOKABLE [[nodiscard]] static QString title(const QString& tab);
    Q_INVOKABLE [[nodiscard]] static QString symbol(const QString& tab);
    // The palette hue's raw name.
    Q_INVOKABLE [[nodiscard]] static QString hue(const QString& tab);
    // The kind's raw value; empty on the clipboard and focus tabs.
    Q_INVOKABLE [[nodiscard]] static QString quickAddKind(const QString& tab);
    Q_INVOKABLE [[nodiscard]] static QString kindTab(const QString& kind);
    Q_INVOKABLE [[nodiscard]] static QString placeholder(const QString& kind);
    Q_INVOKABLE [[nodiscard]] static QString kindSymbol(const QString& kind);
    Q_INVOKABLE [[nodiscard]] static QString keyEquivalent(const QString& kind);
    // "1" to "9" by zero-based position; "9" for every later one.
    Q_INVOKABLE [[nodiscard]] static QString positionKey(int index);
    // The file of a view of this module by its type name, wherever below the
    // module it lives; empty when the module has no such view (yet).
    Q_INVOKABLE [[nodiscard]] static QUrl viewUrl(const QString& typeName);
    // The type name of a tab's view; empty for an unknown tab.
    Q_INVOKABLE [[nodiscard]] static QString viewName(const QString& tab);
    // What a tab's view is made with, taken from `offered` (the panel's
    // "model", "services", "agenda", "actions", the focus "timer" and the
    // tab's own "tabModel"): only what that view declares, since a view
    // given a property it lacks is not made. An unknown tab's view (the
    // missing tab's stand-in) takes the services alone.
    Q_INVOKABLE [[nodiscard]] static QVariantMap viewInputs(const QString& tab, const QVariantMap& offered);
    // Compiles the panel's header and tab views in the background in the
    // engine of `inEngineOf`, once per engine, and keeps them compiled: the
    // panel's first opening then only makes them, as every later one does.
    Q_INVOKABLE static void prepareViews(QObject* inEngineOf);
    // The symbol of a search hit's item kind.
    Q_INVOKABLE [[nodiscard]] static QString hitSymbol(const QString& itemKind);
};

} // namespace vantle
