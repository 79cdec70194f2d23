/*
 * Turns the shortcut notations of GNOME and KDE into GlobalShortcut values. GNOME accelerators are
 * taken apart by hand, bracketed modifiers first and then a keysym name, while KDE lines are split
 * into fields whose keys go through QKeySequence. Both paths end in GlobalShortcut::isValid, and
 * an entry that fails on the way is dropped, not reported. readAll joins the two tables without
 * removing duplicates.
 */
#include "Platform/GlobalShortcuts/DesktopShortcutTables.h"

#include "Platform/RegularFile.h"

#include <QHash>
#include <QKeySequence>
#include <QStandardPaths>

namespace vantle::DesktopShortcutTables {

namespace {

// X keysym names that differ from Qt's key names.
int keyOfKeysymName(QStringView name)
{
    // Looked up with the exact case, and only after the single characters and function keys below.
    // Two names may share a key, as "Prior" and "Page_Up" do.
    static const QHash<QString, int> names {
        { QStringLiteral("space"), Qt::Key_Space },
        { QStringLiteral("Return"), Qt::Key_Return },
        { QStringLiteral("KP_Enter"), Qt::Key_Enter },
        { QStringLiteral("Escape"), Qt::Key_Escape },
        { QStringLiteral("Tab"), Qt::Key_Tab },
        { QStringLiteral("ISO_Left_Tab"), Qt::Key_Tab },
        { QStringLiteral("BackSpace"), Qt::Key_Backspace },
        { QStringLiteral("Delete"), Qt::Key_Delete },
        { QStringLiteral("Insert"), Qt::Key_Insert },
        { QStringLiteral("Home"), Qt::Key_Home },
        { QStringLiteral("End"), Qt::Key_End },
        { QStringLiteral("Page_Up"), Qt::Key_PageUp },
        { QStringLiteral("Prior"), Qt::Key_PageUp },
        { QStringLiteral("Page_Down"), Qt::Key_PageDown },
        { QStringLiteral("Next"), Qt::Key_PageDown },
        { QStringLiteral("Left"), Qt::Key_Left },
        { QStringLiteral("Right"), Qt::Key_Right },
        { QStringLiteral("Up"), Qt::Key_Up },
        { QStringLiteral("Down"), Qt::Key_Down },
        { QStringLiteral("Print"), Qt::Key_Print },
        { QStringLiteral("Pause"), Qt::Key_Pause },
        { QStringLiteral("comma"), Qt::Key_Comma },
        { QStringLiteral("period"), Qt::Key_Period },
        { QStringLiteral("slash"), Qt::Key_Slash },
        { QStringLiteral("backslash"), Qt::Key_Backslash },
        { QStringLiteral("minus"), Qt::Key_Minus },
        { QStringLiteral("equal"), Qt::Key_Equal },
        { QStringLiteral("plus"), Qt::Key_Plus },
        { QStringLiteral("grave"), Qt::Key_QuoteLeft },
        { QStringLiteral("Above_Tab"), Qt::Key_QuoteLeft },
        { QStringLiteral("semicolon"), Qt::Key_Semicolon },
        { QStringLiteral("apostrophe"), Qt::Key_Apostrophe },
        { QStringLiteral("bracketleft"), Qt::Key_BracketLeft },
        { QStringLiteral("bracketright"), Qt::Key_BracketRight },
    };
    // Letters of either case give the same key, so "t" and "T" both become Key_T; Shift has to
    // come from a modifier.
    if (name.size() == 1) {
        const char16_t c = name.front().unicode();
        if (c >= u'a' && c <= u'z')
            return Qt::Key_A + (c - u'a');
        // Qt's key values for printable ASCII are the character codes, so "1" becomes 0x31 as it
        // is. Space, control characters and non-ASCII ones give 0, which callers read as no key.
        if (c > 0x20 && c < 0x7f)
            return c >= u'A' && c <= u'Z' ? Qt::Key_A + (c - u'A') : int(c);
        return 0;
    }
    // "F5" gives Key_F1 + 5 - 1 = Key_F5. "F36" falls through to the table, which lacks it, and
    // ends as 0; a lone "F" was already handled above as a letter.
    if (name.size() >= 2 && name.front() == u'F') {
        bool ok = false;
        const int number = name.mid(1).toInt(&ok);
        if (ok && number >= 1 && number <= 35)
            return Qt::Key_F1 + number - 1;
    }
    return names.value(name.toString(), 0);
}

// Compares without regard to case. An unknown name gives nothing instead of no modifier:
// parseGnomeAccelerator then refuses the whole accelerator, as ignoring the name would report a
// different shortcut.
std::optional<Qt::KeyboardModifiers> modifierOfGnomeName(QStringView name)
{
    const QString lower = name.toString().toLower();
    if (lower == QLatin1String("primary") || lower == QLatin1String("control") || lower == QLatin1String("ctrl")
        || lower == QLatin1String("ctl"))
        return Qt::ControlModifier;
    if (lower == QLatin1String("alt") || lower == QLatin1String("mod1"))
        return Qt::AltModifier;
    if (lower == QLatin1String("shift") || lower == QLatin1String("shft"))
        return Qt::ShiftModifier;
    // These four names share Qt's one Meta modifier, so "<Super>a" and "<Hyper>a" come out equal.
    if (lower == QLatin1String("super") || lower == QLatin1String("meta") || lower == QLatin1String("mod4")
        || lower == QLatin1String("hyper"))
        return Qt::MetaModifier;
    return std::nullopt;
}

std::optional<GlobalShortcut> fromKeySequence(const QString& text)
{
    const QKeySequence sequence = QKeySequence::fromString(text.trimmed(), QKeySequence::PortableText);
    // Empty text gives no chord and "Ctrl+K, Ctrl+C" gives two; a GlobalShortcut holds exactly
    // one.
    if (sequence.count() != 1)
        return std::nullopt;
    GlobalShortcut shortcut;
    shortcut.key = sequence[0].key();
    // Other bits, such as the keypad modifier, are masked off here because isValid would refuse
    // the shortcut for them.
    shortcut.modifiers = sequence[0].keyboardModifiers() & GlobalShortcut::kAllowedModifiers;
    if (!shortcut.isValid())
        return std::nullopt;
    return shortcut;
}

// KConfig's escapes of one value: "\," a comma, "\t" a tab, "\\" a backslash.
QStringList splitKdeFields(QStringView value)
{
    // Starting with one empty field keeps last() valid throughout; an empty value therefore gives
    // one field, not none.
    QStringList fields(1);
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // A backslash at the very end has nothing to escape and is kept as a plain character by
        // the last branch.
        if (c == u'\\' && i + 1 < value.size()) {
            // Consuming the next character here keeps an escaped comma from splitting:
            // "Meta+\,,none,x" gives the fields "Meta+,", "none" and "x".
            const QChar next = value[++i];
            if (next == u't')
                fields.last() += u'\t';
            else if (next == u's')
                fields.last() += u' ';
            else if (next == u'n')
                fields.last() += u'\n';
            else
                fields.last() += next;
        } else if (c == u',') {
            fields.append(QString());
        } else {
            fields.last() += c;
        }
    }
    return fields;
}

} // namespace

