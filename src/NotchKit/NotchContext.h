#pragma once

#include "NotchKit/NotchMetrics.h"
#include "NotchKit/NotchState.h"

#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// What the panel's content is told each time the panel is placed. During a
// transition `state` is already the new state.
struct NotchContext {
    Q_GADGET
    QML_VALUE_TYPE(notchContext)
    Q_PROPERTY(bool expanded READ expanded FINAL)
    Q_PROPERTY(QString state READ stateName FINAL)
    Q_PROPERTY(QSizeF notchSize MEMBER notchSize FINAL)
    Q_PROPERTY(QSizeF panelSize MEMBER panelSize FINAL)
    Q_PROPERTY(QSizeF expandedPanelSize MEMBER expandedPanelSize FINAL)
    Q_PROPERTY(double topInset MEMBER topInset FINAL)
    Q_PROPERTY(bool hasPhysicalNotch MEMBER hasPhysicalNotch FINAL)
    Q_PROPERTY(double collapsedAccessoryWidth MEMBER collapsedAccessoryWidth FINAL)
    Q_PROPERTY(double collapsedCornerRadius READ collapsedCornerRadius FINAL)
    Q_PROPERTY(double expandedCornerRadius READ expandedCornerRadius FINAL)
    Q_PROPERTY(bool reduceMotion READ reduceMotion FINAL)
    Q_PROPERTY(bool opening MEMBER opening FINAL)

public:
    NotchState state = NotchState::Collapsed;
    QSizeF notchSize;
    QSizeF panelSize;
    // The panel's size once expanded (its size now while expanded).
    QSizeF expandedPanelSize;
    double topInset = 0;
    bool hasPhysicalNotch = false;
    NotchMetrics metrics;
    double collapsedAccessoryWidth = 0;
    // Collapsed with the pointer on the notch: the panel expands when the
    // dwell ends, unless the pointer leaves first.
    bool opening = false;

    [[nodiscard]] bool expanded() const { return state == NotchState::Expanded; }
    [[nodiscard]] QString stateName() const { return expanded() ? QStringLiteral("expanded") : QStringLiteral("collapsed"); }
    [[nodiscard]] double collapsedCornerRadius() const { return metrics.collapsedCornerRadius; }
    [[nodiscard]] double expandedCornerRadius() const { return metrics.expandedCornerRadius; }
    [[nodiscard]] bool reduceMotion() const { return metrics.reduceMotion; }

    friend bool operator==(const NotchContext& a, const NotchContext& b)
    {
        return a.state == b.state && a.notchSize.width() == b.notchSize.width() && a.notchSize.height() == b.notchSize.height()
            && a.panelSize.width() == b.panelSize.width() && a.panelSize.height() == b.panelSize.height()
            && a.expandedPanelSize.width() == b.expandedPanelSize.width() && a.expandedPanelSize.height() == b.expandedPanelSize.height()
            && a.topInset == b.topInset && a.hasPhysicalNotch == b.hasPhysicalNotch && a.metrics == b.metrics
            && a.collapsedAccessoryWidth == b.collapsedAccessoryWidth && a.opening == b.opening;
    }
};

} // namespace vantle

Q_DECLARE_METATYPE(vantle::NotchContext)
