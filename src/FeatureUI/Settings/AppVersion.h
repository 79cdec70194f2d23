#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QJSEngine;
class QQmlEngine;

namespace vantle {

// The running version and build number as the settings pages show them: the
// application's version (the project's one version) and the packager's build
// number (VANTLE_BUILD_NUMBER, empty by default). Every page shows the same
// text, and a part that is not known is never made up. Tests may replace both.
class AppVersion : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // "2.1 (340)"; "2.1" without a build number, "?" for an unknown version.
    Q_PROPERTY(QString shownText READ shownText NOTIFY changed FINAL)

public:
    [[nodiscard]] static AppVersion* instance();
    static AppVersion* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    [[nodiscard]] QString version() const;
    [[nodiscard]] QString buildNumber() const;
    [[nodiscard]] QString shownText() const;
    // What reports name: "2.1 (340)", "2.1" without a build number, empty
    // when the version is unknown.
    [[nodiscard]] QString reportText() const;

    // Replaces the values read (nothing: the real ones again).
    void override(std::optional<QString> version, std::optional<QString> buildNumber);

signals:
    void changed();

private:
    explicit AppVersion(QObject* parent = nullptr);

    std::optional<QString> m_version;
    std::optional<QString> m_buildNumber;
};

} // namespace vantle
