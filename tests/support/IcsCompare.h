#pragma once

#include "support/IcsLines.h"

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

namespace vantle::test {

// The stamps that say when a file was written, not what it holds.
inline QSet<QString> icsStampNames()
{
    return { QStringLiteral("DTSTAMP"), QStringLiteral("LAST-MODIFIED"), QStringLiteral("SEQUENCE") };
}

// The components of an iCalendar file, each named by its path (kind, UID and
// RECURRENCE-ID; a nested one after its parent, with its place among its
// kind, "VEVENT A1|VALARM#1"), with its property lines in order.
inline QMap<QString, QStringList> icsComponents(const QByteArray& bytes)
{
    struct Open {
        QString kind;
        QStringList lines;
        QMap<QString, int> children;
    };
    QMap<QString, QStringList> result;
    QList<Open> stack;
    const auto nameOf = [](const Open& open) {
        QString uid;
        QString recurrence;
        QString tzid;
        for (const QString& line : open.lines) {
            const QString name = icsName(line);
            const QString value = line.section(QLatin1Char(':'), 1);
            if (name == QLatin1String("UID"))
                uid = value;
            else if (name == QLatin1String("RECURRENCE-ID"))
                recurrence = value;
            else if (name == QLatin1String("TZID"))
                tzid = value;
        }
        QString name = open.kind;
        for (const QString& part : { uid, recurrence, tzid }) {
            if (!part.isEmpty())
                name += QLatin1Char(' ') + part;
        }
        return name;
    };
    for (const QString& line : icsLines(bytes)) {
        if (line.startsWith(QLatin1String("BEGIN:"), Qt::CaseInsensitive)) {
            stack.append({ line.mid(6).toUpper(), {}, {} });
        } else if (line.startsWith(QLatin1String("END:"), Qt::CaseInsensitive) && !stack.isEmpty()) {
            Open done = stack.takeLast();
            QString path;
            if (stack.isEmpty() || stack.size() == 1) {
                // Top-level items (under VCALENDAR) are named by what they hold.
                path = nameOf(done);
            } else {
                const int place = ++stack.last().children[done.kind];
                path = nameOf(stack.last()) + QLatin1Char('|') + done.kind + QLatin1Char('#') + QString::number(place);
            }
            result.insert(path, done.lines);
        } else if (!stack.isEmpty()) {
            stack.last().lines << line;
        }
    }
    return result;
}

// What differs between two versions of an iCalendar file, component by
// component and property by property, ignoring the properties named in
// `ignored`: one line per difference, empty when they hold the same. The
// order of properties inside a component does not count; repeats do.
inline QStringList icsDifferences(const QByteArray& before, const QByteArray& after, const QSet<QString>& ignored = icsStampNames())
{
    const QMap<QString, QStringList> was = icsComponents(before);
    const QMap<QString, QStringList> is = icsComponents(after);
    const auto kept = [&](const QStringList& lines) {
        QStringList result;
        for (const QString& line : lines) {
            if (!ignored.contains(icsName(line)))
                result << line;
        }
        result.sort();
        return result;
    };
    QStringList differences;
    for (auto it = was.cbegin(); it != was.cend(); ++it) {
        if (!is.contains(it.key())) {
            differences << QStringLiteral("gone: ") + it.key();
            continue;
        }
        QStringList remaining = kept(is.value(it.key()));
        for (const QString& line : kept(it.value())) {
            if (!remaining.removeOne(line))
                differences << it.key() + QStringLiteral(" lost ") + line;
        }
        for (const QString& line : remaining)
            differences << it.key() + QStringLiteral(" gained ") + line;
    }
    for (auto it = is.cbegin(); it != is.cend(); ++it) {
        if (!was.contains(it.key()))
            differences << QStringLiteral("new: ") + it.key();
    }
    return differences;
}

} // namespace vantle::test
