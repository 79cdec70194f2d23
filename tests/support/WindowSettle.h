#pragma once

#include "App/AnimationRest.h"
#include "support/TestSupport.h"

#include <QByteArray>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHash>
#include <QMetaProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegion>
#include <QString>
#include <QStringList>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace vantle::test {

struct SettleOptions {
    // The window also has the keyboard (an override-redirect panel that
    // never takes it waits with false).
    bool active = true;
    int timeoutMs = 10000;
    // Where a wait that gives up says what it still waited for.
    QString* unsettled = nullptr;
};

namespace detail {

// The `text` property of an item's class, -1 when it has none (looked up
// once per class: a page holds thousands of items).
inline int textPropertyOf(const QMetaObject* meta)
{
    static QHash<const QMetaObject*, int> indexes;
    auto found = indexes.constFind(meta);
    if (found == indexes.cend())
        found = indexes.insert(meta, meta->indexOfProperty("text"));
    return *found;
}

// What a frame of the window shows of its items: each visible item's place in
// the scene, size, opacity and text, depth first. A text caret's blink is no
// motion: a focused field blinks for seconds after the last key, and every
// wait after typing would last until it rests.
inline void writeItems(QDataStream& out, const QQuickItem* item, qreal opacity)
{
    if (!item->isVisible() || item->objectName() == QLatin1String("caret"))
        return;
    opacity *= item->opacity();
    const QPointF at = item->mapToScene(QPointF(0, 0));
    out << at << item->size() << opacity << item->rotation() << item->scale();
    if (const int text = textPropertyOf(item->metaObject()); text >= 0) {
        const QVariant value = item->metaObject()->property(text).read(item);
        if (value.typeId() == QMetaType::QString)
            out << value.toString();
    }
    for (const QQuickItem* child : item->childItems())
        writeItems(out, child, opacity);
}

// The window's shapes as the X server holds them (bounding and input
// rectangles). A reply: every request sent before on Qt's connection (the
// window's mask, an input region) has been carried out when it arrives.
inline void writeServerShapes(QDataStream& out, const QWindow* window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !window->handle())
        return;
    xcb_connection_t* connection = x11->connection();
    for (const auto kind : { XCB_SHAPE_SK_BOUNDING, XCB_SHAPE_SK_INPUT }) {
        xcb_shape_get_rectangles_reply_t* reply = xcb_shape_get_rectangles_reply(
            connection, xcb_shape_get_rectangles(connection, xcb_window_t(window->winId()), uint8_t(kind)), nullptr);
        if (!reply)
            continue;
        QRegion region;
        const xcb_rectangle_t* rectangles = xcb_shape_get_rectangles_rectangles(reply);
        for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply); ++i)
            region += QRect(rectangles[i].x, rectangles[i].y, rectangles[i].width, rectangles[i].height);
        out << region;
        std::free(reply);
    }
}

inline QByteArray screenState(const QQuickWindow* window)
{
    QByteArray state;
    QDataStream out(&state, QIODevice::WriteOnly);
    out << window->geometry() << window->mask() << window->isActive();
    writeServerShapes(out, window);
    if (const QQuickItem* root = window->contentItem())
        writeItems(out, root, 1.0);
    return state;
}

} // namespace detail

// Waits until the window shows what its items hold and nothing on it moves:
// shown and exposed (and active unless told otherwise); a frame drawn since
// the call; no finite animation, transition, Behavior or single-shot Timer of
// any window is on its way and the animation clock counts no more than the
// endless ones (see animationsAtRest in App/AnimationRest.h; a job no window
// names ends the wait once the frames have held still
// kStillBesideAnimationsMs beside it); and over one further frame no visible
// item changed its place, size, opacity, rotation, scale or text, and the
// window kept its frame, mask and the shapes the X server holds for it (the
// input shape applied). Input sent before the call (xdotool waits for the
// server) is delivered by then: the server answers after its events.
// Returns false when it did not settle within the time, and says on stderr
// (and in `options.unsettled` when given) what was still on its way.
inline bool waitUntilSettled(QQuickWindow* window, SettleOptions options = {})
{
    if (!window)
        return false;
    auto frames = std::make_shared<std::atomic<int>>(0);
    // Swapped on the render thread under the threaded loop.
    const QMetaObject::Connection counting = QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [frames] { ++*frames; }, Qt::DirectConnection);
    const QDeadlineTimer deadline(options.timeoutMs);
    const auto nextFrame = [&] {
        const int seen = *frames;
        window->update();
        return spinUntil([&] { return *frames > seen; }, int(qMax<qint64>(1, deadline.remainingTime())));
    };
    bool settled = false;
    QString waitingFor = QStringLiteral("the window to show");
    QElapsedTimer still;
    while (!settled && !deadline.hasExpired()) {
        if (!spinUntil([&] { return window->isVisible() && window->isExposed() && (!options.active || window->isActive()); },
                int(qMax<qint64>(1, deadline.remainingTime())))) {
            waitingFor = window->isExposed() ? QStringLiteral("the window to become active") : QStringLiteral("the window to show");
            break;
        }
        waitingFor = QStringLiteral("a frame");
        if (!nextFrame())
            break;
        const QByteArray before = detail::screenState(window);
        if (!nextFrame())
            break;
        if (detail::screenState(window) != before) {
            waitingFor = QStringLiteral("the frames to hold still");
            still.invalidate();
            continue;
        }
        if (!still.isValid())
            still.start();
        if (animationsAtRest()) {
            settled = true;
            break;
        }
        const QStringList pending = finiteJobsPending();
        settled = pending.isEmpty() && still.elapsed() >= kStillBesideAnimationsMs;
        waitingFor = pending.isEmpty()
            ? QStringLiteral("%1 running animations no window names").arg(QUnifiedTimer::instance()->runningAnimationCount())
            : pending.join(QStringLiteral(", "));
    }
    QObject::disconnect(counting);
    if (!settled) {
        QString said = QStringLiteral("not settled within %1 ms: still waiting for %2").arg(options.timeoutMs).arg(waitingFor);
        // What was on its way when the time ran out, whichever step it ran out in.
        if (const QStringList pending = finiteJobsPending(); !pending.isEmpty() && !waitingFor.startsWith(pending.first()))
            said += QStringLiteral(" (on their way: %1)").arg(pending.join(QStringLiteral(", ")));
        std::fprintf(stderr, "waitUntilSettled: %s\n", qUtf8Printable(said));
        if (options.unsettled)
            *options.unsettled = said;
    }
    return settled;
}

} // namespace vantle::test
