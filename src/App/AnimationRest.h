#pragma once

#include <QAbstractAnimation>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMetaObject>
#include <QObject>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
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
// animator's job that only its next frame ends. Such a job has no object in
// any window's tree to name it: a window whose frames have held still this
// long while the clock counts only jobs of that kind is at rest. A job the
// windows' trees do name (a finite animation, transition, Behavior on its
// way, or a single-shot Timer) is waited for however long it takes: on a busy
// machine the animation clock runs slower than the wall's.
constexpr int kStillBesideAnimationsMs = 1000;

// Whether the window logs and the tests' settle wait may call a window at
// rest as far as its animations go: two frames in a row can show the same
// thing while an animation is still on its way (a spring at its turn, a
// pause between two steps).
namespace animationrest {

inline bool inherits(const QMetaObject* meta, const char* className)
{
    for (; meta; meta = meta->superClass()) {
        if (qstrcmp(meta->className(), className) == 0)
            return true;
    }
    return false;
}

// What the windows' trees hold on the animation clock. Endless jobs run for
// as long as their view shows (Animation.Infinite: a spinner, a breathing
// glyph; a Timer that repeats: a caret's blink, a clock's tick) and are never
// waited for. Finite ones are named, for a wait that gives up to say what it
// still waited for.
struct Census {
    int endless = 0;
    QStringList finite;
    // Behaviors whose property is short of their target, and transitions
    // that call themselves running: on their way only while the clock runs
    // more than the endless jobs (a Flickable's own moves, or a write while
    // the Behavior was off, leave a target behind; a view's transition,
    // shared by its delegates, can stay `running` after its last job ends).
    QStringList whileTheClockRuns;
};

inline QString nameOf(const QObject* object)
{
    QString name = QString::fromLatin1(object->metaObject()->className());
    if (!object->objectName().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(object->objectName());
    return name;
}

inline QString placeOf(const QObject* job)
{
    const QObject* owner = job->parent();
    return owner ? QStringLiteral(" of %1").arg(nameOf(owner)) : QString();
}

// The caret's own timers (its blink and its rest ten seconds after the last
// key) change nothing a wait compares: the caret is no motion.
inline bool isCaret(const QObject* object)
{
    return qobject_cast<const QQuickItem*>(object) && object->objectName() == QLatin1String("caret");
}

// A property's value against the one a Behavior was told to reach (written
// as QML gave it: a colour's name, an int for a real).
inline bool sameValue(const QVariant& now, QVariant to)
{
    if (to.metaType() != now.metaType() && !to.convert(now.metaType()))
        return false;
    if (now.typeId() == QMetaType::Double || now.typeId() == QMetaType::Float)
        return qFuzzyCompare(1.0 + now.toDouble(), 1.0 + to.toDouble());
    return now == to;
}

inline void countJob(const QObject* job, bool caret, Census& census)
{
    const QMetaObject* meta = job->metaObject();
    if (inherits(meta, "QQuickAbstractAnimation")) {
        // A group counts once on the clock, as itself; its members are not running on their own.
        if (!job->property("running").toBool() || job->property("paused").toBool())
            return;
        if (job->property("loops").toInt() < 0)
            ++census.endless;
        else
            census.finite << QStringLiteral("%1%2").arg(nameOf(job), placeOf(job));
        return;
    }
    if (qstrcmp(meta->className(), "QQmlTimer") == 0) {
        if (!job->property("running").toBool())
            return;
        if (caret || job->property("repeat").toBool())
            ++census.endless;
        else
            census.finite << QStringLiteral("Timer of %1 ms%2").arg(job->property("interval").toInt()).arg(placeOf(job));
        return;
    }
    if (inherits(meta, "QQuickTransition")) {
        if (job->property("running").toBool())
            census.whileTheClockRuns << QStringLiteral("%1%2").arg(nameOf(job), placeOf(job));
        return;
    }
    if (inherits(meta, "QQuickBehavior")) {
        // The animation a Behavior runs is not `running` as a QML property:
        // until it arrives, the property it animates differs from its target.
        QVariant to = job->property("targetValue");
        const auto property = job->property("targetProperty").value<QQmlProperty>();
        if (job->property("enabled").toBool() && to.isValid() && property.isValid() && !sameValue(property.read(), to))
            census.whileTheClockRuns << QStringLiteral("Behavior on %1%2").arg(property.name(), placeOf(job));
        return;
    }
    if (const auto* animation = qobject_cast<const QAbstractAnimation*>(job)) {
        if (animation->state() != QAbstractAnimation::Running)
            return;
        if (animation->loopCount() < 0)
            ++census.endless;
        else
            census.finite << QStringLiteral("%1%2").arg(nameOf(job), placeOf(job));
    }
}

// An object's own (non-item) children, and theirs: the jobs and the holders
// of jobs (a Behavior, a state group's transitions) QML parents to an item.
inline void countChildren(const QObject* object, bool caret, Census& census)
{
    for (const QObject* child : object->children()) {
        if (qobject_cast<const QQuickItem*>(child))
            continue;
        countJob(child, caret, census);
        countChildren(child, caret, census);
    }
}

inline void countUnder(const QQuickItem* item, bool caret, Census& census)
{
    caret = caret || isCaret(item);
    countChildren(item, caret, census);
    for (const QQuickItem* child : item->childItems())
        countUnder(child, caret, census);
}

inline Census censusOfWindows()
{
    Census census;
    for (const QWindow* window : QGuiApplication::topLevelWindows()) {
        if (const auto* quick = qobject_cast<const QQuickWindow*>(window)) {
            countChildren(quick, false, census);
            if (const QQuickItem* root = quick->contentItem())
                countUnder(root, false, census);
        }
    }
    return census;
}

} // namespace animationrest

// The finite jobs the windows' trees name that are still on their way: a
// wait for rest never ends while one is.
inline QStringList finiteJobsPending()
{
    animationrest::Census census = animationrest::censusOfWindows();
    if (QUnifiedTimer::instance()->runningAnimationCount() > census.endless)
        census.finite += census.whileTheClockRuns;
    return census.finite;
}

// No animation or Timer of this thread is on its way: none the windows name
// but endless ones, and the thread's clock counts no more than those.
inline bool animationsAtRest()
{
    const animationrest::Census census = animationrest::censusOfWindows();
    return census.finite.isEmpty() && QUnifiedTimer::instance()->runningAnimationCount() <= census.endless;
}

} // namespace vantle
