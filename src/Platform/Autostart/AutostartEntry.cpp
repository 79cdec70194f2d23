/*
 * Reads and writes the text of desktop entries, working on strings without touching the disk. Two
 * layers are kept apart: the escapes of any value, and beneath them the quoting of command-line
 * arguments. Writing quotes each argument first and escapes the joined line last; reading goes the
 * other way, with readMainGroup undoing the escapes and execArguments the quoting. startsAtLogin
 * judges the map that readMainGroup returns.
 */
#include "Platform/Autostart/AutostartEntry.h"

#include <QList>

#include <algorithm>

namespace vantle::Autostart {

namespace {

const QString kMainGroup = QStringLiteral("Desktop Entry");

// The characters that make the launcher split or interpret an unquoted argument.
bool isReserved(QChar c)
{
    // Serves both directions: quoteExecArgument quotes an argument that holds one of these, and
    // execArguments refuses them bare. The percent sign is missing because both handle it
    // separately.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    return reserved.contains(c);
}

// The escapes of every string value: \s \n \t \r \\.
QString unescapeValue(QStringView raw)
{
    QString out;
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        // A backslash at the very end has nothing to escape and is kept as it stands.
        if (c != u'\\' || i + 1 == raw.size()) {
            out += c;
            continue;
        }
        const QChar next = raw[++i];
        switch (next.unicode()) {
        case 's':
            out += u' ';
            break;
        case 'n':
            out += u'\n';
            break;
        case 't':
            out += u'\t';
            break;
        case 'r':
            out += u'\r';
            break;
        case '\\':
            out += u'\\';
            break;
        default:
            // Not a value escape: kept for the Exec quoting rules to read.
            out += c;
            out += next;
        }
    }
    return out;
}

// Undone by unescapeValue. A space is written plainly, never as \s; that is enough for execValue,
// whose text cannot begin or end with a bare blank, since an argument holding blanks is quoted.
QString escapeValue(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Only blanks surround keys and values; other white space belongs to the value.
QStringView trimBlanks(QStringView text)
{
    while (!text.isEmpty() && (text.front() == u' ' || text.front() == u'\t'))
        text = text.mid(1);
    while (!text.isEmpty() && (text.back() == u' ' || text.back() == u'\t'))
        text.chop(1);
    return text;
}

bool isTrue(const QMap<QString, QString>& group, const QString& key)
{
    // A missing key gives an empty string and so false; the match is exact, so "True" is false as
    // well.
    return trimBlanks(group.value(key)) == QLatin1String("true");
}

} // namespace

QMap<QString, QString> readMainGroup(QByteArrayView content)
{
    QMap<QString, QString> group;
    bool inMain = false;
    const QString text = QString::fromUtf8(content.data(), content.size());
    for (QStringView line : QStringView(text).split(u'\n')) {
        // Splitting at the line feed leaves the carriage return of a CRLF line behind.
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QStringView trimmed = trimBlanks(line);
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        if (trimmed.startsWith(u'[')) {
            // Any other header ends the group. If the main header appears again, reading resumes
            // and adds the keys not seen before.
            inMain = trimmed.endsWith(u']') && trimmed.mid(1, trimmed.size() - 2) == kMainGroup;
            continue;
        }
        if (!inMain)
            continue;
        // Only the first equals sign splits: "Exec=env A=1 app" gives the key Exec and the value
        // "env A=1 app". At position 0 there is no key.
        const qsizetype equals = trimmed.indexOf(u'=');
        if (equals <= 0)
            continue;
        const QString key = trimBlanks(trimmed.left(equals)).toString();
        // Of duplicate keys the first one wins.
        if (key.isEmpty() || group.contains(key))
            continue;
        // Trimmed before unescaping, so a blank written as \s at the edge of a value survives.
        group.insert(key, unescapeValue(trimBlanks(trimmed.mid(equals + 1))));
    }
    return group;
}

bool startsAtLogin(const QMap<QString, QString>& group)
{
    if (isTrue(group, QStringLiteral("Hidden")))
        return false;
    // A missing key counts as switched on; only the exact text "false" turns it off.
    return trimBlanks(group.value(QStringLiteral("X-GNOME-Autostart-enabled"))) != QLatin1String("false");
}

QString quoteExecArgument(const QString& argument)
{
    QString quoted;
    // An empty argument has to be written as a pair of quotes, or it would vanish between the
    // separating spaces.
    const bool needsQuotes = argument.isEmpty() || std::any_of(argument.begin(), argument.end(), isReserved);
    if (!needsQuotes) {
        quoted = argument;
    } else {
        quoted += u'"';
        for (const QChar c : argument) {
            // Within quotes only these four take a backslash; the quotes alone cover the other
            // reserved characters.
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
                quoted += u'\\';
            quoted += c;
        }
        quoted += u'"';
    }
    // A literal percent sign would start a field code.
    quoted.replace(QStringLiteral("%"), QStringLiteral("%%"));
    return quoted;
}

QString execValue(const QString& program, const QStringList& arguments)
{
    QStringList parts { quoteExecArgument(program) };
    for (const QString& argument : arguments)
        parts << quoteExecArgument(argument);
    // Escaping comes after quoting, so one backslash in an argument ends up as four: quoting makes
    // it two and the escape doubles both.
    return escapeValue(parts.join(u' '));
}

// Walks the text once. inArgument records that an argument has begun even while current is still
// empty, which is what lets a bare pair of quotes yield an empty argument.
std::optional<QStringList> execArguments(const QString& storedValue)
{
    // readMainGroup already undid the value escapes; what is left are the
    // quoting rules of the command line.
    QStringList arguments;
    QString current;
    bool inArgument = false;
    bool quoted = false;
    for (qsizetype i = 0; i < storedValue.size(); ++i) {
        const QChar c = storedValue[i];
        // Tested before the quoting state, because quoteExecArgument doubles percent signs inside
        // and outside quotes alike.
        if (c == u'%') {
            if (i + 1 < storedValue.size() && storedValue[i + 1] == u'%') {
                current += u'%';
                inArgument = true;
                ++i;
                continue;
            }
            return std::nullopt; // field codes are not ours
        }
        if (quoted) {
            if (c == u'\\') {
                if (i + 1 == storedValue.size())
                    return std::nullopt;
                const QChar next = storedValue[++i];
                // Accepts exactly the escapes quoteExecArgument writes; any other backslash inside
                // quotes makes the whole value invalid.
                if (next != u'"' && next != u'`' && next != u'$' && next != u'\\')
                    return std::nullopt;
                current += next;
            } else if (c == u'"') {
                // The argument stays open after its closing quote until a blank or the end of the
                // text.
                quoted = false;
            } else {
                current += c;
            }
            continue;
        }
        if (c == u' ' || c == u'\t' || c == u'\n') {
            if (inArgument)
                arguments << current;
            current.clear();
            inArgument = false;
        } else if (c == u'"') {
            if (inArgument)
                return std::nullopt; // a quote must open an argument
            quoted = true;
            inArgument = true;
        } else if (isReserved(c)) {
            return std::nullopt;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (quoted)
        return std::nullopt;
    // The last argument has no blank after it to push it.
    if (inArgument)
        arguments << current;
    return arguments;
}

// Only the Exec value varies. Without a Hidden key and with the enabled key at true, startsAtLogin
// reads the result as on.
QByteArray entryText(const QString& program)
{
    QString text;
    text += QStringLiteral("[Desktop Entry]\n");
    text += QStringLiteral("Type=Application\n");
    text += QStringLiteral("Name=Vantle\n");
    text += QStringLiteral("Exec=") + execValue(program, { QStringLiteral("--autostart") }) + u'\n';
    text += QStringLiteral("Icon=com.vantle.app\n");
    text += QStringLiteral("Terminal=false\n");
    text += QStringLiteral("X-GNOME-Autostart-enabled=true\n");
    return text.toUtf8();
}

} // namespace vantle::Autostart
