#include "FeatureUI/Design/HandCursor.h"

#include <QCursor>
#include <QQuickItem>

namespace vantle {

HandCursor::HandCursor(QObject* parent)
    : QObject(parent)
{ }

void HandCursor::componentComplete()
{
    // By the object's own flag, not a cast: a cast asks a QML-typed parent
    // for its meta-object, which builds it for that type in each engine.
    QObject* owner = parent();
    if (owner && owner->isQuickItemType())
        static_cast<QQuickItem*>(owner)->setCursor(Qt::PointingHandCursor);
}

} // namespace vantle
