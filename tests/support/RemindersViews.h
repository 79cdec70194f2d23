#pragma once

#include "FeatureUI/RemindersPage/RemindersFrameModel.h"
#include "FeatureUI/RemindersPage/RemindersPageModel.h"
#include "support/QuickItems.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace vantle::test {

// The reminders page's root view in a main window, null while none shows.
inline QQuickItem* remindersRootView(const QQuickWindow* window)
{
    return findItemNamed(window->contentItem(), QStringLiteral("remindersRootView"));
}

// Its frame (lists, view mode) and page (rows, selection) models.
inline RemindersFrameModel* remindersFrame(const QQuickWindow* window)
{
    QQuickItem* view = remindersRootView(window);
    return view ? view->property("frame").value<RemindersFrameModel*>() : nullptr;
}

inline RemindersPageModel* remindersPage(const QQuickWindow* window)
{
    QQuickItem* view = remindersRootView(window);
    return view ? view->property("page").value<RemindersPageModel*>() : nullptr;
}

} // namespace vantle::test
