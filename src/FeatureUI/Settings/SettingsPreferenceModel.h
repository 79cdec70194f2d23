#pragma once

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace vantle {

class UserDefaults;

// The base of a settings page's model: it reads and writes its keys in the
// user defaults at every use and tells its page when one of them changes,
// wherever the change was made. It keeps no copy of a preference.
class SettingsPreferenceModel : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    SettingsPreferenceModel(UserDefaults& defaults, const QStringList& keys, QObject* parent = nullptr);

    [[nodiscard]] UserDefaults& defaults() const { return m_defaults; }

signals:
    void preferencesChanged();

private:
    UserDefaults& m_defaults;
    QSet<QString> m_keys;
};

} // namespace vantle
