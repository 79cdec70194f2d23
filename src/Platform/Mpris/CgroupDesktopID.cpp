/*
 * Derives a desktop id from the systemd unit names in a process's cgroup paths.
 * desktopIDOfProcess() reads the text and desktopIDFromCgroup() splits it into path components,
 * which fromUnit() strips down to a bare id. That id must pass valid() before it is returned, so a
 * unit of the right shape with an unacceptable id counts as no match and the search goes on.
 */
#include "Platform/Mpris/CgroupDesktopID.h"

#include "Platform/DesktopApps/DesktopEntry.h"

#include <QFile>
#include <QList>

namespace vantle {
namespace {

constexpr qint64 kMaxCgroupBytes = 64 * 1024;

// systemd escapes a unit name's bytes as \xNN ("-" inside an id is \x2d).
QString unescapeUnit(const QString& text)
{
    // Bytes are collected first and decoded once at the end, because one non-ASCII character may
    // be spread over several escapes.
    QByteArray out;
    const QByteArray bytes = text.toUtf8();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\\' && i + 3 < bytes.size() && bytes[i + 1] == 'x') {
            bool ok = false;
            const int value = bytes.mid(i + 2, 2).toInt(&ok, 16);
            if (ok) {
                out.append(char(value));
                // Together with the loop's own step this passes all four bytes of the escape:
                // "my\x2dapp" becomes "my-app".
                i += 3;
                continue;
            }
        }
        out.append(bytes[i]);
    }
    return QString::fromUtf8(out);
}

std::optional<QString> valid(const QString& id)
{
    if (!DesktopEntry::isValidID(id))
        return std::nullopt;
    return id;
}

std::optional<QString> fromUnit(QString unit)
{
    if (unit.startsWith(QLatin1String("snap.")) && unit.endsWith(QLatin1String(".scope"))) {
        unit.chop(int(sizeof(".scope") - 1));
        const qsizetype dash = unit.lastIndexOf(QLatin1Char('-'));
        if (dash > 0)
            unit.truncate(dash);
        const QStringList parts = unit.split(QLatin1Char('.'));
        if (parts.size() != 3 || parts[1].isEmpty() || parts[2].isEmpty())
            return std::nullopt;
        return valid(parts[1] + QLatin1Char('_') + parts[2]);
    }
    if (!unit.startsWith(QLatin1String("app-")))
        return std::nullopt;
    // For example "app-gnome-org.example.Editor-1234.scope" loses "app-", then ".scope", then
    // "-1234", then "gnome-", leaving "org.example.Editor".
    QString name = unit.mid(4);
    if (name.endsWith(QLatin1String(".scope"))) {
        name.chop(int(sizeof(".scope") - 1));
        const qsizetype dash = name.lastIndexOf(QLatin1Char('-'));
        if (dash <= 0)
            return std::nullopt;
        name.truncate(dash);
    } else if (name.endsWith(QLatin1String(".service"))) {
        name.chop(int(sizeof(".service") - 1));
        const qsizetype at = name.indexOf(QLatin1Char('@'));
        if (at == 0)
            return std::nullopt;
        // A service without "@" has no instance part and keeps its whole name.
        if (at > 0)
            name.truncate(at);
    } else {
        return std::nullopt;
    }
    // A launcher's name may come first ("gnome-", "flatpak-", "kde-"): ids
    // keep their own dashes escaped, so an unescaped one ends the launcher.
    const qsizetype dash = name.indexOf(QLatin1Char('-'));
    if (dash >= 0)
        name = name.mid(dash + 1);
    if (name.isEmpty())
        return std::nullopt;
    // Unescaping has to come last: a dash restored from \x2d earlier would be taken for a
    // separator above.
    return valid(unescapeUnit(name));
}

} // namespace

std::optional<QString> desktopIDFromCgroup(const QByteArray& text)
{
    // One line per hierarchy, "id:controllers:path"; the unified one ("0::")
    // names the application's unit, older mixed setups carry it on each line.
    const QList<QByteArray> lines = text.split('\n');
    QList<QByteArray> ordered;
    for (const QByteArray& line : lines) {
        if (line.startsWith("0::"))
            ordered.prepend(line);
        else if (!line.isEmpty())
            ordered.append(line);
    }
    for (const QByteArray& line : std::as_const(ordered)) {
        const qsizetype first = line.indexOf(':');
        // Only the first two colons separate fields, so a colon inside the path survives.
        const qsizetype second = first < 0 ? -1 : line.indexOf(':', first + 1);
        if (second < 0)
            continue;
        const QString path = QString::fromUtf8(line.mid(second + 1)).trimmed();
        const QStringList components = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        // Walks from the innermost component outwards, so the unit closest to the process wins
        // over the slices and services that contain it.
        for (auto it = components.crbegin(); it != components.crend(); ++it) {
            if (std::optional<QString> id = fromUnit(*it))
                return id;
        }
    }
    return std::nullopt;
}

std::optional<QString> desktopIDOfProcess(qint64 pid)
{
    // The hub passes 0 when the bus did not tell the pid.
    if (pid <= 0)
        return std::nullopt;
    QFile file(QStringLiteral("/proc/%1/cgroup").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return desktopIDFromCgroup(file.read(kMaxCgroupBytes));
}

} // namespace vantle
