#pragma once

#include <QPointF>
#include <QProcess>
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

// Moves the pointer to a point in global (screen) coordinates.
inline bool pointerTo(QPointF global)
{
    return xdotool({ QStringLiteral("mousemove"), QString::number(qRound(global.x())), QString::number(qRound(global.y())) });
}

} // namespace vantle::test
