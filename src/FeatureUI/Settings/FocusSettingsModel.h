#pragma once

#include "FeatureUI/Settings/SettingsPreferenceModel.h"

#include <QVariantList>

#include <functional>

namespace vantle {

class FocusCelebrationCenter;

// The Focus settings page: how the main window switches into and out of
// Focus mode, and how a finished timer is celebrated, each read from and
// written to its user default at once; the previews of the switch sound and
// of each celebration. A stored style naming no style counts as Liquid Drop.
class FocusSettingsModel : public SettingsPreferenceModel
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool animates READ animates WRITE setAnimates NOTIFY preferencesChanged FINAL)
    Q_PROPERTY(bool playsSound READ playsSound WRITE setPlaysSound NOTIFY preferencesChanged FINAL)
    // The chosen style's raw value.
    Q_PROPERTY(QString celebrationStyle READ celebrationStyle WRITE setCelebrationStyle NOTIFY preferencesChanged FINAL)
    Q_PROPERTY(bool celebrationPlaysSound READ celebrationPlaysSound WRITE setCelebrationPlaysSound NOTIFY preferencesChanged FINAL)
    // [{ value, title, summary }], in the settings list's order.
    Q_PROPERTY(QVariantList styles READ styles CONSTANT FINAL)

public:
    struct Previews {
        std::function<void(double volume)> switchSound;
        std::function<void(const QString& style)> celebration;
    };

    explicit FocusSettingsModel(QObject* parent = nullptr);
    FocusSettingsModel(UserDefaults& defaults, Previews previews, QObject* parent = nullptr);

    [[nodiscard]] bool animates() const;
    void setAnimates(bool on);
    [[nodiscard]] bool playsSound() const;
    void setPlaysSound(bool on);
    [[nodiscard]] QString celebrationStyle() const;
    // Stores a style's raw value; a text naming no style is not stored.
    void setCelebrationStyle(const QString& raw);
    [[nodiscard]] bool celebrationPlaysSound() const;
    void setCelebrationPlaysSound(bool on);
    [[nodiscard]] static QVariantList styles();

    Q_INVOKABLE void previewSwitchSound(double volume) const;
    // Nothing for "off".
    Q_INVOKABLE void previewCelebration(const QString& style) const;
    Q_INVOKABLE void resetSwitchAnimation();
    Q_INVOKABLE void resetCelebration();

private:
    Previews m_previews;
};

} // namespace vantle
