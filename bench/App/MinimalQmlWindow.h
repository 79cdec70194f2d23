#pragma once

// The yardsticks that start through a QML engine: load the window, say on
// stderr when its first frame is out, and run.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdio>

namespace vantle::bench {

inline int showQmlWindow(QQmlApplicationEngine& engine, const QByteArray& source)
{
    engine.loadData(source);
    auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!window)
        return 1;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [] { std::fprintf(stderr, "First frame\n"); }, Qt::SingleShotConnection);
    window->show();
    return QGuiApplication::exec();
}

} // namespace vantle::bench
