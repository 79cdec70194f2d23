#pragma once

#include "FeatureUI/Settings/SettingsPreferenceModel.h"

#include <QVariantList>
#include <QVariantMap>

namespace vantle {

// The Sidebar card of the General page: which pages the main window's
// sidebar and the command palette leave out. Each switch is read from the
// two stored values at every use; turning one writes only the hidden list,
// rewritten in its plain sorted form.
class SidebarSettingsModel : public SettingsPreferenceModel
{
    Q_OBJECT
    QML_ELEMENT

    // [{ section, title, isSmartView }]: the five pages that can be switched
    // off, in the sidebar's order, and the three smart views.
    Q_PROPERTY(QVariantList pageRows READ pageRows CONSTANT FINAL)
    Q_PROPERTY(QVariantList smartViewRows READ smartViewRows CONSTANT FINAL)
    // Raw value → whether the section's switch is on.
    Q_PROPERTY(QVariantMap enabledSections READ enabledSections NOTIFY preferencesChanged FINAL)
    Q_PROPERTY(bool showsSmartViews READ showsSmartViews WRITE setShowsSmartViews NOTIFY preferencesChanged FINAL)

public:
    explicit SidebarSettingsModel(QObject* parent = nullptr);
    explicit SidebarSettingsModel(UserDefaults& defaults, QObject* parent = nullptr);

    [[nodiscard]] static QVariantList pageRows();
    [[nodiscard]] static QVariantList smartViewRows();
    [[nodiscard]] QVariantMap enabledSections() const;
    [[nodiscard]] bool showsSmartViews() const;
    void setShowsSmartViews(bool on);

    Q_INVOKABLE void setEnabled(const QString& section, bool on);
    Q_INVOKABLE void reset();
};

} // namespace vantle
