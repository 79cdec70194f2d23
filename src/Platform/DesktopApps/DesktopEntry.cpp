/*
 * Turns the text of a desktop file into a DesktopEntry and interprets the values that need more
 * than plain reading. parse() undoes escapes in most string values at once but stores Exec raw,
 * because execArguments() has to apply two layers of rules to it in a fixed order. nameFor() works
 * on the translations parse() collected, keyed by the text between the brackets. isValidID() is
 * independent of the rest, and parse() does not call it: the id is stored as given.
 */
#include "Platform/DesktopApps/DesktopEntry.h"

namespace vantle {
namespace {

// Unescapes a string value: \s \n \t \r \\ (and "\;" inside lists).
QString unescape(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype index = 0; index < value.size(); ++index) {
        const QChar c = value[index];
        // A backslash that ends the value has nothing to escape and is kept as it is.
        if (c != QLatin1Char('\\') || index + 1 >= value.size()) {
            out += c;
            continue;
        }
        const QChar next = value[++index];
        switch (next.unicode()) {
        case 's':
            out += QLatin1Char(' ');
            break;
        case 'n':
            out += QLatin1Char('\n');
            break;
        case 't':
            out += QLatin1Char('\t');
            break;
        case 'r':
            out += QLatin1Char('\r');
            break;
        default:
            // Covers the escaped backslash, and any other character simply loses its backslash:
            // "\q" becomes "q".
            out += next;
        }
    }
    return out;
}

// Splits at semicolons that are not escaped and drops empty items, so the usual trailing semicolon
// adds nothing: "a\;b;;c;" gives "a;b" and "c". Other backslash sequences stay untouched, and
// items are not trimmed.
QStringList splitList(const QString& value)
{
    QStringList items;
    QString current;
    for (qsizetype index = 0; index < value.size(); ++index) {
        const QChar c = value[index];
        if (c == QLatin1Char('\\') && index + 1 < value.size() && value[index + 1] == QLatin1Char(';')) {
            current += QLatin1Char(';');
            ++index;
        } else if (c == QLatin1Char(';')) {
            if (!current.isEmpty())
                items.append(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.isEmpty())
        items.append(current);
    return items;
}

// Only the exact lower-case word counts; "True" and "1" are false.
bool isTrue(const QString& value)
{
    return value == QLatin1String("true");
}

} // namespace

QString DesktopEntry::nameFor(const QString& locale) const
{
    // locale as lang_COUNTRY.ENCODING@MODIFIER; the encoding is ignored.
    QString lang = locale;
    QString modifier;
    // The modifier is cut off first because it comes last. The search for the dot then sees only
    // the part before "@", and dropping the encoding cannot take the modifier with it.
    const qsizetype at = lang.indexOf(QLatin1Char('@'));
    if (at >= 0) {
        modifier = lang.mid(at + 1);
        lang.truncate(at);
    }
    const qsizetype dot = lang.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        lang.truncate(dot);
    QString country;
    const qsizetype underscore = lang.indexOf(QLatin1Char('_'));
    if (underscore >= 0) {
        country = lang.mid(underscore + 1);
        lang.truncate(underscore);
    }
    // From most to least specific: "de_AT.UTF-8@euro" gives de_AT@euro, de_AT, de@euro and de. A
    // plain "de" gives one key.
    QStringList keys;
    if (!country.isEmpty() && !modifier.isEmpty())
        keys << lang + QLatin1Char('_') + country + QLatin1Char('@') + modifier;
    if (!country.isEmpty())
        keys << lang + QLatin1Char('_') + country;
    if (!modifier.isEmpty())
        keys << lang + QLatin1Char('@') + modifier;
    keys << lang;
    for (const QString& key : keys) {
        const auto found = localizedNames.constFind(key);
        // An empty translation counts as missing, so the search goes on to the next, less specific
        // key.
        if (found != localizedNames.constEnd() && !found->isEmpty())
            return *found;
    }
    return name;
}

std::optional<DesktopEntry> DesktopEntry::parse(const QByteArray& text, const QString& id)
{
    DesktopEntry entry;
    entry.id = id;
    bool inGroup = false;
    bool sawGroup = false;
    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray& raw : lines) {
        // Trimming also removes the carriage return left by files with CRLF line ends.
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // Any other header switches collecting off, so the Name and Exec of a group such as an
            // additional action are not taken for the application's own.
            inGroup = line == QLatin1String("[Desktop Entry]");
            sawGroup = sawGroup || inGroup;
            continue;
        }
        if (!inGroup)
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Skips lines with no "=" and lines whose key is empty.
        if (equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (key.startsWith(QLatin1String("Name[")) && key.endsWith(QLatin1Char(']'))) {
            // Takes off the five characters of "Name[" and the closing bracket: "Name[de_AT]" has
            // 11 characters, so 5 are taken from position 5, giving "de_AT".
            const QString locale = key.mid(5, key.size() - 6);
            if (!entry.localizedNames.contains(locale))
                entry.localizedNames.insert(locale, unescape(value));
            continue;
        }
        // The first occurrence of a key wins.
        if (key == QLatin1String("Type") && entry.type.isEmpty())
            entry.type = value;
        else if (key == QLatin1String("Name") && entry.name.isEmpty())
            entry.name = unescape(value);
        else if (key == QLatin1String("Icon") && entry.icon.isEmpty())
            entry.icon = unescape(value);
        else if (key == QLatin1String("Exec") && entry.exec.isEmpty())
            entry.exec = value;
        else if (key == QLatin1String("TryExec") && entry.tryExec.isEmpty())
            entry.tryExec = unescape(value);
        else if (key == QLatin1String("StartupWMClass") && entry.startupWMClass.isEmpty())
            entry.startupWMClass = unescape(value);
        else if (key == QLatin1String("MimeType") && entry.mimeTypes.isEmpty())
            entry.mimeTypes = splitList(value);
        else if (key == QLatin1String("Categories") && entry.categories.isEmpty())
            entry.categories = splitList(value);
        else if (key == QLatin1String("Hidden"))
            entry.hidden = isTrue(value);
        else if (key == QLatin1String("NoDisplay"))
            entry.noDisplay = isTrue(value);
        else if (key == QLatin1String("DBusActivatable"))
            entry.dbusActivatable = isTrue(value);
    }
    // The plain Name is required even when translations exist, since nameFor() ends with it. Type
    // and Exec are not checked here; DesktopAppCatalog looks at them in reload() and launch().
    if (!sawGroup || entry.name.isEmpty())
        return std::nullopt;
    return entry;
}

QStringList DesktopEntry::execArguments(const QString& exec)
{
    // First the string-value escapes, then the Exec quoting rules.
    const QString value = unescape(exec);
    QStringList arguments;
    QString current;
    bool inQuotes = false;
    // Tells an empty argument from none at all: app "" x has three arguments, the second of them
    // empty, while repeated spaces add nothing.
    bool hasArgument = false;
    for (qsizetype index = 0; index < value.size(); ++index) {
        const QChar c = value[index];
        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                // Closing a quote does not end the argument; only a space, a tab or the end of the
                // value does. So a"b c"d is the one argument "ab cd".
                inQuotes = false;
            } else if (c == QLatin1Char('\\') && index + 1 < value.size() && QStringLiteral("\"`$\\").contains(value[index + 1])) {
                // Only a quote, backtick, dollar sign or backslash loses the backslash before it;
                // before other characters the backslash stays in the argument.
                current += value[++index];
            } else {
                current += c;
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            inQuotes = true;
            hasArgument = true;
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (hasArgument)
                arguments.append(current);
            current.clear();
            hasArgument = false;
        } else if (c == QLatin1Char('%') && index + 1 < value.size()) {
            // The code letter is consumed along with the percent sign. A lone %u leaves
            // hasArgument false and adds no argument, while --open=%u leaves "--open=". A percent
            // sign that ends the value is kept as text.
            const QChar code = value[++index];
            if (code == QLatin1Char('%')) {
                current += QLatin1Char('%');
                hasArgument = true;
            }
            // Every other field code expands to nothing here: the launcher
            // passes no files or addresses.
        } else {
            current += c;
            hasArgument = true;
        }
    }
    // An unclosed quote makes the whole value malformed. The arguments gathered so far are
    // discarded, and the caller sees an empty list.
    if (inQuotes)
        return {};
    if (hasArgument)
        arguments.append(current);
    return arguments;
}

bool DesktopEntry::isValidID(const QString& id)
{
    // Both dots at the ends and double dots are refused, so an id is never "." or ".." and has no
    // empty part between dots.
    if (id.isEmpty() || id.size() > 255 || id.startsWith(QLatin1Char('.')) || id.endsWith(QLatin1Char('.'))
        || id.contains(QLatin1String("..")))
        return false;
    for (const QChar c : id) {
        const char16_t u = c.unicode();
        // The ranges are plain ASCII, so accented letters fail, as do slashes and spaces. Callers
        // build file names, a D-Bus name and an object path from ids that passed.
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' || u == '_' || u == '.';
        if (!ok)
            return false;
    }
    return true;
}

} // namespace vantle
