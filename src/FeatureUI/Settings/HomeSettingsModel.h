#pragma once

#include "FeatureUI/Settings/SettingsPreferenceModel.h"

#include <QVariantList>

namespace vantle {

// The Home settings page: the span of the home page's agenda ("home.range").
class HomeSettingsModel : public SettingsPreferenceModel
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString range READ range WRITE setRange NOTIFY preferencesChanged FINAL)
    Q_PROPERTY(QVariantList rangeOptions READ rangeOptions CONSTANT FINAL)

public:
    explicit HomeSettingsModel(QObject* parent = nullptr);
    explicit HomeSettingsModel(UserDefaults& defaults, QObject* parent = nullptr);

    [[nodiscard]] QString range() const;
    void setRange(const QString& raw);
    [[nodiscard]] static QVariantList rangeOptions();

    Q_INVOKABLE void reset();
};

} // namespace vantle
