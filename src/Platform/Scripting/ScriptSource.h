#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vantle {

// What the script host reads of a script's text: its handler declarations
// ("on name(a, b)" ... "end name", or "to name(...)") and, per handler, the
// application its tell blocks address. Statement bodies are not interpreted:
// every handler is carried out by the native backend of its application.
//
// Comments ("--", "#" and nested "(* *)") and line continuations ("¬") are
// understood; anything at the top level other than handler declarations is
// refused, since the host has nothing that could run it.
class ScriptSource
{
public:
    struct Handler {
        QString name;
        QStringList parameters;
        // The application named by the handler's tell blocks, when it has any.
        std::optional<QString> application;
        int line = 0; // 1-based line of the declaration
    };

    // Throws ScriptError(ScriptError::syntaxError) with a message naming the
    // line for text it cannot read.
    static ScriptSource read(const QString& text);

    [[nodiscard]] const QList<Handler>& handlers() const { return m_handlers; }
    // Every application the script addresses, in order of first mention.
    [[nodiscard]] const QStringList& applications() const { return m_applications; }

private:
    QList<Handler> m_handlers;
    QStringList m_applications;
};

} // namespace vantle
