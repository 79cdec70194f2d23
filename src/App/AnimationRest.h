#pragma once

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMetaObject>
#include <QObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWindow>

// Qt's clock of a thread's animations. Every animation the thread runs is
// registered with it while it runs: QML's animations and their groups, a
// Behavior's or a transition's, an animator's (its part on this thread), a
// Flickable's glide, a QPropertyAnimation (Transaction.fadeIn), and every
// running QML Timer. Qt installs no header for it; these are members it
// exports, declared as its own header declares them (the class is outside
// Qt's namespace in this build).
class QUnifiedTimer
{
public:
    static QUnifiedTimer* instance();
    int runningAnimationCount();
};

namespace vantle {

// The clock counts every window of the thread, and a window that draws
// nothing (a hidden panel whose scene graph is released) can hold an
// animator's job that only its next frame ends. A window whose frames have
// held still this long while the clock still counts is at rest: an animation
// of its own that moves nothing for longer is a pause longer than any the
// views make between two steps.
constexpr int kStillBesideAnimationsMs = 1000;

// Whether the window logs and the tests' settle wait may call a window at
// rest as far as its animations go: two frames in a row can show the same
// thing while an animation is still on its way (a spring at its turn, a
// pause between two steps).
namespace animationrest {

inline bool isQuickAnimation(const QMetaObject* meta)
{
    for (; meta; meta = meta->superClass()) {
        if (qstrcmp(meta->className(), "QQuickAbstractAnimation") == 0)
            return true;
    }
    return false;
}

// A QML Timer runs on the thread's animation clock too (a pause job of its
// own, one count while it runs), though it moves nothing.
inline bool isQuickTimer(const QMetaObject* meta)
{
    return qstrcmp(meta->className(), "QQmlTimer") == 0;
}

// The endless animations running among an object's own (non-item) children:
// each counts once, as its group or itself, on the thread's clock.
// Animation.Infinite (loops below zero) runs for as long as its view shows
// (a spinner, a breathing glyph): it never comes to rest and is not waited for.
// Nor is a running Timer that repeats (a caret's blink, a clock's tick) or
// that fires later than kStillBesideAnimationsMs (a caret's rest after ten
// seconds): a wait would end on the still frames before it fires. A shorter
// single shot (a debounce, a delay before a step) is waited for.
inline int endlessAnimationsOf(const QObject* object)
{
    int count = 0;
    for (const QObject* child : object->children()) {
        if (qobject_cast<const QQuickItem*>(child))
            continue;
        const QMetaObject* meta = child->metaObject();
        if (isQuickAnimation(meta)) {
            count += child->property("running").toBool() && !child->property("paused").toBool() && child->property("loops").toInt() < 0;
            continue;
        }
        if (isQuickTimer(meta)) {
            count += child->property("running").toBool()
                && (child->property("repeat").toBool() || child->property("interval").toInt() >= kStillBesideAnimationsMs);
            continue;
        }
        count += endlessAnimationsOf(child);
    }
    return count;
}

inline int endlessAnimationsUnder(const QQuickItem* item)
{
    int count = endlessAnimationsOf(item);
    for (const QQuickItem* child : item->childItems())
        count += endlessAnimationsUnder(child);
    return count;
}

} // namespace animationrest

// No animation of this thread is running but the endless ones of its windows.
inline bool animationsAtRest()
{
    int endless = 0;
    for (const QWindow* window : QGuiApplication::topLevelWindows()) {
        if (const auto* quick = qobject_cast<const QQuickWindow*>(window)) {
            endless += animationrest::endlessAnimationsOf(quick);
            if (const QQuickItem* root = quick->contentItem())
                endless += animationrest::endlessAnimationsUnder(root);
        }
    }
    return QUnifiedTimer::instance()->runningAnimationCount() <= endless;
}

} // namespace vantle
