#pragma once

#include <QLatin1String>
#include <QString>
#include <QtGlobal>

namespace vantle::test {

// Whether a logged message is a fault of our views: a warning (or worse) from
// QML or its script (a TypeError, a failed conversion, a binding loop), a
// component that could not be made, or an unknown symbol. The scene catalogue
// and the x11 tests fail on each; debug and info lines are not faults.
[[nodiscard]] inline bool isQmlProblem(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return false;
    const QLatin1String category(context.category ? context.category : "");
    // "QQmlComponent: Component is not ready" names no file: a view that
    // could not make a part of itself (a list's header, say).
    const bool fromQml = category == QLatin1String("qml") || category == QLatin1String("js") || category.startsWith(QLatin1String("qt.qml"))
        || message.contains(QLatin1String("qrc:/")) || message.contains(QLatin1String(".qml:"))
        || message.startsWith(QLatin1String("QQmlComponent:")) || message.contains(QLatin1String("Binding loop detected"));
    // A message that names only Qt's own controls' files is Qt's.
    const bool qtsOwn = message.contains(QLatin1String("qrc:/qt-project.org/")) && !message.contains(QLatin1String("qrc:/Vantle/"));
    return (fromQml && !qtsOwn) || category == QLatin1String("com.vantle.app.Design.Symbols");
}

} // namespace vantle::test
