#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace vantle {

// The colours the Controls under the sidebar draw with (SidebarColors in
// Vantle.MainWindow): the sidebar is always in the dark colour scheme, so its
// tooltips take the dark theme's colours whatever the window's appearance.
// The sidebar's own colours stay the window's tokens.
class SidebarColors : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QColor toolTipBase READ toolTipBase NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor toolTipText READ toolTipText NOTIFY colorsChanged FINAL)

public:
    explicit SidebarColors(QObject* parent = nullptr);

    [[nodiscard]] QColor toolTipBase() const { return m_toolTipBase; }
    [[nodiscard]] QColor toolTipText() const { return m_toolTipText; }

signals:
    void colorsChanged();

private:
    void refresh();

    QColor m_toolTipBase;
    QColor m_toolTipText;
};

} // namespace vantle
