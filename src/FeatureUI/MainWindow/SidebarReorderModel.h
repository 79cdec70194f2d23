#pragma once

#include "FeatureUI/MainWindow/SidebarReorder.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vantle {

// The one drag value that all rows of a reorderable list share (the host
// creates one per list): every row reads from it how far to move aside, and
// only the row that started the drag moves it and ends it.
class SidebarReorderModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool active READ active NOTIFY dragChanged FINAL)
    Q_PROPERTY(QString section READ section NOTIFY dragChanged FINAL)
    Q_PROPERTY(QString itemID READ itemID NOTIFY dragChanged FINAL)
    Q_PROPERTY(double translation READ translation NOTIFY dragChanged FINAL)
    Q_PROPERTY(int target READ target NOTIFY dragChanged FINAL)

public:
    explicit SidebarReorderModel(QObject* parent = nullptr);

    [[nodiscard]] const std::optional<SidebarReorderDrag>& drag() const { return m_drag; }
    [[nodiscard]] bool active() const { return m_drag.has_value(); }
    [[nodiscard]] QString section() const { return m_drag ? m_drag->slot.section : QString(); }
    [[nodiscard]] QString itemID() const { return m_drag ? m_drag->slot.id : QString(); }
    [[nodiscard]] double translation() const { return m_drag ? m_drag->translation : 0; }
    [[nodiscard]] int target() const { return m_drag ? m_drag->target() : -1; }

    // Starts a drag of this row unless one is in progress; true when started.
    Q_INVOKABLE bool begin(const QString& section, const QString& id, int index, int count, double pitch);
    // Moves the drag when it is this row's; the translation is clamped.
    // True when the landing place changed.
    Q_INVOKABLE bool move(const QString& section, const QString& id, double translation);
    // Ends this row's drag: the new index when it differs from where the row
    // started, else -1. Another row's call changes nothing and gives -1.
    Q_INVOKABLE int finish(const QString& section, const QString& id);
    // Ends any drag without a new position (the gesture was cancelled).
    Q_INVOKABLE void cancel();
    Q_INVOKABLE [[nodiscard]] bool isDragged(const QString& section, const QString& id) const;
    Q_INVOKABLE [[nodiscard]] double shift(const QString& section, const QString& id, int index, int count) const;

signals:
    void dragChanged();

private:
    std::optional<SidebarReorderDrag> m_drag;
};

} // namespace vantle
