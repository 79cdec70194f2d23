#pragma once

#include "FeatureUI/Design/KeyedListModel.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace vantle {

// An adaptive grid for a ListView: groups a list's items into rows of as
// many columns as fit the width (each at least `minimumColumnWidth`, with
// `spacing` between them), so the view builds only the rows near its
// viewport. A row never spans two groups (items with different values of
// the `groupRole` role), so a group's header, given a group of its own, is
// a row alone. Rows are keyed by their first item's key and carry every
// role of their items; the view makes each row as tall as its tallest item.
class AdaptiveGridRows : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(vantle::KeyedListModel* source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    Q_PROPERTY(QString groupRole READ groupRole WRITE setGroupRole NOTIFY groupRoleChanged FINAL)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY widthChanged FINAL)
    Q_PROPERTY(double minimumColumnWidth READ minimumColumnWidth WRITE setMinimumColumnWidth NOTIFY minimumColumnWidthChanged FINAL)
    Q_PROPERTY(double spacing READ spacing WRITE setSpacing NOTIFY spacingChanged FINAL)
    Q_PROPERTY(int columns READ columns NOTIFY columnsChanged FINAL)
    Q_PROPERTY(double columnWidth READ columnWidth NOTIFY columnsChanged FINAL)
    Q_PROPERTY(vantle::KeyedListModel* rows READ rows CONSTANT FINAL)

public:
    explicit AdaptiveGridRows(QObject* parent = nullptr);
    ~AdaptiveGridRows() override;

    [[nodiscard]] KeyedListModel* source() const { return m_source; }
    void setSource(KeyedListModel* source);
    [[nodiscard]] const QString& groupRole() const { return m_groupRole; }
    void setGroupRole(const QString& role);
    [[nodiscard]] double width() const { return m_width; }
    void setWidth(double width);
    [[nodiscard]] double minimumColumnWidth() const { return m_minimumColumnWidth; }
    void setMinimumColumnWidth(double width);
    [[nodiscard]] double spacing() const { return m_spacing; }
    void setSpacing(double spacing);

    // As many columns as fit, at least one.
    [[nodiscard]] int columns() const { return m_columns; }
    // The width of one column at that count, the spacing shared out.
    [[nodiscard]] double columnWidth() const;
    // Rows with the roles "group", "items" (the items' role maps), "keys" and
    // "lastInGroup" (the next row, if any, is of another group).
    [[nodiscard]] KeyedListModel* rows() const { return m_rows.get(); }

    // The row holding the item of `key`; -1 when none does.
    Q_INVOKABLE int rowOfKey(const QString& key) const;
    // The value of `role` of the first item of a row; undefined for no row.
    Q_INVOKABLE QVariant firstValue(int row, const QString& role) const;

    // The column count for a width: floor((width + spacing) / (minimum + spacing)), at least 1.
    [[nodiscard]] static int columnsFor(double width, double minimumColumnWidth, double spacing);

signals:
    void sourceChanged();
    void groupRoleChanged();
    void widthChanged();
    void minimumColumnWidthChanged();
    void spacingChanged();
    void columnsChanged();

private:
    void updateColumns();
    void rebuild();

    QPointer<KeyedListModel> m_source;
    QList<QMetaObject::Connection> m_sourceConnections;
    QString m_groupRole;
    double m_width = 0;
    double m_minimumColumnWidth = 1;
    double m_spacing = 0;
    int m_columns = 1;
    std::unique_ptr<KeyedListModel> m_rows;
};

} // namespace vantle
