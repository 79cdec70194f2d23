#pragma once

#include <QLatin1String>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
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
    // Qt's complaints about how we use it, which name no file: a view's
    // list asked for a row its model no longer has, a disconnect of an
    // object that is gone.
    const bool misuse = message.startsWith(QLatin1String("DelegateModel::")) || message.startsWith(QLatin1String("QQmlDelegateModel::"))
        || message.startsWith(QLatin1String("QObject::disconnect: Unexpected nullptr parameter"));
    return (fromQml && !qtsOwn) || misuse || category == QLatin1String("com.vantle.app.Design.Symbols");
}

// The message pattern a child process logs with, so its log can be judged
// the same way: Qt's default look, with warnings and worse marked by their
// type ("[warning] qrc:/Vantle/…: TypeError: …").
inline constexpr char kMarkedMessagePattern[]
    = "%{if-warning}[warning] %{endif}%{if-critical}[critical] %{endif}%{if-fatal}[fatal] %{endif}"
      "%{if-category}%{category}: %{endif}%{message}";

// The lines of a log written with kMarkedMessagePattern that isQmlProblem
// would have caught in the process itself.
[[nodiscard]] inline QStringList qmlProblemLines(const QString& log)
{
    static const QRegularExpression marked(QStringLiteral(R"(^\[(warning|critical|fatal)\] (.*)$)"));
    // Only the categories QML logs under and our own: a message such as
    // "QQmlComponent: …" or "qrc:/…" keeps its first word.
    static const QRegularExpression categorised(QStringLiteral(R"(^(qml|js|qt\.qml[\w.]*|com\.vantle\.[\w.]+): (.*)$)"));
    QStringList problems;
    for (const QString& line : log.split(u'\n')) {
        const QRegularExpressionMatch match = marked.match(line);
        if (!match.hasMatch())
            continue;
        const QtMsgType type = match.captured(1) == QLatin1String("warning") ? QtWarningMsg
            : match.captured(1) == QLatin1String("critical")                 ? QtCriticalMsg
                                                                             : QtFatalMsg;
        QString message = match.captured(2);
        QByteArray category;
        if (const QRegularExpressionMatch named = categorised.match(message); named.hasMatch()) {
            category = named.captured(1).toLatin1();
            message = named.captured(2);
        }
        const QMessageLogContext context(nullptr, 0, nullptr, category.isEmpty() ? "default" : category.constData());
        if (isQmlProblem(type, context, message))
            problems << line;
    }
    return problems;
}

} // namespace vantle::test
