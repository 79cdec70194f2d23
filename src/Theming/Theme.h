#pragma once

#include "Theming/ThemeEngine.h"
#include "Theming/ThemeView.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QJSEngine;
class QQmlEngine;

namespace vantle {

// The resolved theme as every window reads it: one process-wide object,
// Theme in QML (import Vantle.Theming). Each group is a set of named values
// (Theme.colors.surface, Theme.typography.body, Theme.motion.expand.duration);
// every group property notifies on each token change, so bindings through a
// function (Theme.metrics.space(3)) update on a theme switch too. Without an
// engine it shows the built-in light theme with default preferences. It also
// sets the application palette from the tokens. (The base is named in full:
// the QML type registrar resolves no names relative to the namespace, and
// tools that check QML would not see the tokens it holds.)
class Theme : public vantle::ThemeView
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(vantle::ThemeEngine* engine READ engine NOTIFY engineChanged FINAL)

public:
    [[nodiscard]] static Theme* instance();
    static Theme* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    // Publishes this engine's tokens from now on (nullptr: the built-in light theme).
    void setEngine(ThemeEngine* engine);
    [[nodiscard]] ThemeEngine* engine() const { return m_engine; }

    // The tokens of one appearance with the window's preferences, kept current
    // with the engine: what a ThemeScope of that appearance shows. Without an
    // engine both are the built-in light theme, the only one there is then.
    [[nodiscard]] ThemeView* appearanceView(ThemeDocument::Appearance appearance);
    // The same for QML ("light" or "dark"; anything else is light), so a
    // miniature of one appearance never follows the window's mode.
    Q_INVOKABLE vantle::ThemeView* preview(const QString& appearance);

signals:
    void engineChanged();

private:
    explicit Theme(QObject* parent = nullptr);
    // The tokens of that appearance, or the window's (no appearance).
    [[nodiscard]] ThemeTokens resolved(std::optional<ThemeDocument::Appearance> appearance) const;
    void publishAll();

    QPointer<ThemeEngine> m_engine;
    QMetaObject::Connection m_connection;
    ThemeView* m_lightView = nullptr;
    ThemeView* m_darkView = nullptr;
};

} // namespace vantle