std::optional<GlobalShortcut> parseGnomeAccelerator(QStringView accelerator)
{
    Qt::KeyboardModifiers modifiers;
    QStringView rest = accelerator.trimmed();
    while (rest.startsWith(u'<')) {
        const qsizetype close = rest.indexOf(u'>');
        if (close < 0)
            return std::nullopt;
        // For "<Primary><Alt>t" the first pass finds ">" at 8, takes the 7 characters "Primary"
        // and leaves "<Alt>t"; the second leaves "t" for the key.
        const std::optional<Qt::KeyboardModifiers> modifier = modifierOfGnomeName(rest.mid(1, close - 1));
        if (!modifier)
            return std::nullopt;
        modifiers |= *modifier;
        rest = rest.mid(close + 1);
    }
    if (rest.isEmpty() || rest == u"disabled")
        return std::nullopt;
    GlobalShortcut shortcut;
    shortcut.key = keyOfKeysymName(rest);
    shortcut.modifiers = modifiers;
    if (shortcut.key == 0 || !shortcut.isValid())
        return std::nullopt;
    return shortcut;
}

QList<GlobalShortcut> parseKdeGlobalShortcuts(const QByteArray& file)
{
    QList<GlobalShortcut> shortcuts;
    const QString text = QString::fromUtf8(file);
    // The line views point into `text`, which must stay alive and unchanged during the loop.
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        // Group headers are skipped, not tracked, so the entries of all groups land in one list.
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u'['))
            continue;
        const qsizetype equals = line.indexOf(u'=');
        // No "=" at all gives -1 and an empty name gives 0; neither is an entry.
        if (equals <= 0)
            continue;
        const QStringView name = line.left(equals).trimmed();
        if (name.startsWith(u"_k_friendly_name"))
            continue;
        const QStringList fields = splitKdeFields(line.mid(equals + 1));
        // "active,default,description": the active keys count, the rest is not in use.
        if (fields.size() < 2)
            continue;
        // splitKdeFields has already turned "\t" into a real tab, so the split below separates the
        // keys: "Meta+A\tMeta+B,none,x" yields two shortcuts. A key that does not parse is left
        // out without losing its neighbours.
        const QString active = fields.first().trimmed();
        if (active.isEmpty() || active.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
            continue;
        for (const QString& key : active.split(u'\t', Qt::SkipEmptyParts)) {
            if (const std::optional<GlobalShortcut> shortcut = fromKeySequence(key))
                shortcuts.append(*shortcut);
        }
    }
    return shortcuts;
}

QList<GlobalShortcut> readKdeShortcuts()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty())
        return {};
    // More than a real table ever holds: a runaway file is not read.
    constexpr qint64 kLimit = 4 * 1024 * 1024;
    const RegularFileRead read = readRegularFile(folder + QStringLiteral("/kglobalshortcutsrc"), kLimit);
    // A file that is absent, too large or unreadable looks the same to the caller as an empty
    // table.
    return read.ok() ? parseKdeGlobalShortcuts(read.bytes) : QList<GlobalShortcut> {};
}

QList<GlobalShortcut> readAll()
{
    QList<GlobalShortcut> all = readGnomeShortcuts();
    all += readKdeShortcuts();
    return all;
}

} // namespace vantle::DesktopShortcutTables
