#include "FeatureUI/Design/HandCursor.h"

#include <QCursor>
#include <QLocale>
#include <QMetaObject>
#include <QMetaProperty>
#include <QQuickItem>

namespace vantle {

HandCursor::HandCursor(QObject* parent)
    : QObject(parent)
{ }

void HandCursor::classBegin()
{
    // Set before the control is parented or completed, so neither looks
    // through its ancestors.
    QObject* control = parent();
    if (!control)
        return;
    const QMetaObject* meta = control->metaObject();
    if (const int locale = meta->indexOfProperty("locale"); locale >= 0)
        meta->property(locale).write(control, QLocale());
}

void HandCursor::componentComplete()
{
    if (auto* item = qobject_cast<QQuickItem*>(parent()))
        item->setCursor(Qt::PointingHandCursor);
}

} // namespace vantle

#include "moc_HandCursor.cpp"
