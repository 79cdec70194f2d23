#pragma once

#include "CoreModels/ProviderAuthorization.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// What the access card of a data page shows for its data source and the
// current access state: the mascot's look, the three steps to access, the
// primary button and which secondary buttons appear. Pure.
struct AccessCardContent {
    enum class Kind { calendar, reminders, notes, contacts };

    QString tileSymbol;
    QString badgeSymbol;
    QString hue; // a palette hue's raw name
    QString appName;
    QStringList steps;
    QString primaryTitle;
    bool primaryGrants = false; // else it opens the settings
    bool showsRecheck = false;
    bool showsRestart = false;

    [[nodiscard]] static AccessCardContent of(Kind kind, ProviderAuthorization state, bool hasRecheck, bool hasRestart);
    // The mascot's four captions, in the order taps step through them.
    [[nodiscard]] static QStringList captions();

    friend bool operator==(const AccessCardContent&, const AccessCardContent&) = default;
};

// The content for QML, by the raw names of the kind and the access state;
// an unknown kind reads as calendar, an unknown state as not determined.
class AccessCardTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList captions READ captions CONSTANT FINAL)

public:
    explicit AccessCardTexts(QObject* parent = nullptr);

    [[nodiscard]] static QStringList captions() { return AccessCardContent::captions(); }
    // tileSymbol, badgeSymbol, hue, appName, steps, primaryTitle,
    // primaryGrants, showsRecheck, showsRestart.
    Q_INVOKABLE static QVariantMap content(const QString& kind, const QString& state, bool hasRecheck, bool hasRestart);
};

} // namespace vantle
