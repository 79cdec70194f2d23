#pragma once

#include <QByteArray>
#include <QGuiApplication>
#include <QPointF>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QStringList>

namespace vantle::test {

// Real input through the X server (XTEST), as a user's pointer and keys
// arrive: runs xdotool with the arguments and waits for it.
inline bool xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    return process.waitForFinished(5000) && process.exitCode() == 0;
}

// Every input sent so far (xdotool returns once the server has it) handled
// here: the server answers a round trip after the events it sent before,
// and those are delivered first. True, for chaining after a step.
inline bool inputDelivered()
{
    QGuiApplication::sync();
    return true;
}

// The name of the window the window manager made the active one; empty
// when there is none.
inline QString activeWindowName()
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), { QStringLiteral("getactivewindow"), QStringLiteral("getwindowname") });
    xdotool.waitForFinished(5000);
    return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
}

// Moves the pointer to a point in global (screen) coordinates.
inline bool pointerTo(QPointF global)
{
    return xdotool({ QStringLiteral("mousemove"), QString::number(qRound(global.x())), QString::number(qRound(global.y())) });
}

// Puts the pointer in the screen's bottom-right corner, over no window and
// away from the notch, where tests/support/test-host puts it for a program.
inline bool parkPointer()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    const QRect area = screen->virtualGeometry();
    return pointerTo(QPointF(area.right(), area.bottom())) && inputDelivered();
}

// Offers `bytes` under `type` on the CLIPBOARD from another X client; xclip
// keeps serving in the background until someone else owns the selection.
inline bool xclipOffer(const QByteArray& bytes, const QString& type, int timeoutMs = 10000)
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
        { QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"), type, QStringLiteral("-i") });
    if (!xclip.waitForStarted(5000))
        return false;
    xclip.write(bytes);
    xclip.closeWriteChannel();
    return xclip.waitForFinished(timeoutMs) && xclip.exitCode() == 0;
}

} // namespace vantle::test
