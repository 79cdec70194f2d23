#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QQuickWindow>
#include <QTimer>

namespace vantle::bench {

// Waits for the window's next frame; false when none came within a second.
inline bool nextFrame(QQuickWindow& window)
{
    QEventLoop loop;
    bool swapped = false;
    const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        swapped = true;
        loop.quit();
    });
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(connection);
    return swapped;
}

// Counts a window's frames as the GUI thread learns of them, and notes when
// a chosen one came: a frame drawn while the change is still being waited
// for counts too (Qt's software renderer draws only on change, so a frame
// missed there never comes again).
struct FrameCounter {
    int frames = 0;
    int target = -1;
    qint64 targetNs = 0;
    QElapsedTimer clock;
    QEventLoop* waiting = nullptr;

    explicit FrameCounter(QQuickWindow& window)
    {
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [this] {
            if (++frames == target)
                targetNs = clock.nsecsElapsed();
            if (frames >= target && waiting)
                waiting->quit();
        });
    }

    // From now: the next frame is the one timed.
    void start()
    {
        clock.start();
        target = frames + 1;
        targetNs = 0;
    }

    // Nanoseconds from start() to the next frame; 0 when none came within a
    // second. The GUI thread sleeps while it waits: polling would count in
    // its CPU time and hold a core the software rasteriser could use.
    qint64 waitForFrame()
    {
        if (frames < target) {
            QEventLoop loop;
            QTimer::singleShot(1000, &loop, &QEventLoop::quit);
            waiting = &loop;
            loop.exec();
            waiting = nullptr;
        }
        return frames >= target ? targetNs : 0;
    }
};

} // namespace vantle::bench
