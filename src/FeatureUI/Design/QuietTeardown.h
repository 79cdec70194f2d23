#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// Readies an item tree that is about to be destroyed (a page replaced by the
// next one) so that it goes without a word to assistive tools: every item
// in it, those of its popups and menus too, is hidden for good first (its
// `visible` binding dropped). Otherwise the tree's items show again one by
// one as it is taken apart (an item whose parent went first has nothing
// left to hide it), and with accessibility on Qt Quick announces each of
// them and makes it an accessible object while it is being destroyed, which
// a screen reader's bridge then reads after it is gone (a crash).
class QuietTeardown : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit QuietTeardown(QObject* parent = nullptr);

    // Hides `root` and everything in it; nothing for null.
    Q_INVOKABLE static void hide(QQuickItem* root);
};

} // namespace vantle
