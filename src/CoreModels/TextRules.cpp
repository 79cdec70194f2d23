/*
 * Trims, lower-cases, normalises and cuts text by rules that do not depend on the user's locale.
 * Lower-casing goes through ICU with the root locale, and containsIgnoringCase builds on it and on
 * nfc. Two line rules live side by side: firstNonEmptyLine cuts at every isLineBreak character,
 * splitLines at line feeds alone.
 */
#include "CoreModels/TextRules.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace vantle::TextRules {

QString trimmed(const QString& text)
{
    // QChar::isSpace is the same set as white space and newlines: tab to CR,
    // space, NEL, no-break space and the Unicode separator categories.
    return text.trimmed();
}

QString lowercased(const QString& text)
{
    // This constructor aliases the text's buffer read-only; toLower moves the result to storage of
    // its own, so `text` stays unchanged. The result can be longer than the input, hence
    // unicode.length() below: "İ" is one unit and becomes two.
    icu::UnicodeString unicode(false, reinterpret_cast<const UChar*>(text.utf16()), static_cast<int32_t>(text.size()));
    unicode.toLower(icu::Locale::getRoot());
    return QString(reinterpret_cast<const QChar*>(unicode.getBuffer()), unicode.length());
}

bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x85:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

std::optional<QString> firstNonEmptyLine(const QString& text)
{
    qsizetype start = 0;
    // Running i up to the size closes a last line that has no break. For "\n\nab" start moves to
    // 1, then 2, and i = 4 returns mid(2, 2), "ab".
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || isLineBreak(text[i])) {
            if (i > start)
                return text.mid(start, i - start);
            start = i + 1;
        }
    }
    return std::nullopt;
}

bool containsIgnoringCase(const QString& text, const QString& part)
{
    return nfc(lowercased(text)).contains(nfc(lowercased(part)));
}

QString nfc(const QString& text)
{
    return text.normalized(QString::NormalizationForm_C);
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "a\r\nb\nc" is cut once, into "a\r\nb" and "c".
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r')) {
            lines.append(text.mid(lineStart, i - lineStart));
            lineStart = i + 1;
        }
    }
    lines.append(text.mid(lineStart));
    return lines;
}

} // namespace vantle::TextRules
