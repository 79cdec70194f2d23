#include "FeatureUI/Design/HandCursor.h"

#include <QCursor>
#include <QQuickItem>

namespace vantle {

HandCursor::HandCursor(QObject* parent)
    : QObject(parent)
{ }

void HandCursor::componentComplete()
{
    if (auto* item = qobject_cast<QQuickItem*>(parent()))
        item->setCursor(Qt::PointingHandCursor);
}

} // namespace vantle
