#pragma once

#include <QByteArray>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

namespace vantle::test {

// The unfolded content lines of an iCalendar file, in order.
inline QStringList icsLines(const QByteArray& bytes)
{
    QStringList lines;
    for (QString line : QString::fromUtf8(bytes).split(QStringLiteral("\n"))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (!lines.isEmpty() && (line.startsWith(QLatin1Char(' ')) || line.startsWith(QLatin1Char('\t'))))
            lines.last() += line.mid(1);
        else if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

inline QString icsName(const QString& line)
{
    static const QRegularExpression separator(QStringLiteral("[;:]"));
    return line.section(separator, 0, 0).toUpper();
}

// The lines of `before` that `after` no longer holds, counting repeats.
inline QStringList icsLinesGone(const QByteArray& before, const QByteArray& after)
{
    QStringList remaining = icsLines(after);
    QStringList gone;
    for (const QString& line : icsLines(before)) {
        if (!remaining.removeOne(line))
            gone << line;
    }
    return gone;
}

// The names of the properties whose lines differ between two versions of a file.
inline QSet<QString> icsChangedNames(const QByteArray& before, const QByteArray& after)
{
    QMap<QString, int> count;
    for (const QString& line : icsLines(before))
        --count[line];
    for (const QString& line : icsLines(after))
        ++count[line];
    QSet<QString> names;
    for (auto it = count.cbegin(); it != count.cend(); ++it) {
        if (it.value() != 0)
            names.insert(icsName(it.key()));
    }
    return names;
}

// The components of a file, by their BEGIN lines, in order.
inline QStringList icsComponentOrder(const QByteArray& text)
{
    QStringList result;
    for (const QString& line : icsLines(text)) {
        if (icsName(line) == QLatin1String("BEGIN"))
            result << line;
    }
    return result;
}

inline QStringList icsLinesNamed(const QByteArray& bytes, const QString& name)
{
    QStringList result;
    for (const QString& line : icsLines(bytes)) {
        if (icsName(line) == name)
            result << line;
    }
    return result;
}

} // namespace vantle::test
