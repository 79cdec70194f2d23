/*
 * Reads just enough of a script to bind it: handler names, parameters and the applications they
 * address. logicalLines() first strips comments and joins continued lines, keeping the original
 * line numbers for error messages. ScriptSource::read() then walks those lines, expecting a
 * declaration at the top level and scanning each body for tell blocks until its matching end line.
 * Any failure throws, so a caller gets either a complete ScriptSource or none.
 */
#include "Platform/Scripting/ScriptSource.h"

#include "Platform/Scripting/ScriptError.h"

#include <QRegularExpression>

namespace vantle {

namespace {

struct Line {
    QString text; // comments removed, trimmed
    // The 1-based source line on which the logical line starts.
    int number = 0;
};

[[noreturn]] void fail(const QString& message)
{
    throw ScriptError(ScriptError::syntaxError, message);
}

// Splits the source into logical lines without comments. Block comments nest
// and may span lines; text inside string literals is kept as written.
QList<Line> logicalLines(const QString& text)
{
    QList<Line> lines;
    QString current;
    int currentStart = 1;
    int lineNumber = 1;
    int blockDepth = 0;
    bool inString = false;
    bool lineComment = false;

    const auto endLine = [&](bool continued) {
        if (!continued) {
            lines.append({ current.trimmed(), currentStart });
            current.clear();
            currentStart = lineNumber + 1;
        }
        ++lineNumber;
        lineComment = false;
    };

    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
        if (c == u'\r' || c == u'\n') {
            // Consumes both characters of a CR LF pair, so that it counts as one line.
            if (c == u'\r' && next == u'\n')
                ++i;
            if (inString)
                fail(QStringLiteral("Line %1: a text literal is not closed.").arg(lineNumber));
            // The mark must be the last character kept before the break; a space after it makes it
            // ordinary text.
            const bool continued = current.endsWith(u'¬');
            if (continued)
                current.chop(1);
            endLine(continued);
            continue;
        }
        // Tested after line breaks, which end the comment, and before block comments, so a "(*"
        // behind "--" opens nothing.
        if (lineComment)
            continue;
        // The depth for "(* a (* b *) c *)" runs 1, 2, 1, 0, and only at 0 is text kept again.
        if (blockDepth > 0) {
            if (c == u'(' && next == u'*') {
                ++blockDepth;
                ++i;
            } else if (c == u'*' && next == u')') {
                --blockDepth;
                ++i;
            }
            continue;
        }
        if (inString) {
            current.append(c);
            // Takes the escaped character along with its backslash, so that \" does not close the
            // literal.
            if (c == u'\\' && !next.isNull()) {
                current.append(next);
                ++i;
            } else if (c == u'"') {
                inString = false;
            }
            continue;
        }
        if (c == u'"') {
            inString = true;
        } else if ((c == u'-' && next == u'-') || c == u'#') {
            lineComment = true;
            continue;
        } else if (c == u'(' && next == u'*') {
            blockDepth = 1;
            ++i;
            continue;
        }
        current.append(c);
    }
    if (inString)
        fail(QStringLiteral("Line %1: a text literal is not closed.").arg(lineNumber));
    if (blockDepth > 0)
        fail(QStringLiteral("A comment opened with “(*” is not closed."));
    // The last line has no break to end it. For text that ends in a break this adds an empty line,
    // which read() skips.
    lines.append({ current.trimmed(), currentStart });
    return lines;
}

const QRegularExpression& declarationPattern()
{
    // Anchored at both ends, so nothing may follow the closing parenthesis. "on add(a, b)"
    // captures "add" and "a, b".
    static const QRegularExpression pattern(
        QStringLiteral(R"re(^(?:on|to)\s+([A-Za-z_][A-Za-z0-9_]*)\s*\(([^()]*)\)$)re"), QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

const QRegularExpression& tellPattern()
{
    // Not anchored, since a tell may stand anywhere in a body line. The captured name excludes
    // quotes and backslashes.
    static const QRegularExpression pattern(
        QStringLiteral(R"re(\btell\s+(?:application|app)\s+"([^"\\]*)")re"), QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

const QRegularExpression& identifierPattern()
{
    static const QRegularExpression pattern(QStringLiteral(R"re(^[A-Za-z_][A-Za-z0-9_]*$)re"));
    return pattern;
}

bool isEndOf(const QString& line, const QString& name)
{
    const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    // Exactly two words are needed, so "end tell" does not close a handler called "add", and
    // neither does a bare "end".
    return words.size() == 2 && words[0].compare(u"end", Qt::CaseInsensitive) == 0 && words[1].compare(name, Qt::CaseInsensitive) == 0;
}

QStringList parameters(const QString& list, const QString& handler, int line)
{
    QStringList names;
    // Splitting an empty list would give one empty name, which the pattern below refuses, so "()"
    // is answered here.
    if (list.trimmed().isEmpty())
        return names;
    // Empty parts are kept on purpose: "a,,b" fails on its middle part instead of passing as two
    // parameters.
    for (const QString& part : list.split(u',')) {
        const QString name = part.trimmed();
        if (!identifierPattern().match(name).hasMatch())
            fail(QStringLiteral("Line %1: the parameter “%2” of “%3” is not a plain name.").arg(line).arg(name, handler));
        names.append(name);
    }
    return names;
}

} // namespace

ScriptSource ScriptSource::read(const QString& text)
{
    ScriptSource source;
    const QList<Line> lines = logicalLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (line.text.isEmpty())
            continue;
        const auto declaration = declarationPattern().match(line.text);
        if (!declaration.hasMatch())
            fail(QStringLiteral("Line %1: expected a handler declaration such as “on name(parameters)”.").arg(line.number));

        Handler handler;
        handler.name = declaration.captured(1);
        handler.parameters = parameters(declaration.captured(2), handler.name, line.number);
        handler.line = line.number;
        for (const Handler& earlier : std::as_const(source.m_handlers)) {
            if (earlier.name.compare(handler.name, Qt::CaseInsensitive) == 0)
                fail(QStringLiteral("Line %1: the handler “%2” is declared twice.").arg(line.number).arg(handler.name));
        }

        bool closed = false;
        // Advances the outer loop's index, so after the break the outer loop goes on with the line
        // behind the end line.
        for (++i; i < lines.size(); ++i) {
            const QString& body = lines[i].text;
            if (isEndOf(body, handler.name)) {
                closed = true;
                break;
            }
            auto tells = tellPattern().globalMatch(body);
            while (tells.hasNext()) {
                const QString application = tells.next().captured(1);
                // Names are compared exactly, so "Notes" and "notes" count as two applications.
                // Repeating the same one is fine.
                if (handler.application && *handler.application != application)
                    fail(QStringLiteral("Line %1: the handler “%2” addresses more than one application (“%3” and “%4”).")
                             .arg(lines[i].number)
                             .arg(handler.name, *handler.application, application));
                handler.application = application;
                if (!source.m_applications.contains(application))
                    source.m_applications.append(application);
            }
        }
        // Without its end line a handler takes in everything after it, later declarations
        // included, so the message names the handler left open.
        if (!closed)
            fail(QStringLiteral("Expected “end %1” but found the end of the script.").arg(handler.name));
        source.m_handlers.append(std::move(handler));
    }
    return source;
}

} // namespace vantle
