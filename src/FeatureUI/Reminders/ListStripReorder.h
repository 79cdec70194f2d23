#pragma once

#include "FeatureUI/Design/DragFrameRegistry.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <utility>

namespace vantle {

// How the reminders screen shows its lists: a column beside the reminders
// ("sidebar", the default) or a strip of chips above them ("row"). Stored
// under "reminders.listsLayout"; any other stored text reads as the column.
enum class RemindersListsLayout { sidebar, row };
[[nodiscard]] QString rawValue(RemindersListsLayout layout);
[[nodiscard]] RemindersListsLayout listsLayoutFromRawValue(const QString& raw);

// One drag of a chip along its section of the strip, from the widths and
// spacing copied when it began; positions are along the bar from the
// leading edge of the section's first chip. A chip without a width counts
// as 0 wide.
struct ListStripReorderDrag {
    QString section;
    QString id;
    QStringList ids;
    QHash<QString, double> widths;
    double spacing = 0;
    // How far the dragged chip stands from its resting place, inside bounds().
    double translation = 0;

    [[nodiscard]] double width(int index) const;
    [[nodiscard]] int start() const;
    [[nodiscard]] double leadingEdge(int index) const;
    [[nodiscard]] double center(int index) const;
    // The translations the dragged chip may take (lower, upper).
    [[nodiscard]] std::pair<double, double> bounds() const;
    // The index the chip takes if dropped now: the chips whose centre lies strictly before its centre.
    [[nodiscard]] int target() const;
    // How far a chip of the section stands aside now.
    [[nodiscard]] double shift(const QString& chip) const;

    friend bool operator==(const ListStripReorderDrag&, const ListStripReorderDrag&) = default;
};

// The chips of the strip, by chip id, in the strip's own coordinates; a
// chip registers its delegate and is measured when a drag begins.
class ListStripChipWidths : public DragFrameRegistry
{
    Q_OBJECT
    QML_ELEMENT

public:
    using DragFrameRegistry::DragFrameRegistry;
};

// The reorder of the strip's chips: one controller for the whole bar, at
// most one drag in it, a chip moving only within its section. The result
// goes out once, at the end, as the chip's new index. Main thread.
class ListStripReorder : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    // The bar's chips (a ListStripChipWidths); a drag copies their widths when it begins.
    Q_PROPERTY(vantle::DragFrameRegistry* widths READ widths WRITE setWidths NOTIFY configurationChanged FINAL)
    Q_PROPERTY(double spacing READ spacing WRITE setSpacing NOTIFY configurationChanged FINAL)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY configurationChanged FINAL)
    Q_PROPERTY(bool dragging READ dragging NOTIFY dragChanged FINAL)
    Q_PROPERTY(QString dragSection READ dragSection NOTIFY dragChanged FINAL)
    Q_PROPERTY(QString dragId READ dragId NOTIFY dragChanged FINAL)
    // The neighbours' glide and the drop: a spring, or an ease-out under reduced motion.
    Q_PROPERTY(QVariantMap motion READ motion NOTIFY configurationChanged FINAL)
    Q_MOC_INCLUDE("FeatureUI/Design/DragFrameRegistry.h")

public:
    explicit ListStripReorder(QObject* parent = nullptr);

    [[nodiscard]] DragFrameRegistry* widths() const { return m_widths; }
    void setWidths(DragFrameRegistry* widths);
    [[nodiscard]] double spacing() const { return m_spacing; }
    void setSpacing(double spacing);
    [[nodiscard]] bool reduceMotion() const { return m_reduceMotion; }
    void setReduceMotion(bool reduce);

    [[nodiscard]] const std::optional<ListStripReorderDrag>& drag() const { return m_drag; }
    [[nodiscard]] bool dragging() const { return m_drag.has_value(); }
    [[nodiscard]] QString dragSection() const { return m_drag ? m_drag->section : QString(); }
    [[nodiscard]] QString dragId() const { return m_drag ? m_drag->id : QString(); }
    [[nodiscard]] QVariantMap motion() const;

    [[nodiscard]] Q_INVOKABLE bool isDragged(const QString& section, const QString& id) const;
    // The chip's horizontal offset: the translation for the dragged chip, the shift for its neighbours.
    [[nodiscard]] Q_INVOKABLE double offsetFor(const QString& section, const QString& id) const;

    // A change of a chip's drag; `ids` its section in display order.
    // Where the chip was drawn (its x in the strip) when the last drag ended;
    // NaN for a chip that was not part of it.
    [[nodiscard]] Q_INVOKABLE double settleFrom(const QString& id) const;

    Q_INVOKABLE void change(const QString& section, const QString& id, const QStringList& ids, double translation);
    Q_INVOKABLE void end(const QString& section, const QString& id);
    // The chip's drag was cancelled (grab taken, window left): cleared without a commit.
    Q_INVOKABLE void cancel(const QString& section, const QString& id);

signals:
    void configurationChanged();
    void dragChanged();
    // The chip moves to `index` of its section.
    void committed(const QString& section, const QString& id, int index);
    // A drag ended: the chips glide from where they were drawn (settleFrom).
    void settling();

private:
    QPointer<DragFrameRegistry> m_widths;
    double m_spacing = 0;
    bool m_reduceMotion = false;
    std::optional<ListStripReorderDrag> m_drag;
    QHash<QString, double> m_settleFrom;

    void putDown();
};

} // namespace vantle
