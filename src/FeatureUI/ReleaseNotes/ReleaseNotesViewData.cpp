/*
 * Turns releases and their changes into the maps and lists that QML reads. The builders nest: a
 * release map holds its change maps, and the list forms call the single ones entry by entry.
 * Grouping works on ReleaseChange values; the overload for maps first turns them back into such
 * values and then calls the other.
 */
#include "FeatureUI/ReleaseNotes/ReleaseNotesViewData.h"

namespace vantle::ReleaseNotesViewData {

QVariantMap change(const ReleaseChange& change)
{
    const ReleaseChangeTypeInfo& type = info(change.type);
    return {
        { QStringLiteral("id"), change.id() },
        { QStringLiteral("type"), QString::fromLatin1(type.raw) },
        { QStringLiteral("text"), change.text },
        { QStringLiteral("title"), QString::fromLatin1(type.title) },
        { QStringLiteral("symbol"), QString::fromLatin1(type.symbol) },
        { QStringLiteral("hue"), QString::fromLatin1(type.hue) },
    };
}

// Keeps order and duplicates, so positions in the result match those in the list.
QVariantList changes(const QList<ReleaseChange>& list)
{
    QVariantList result;
    result.reserve(list.size());
    for (const ReleaseChange& entry : list)
        result.append(change(entry));
    return result;
}

QVariantMap release(const Release& release)
{
    return {
        { QStringLiteral("version"), release.version },
        { QStringLiteral("date"), release.date },
        { QStringLiteral("displayDate"), release.displayDate() },
        { QStringLiteral("headline"), release.headline },
        { QStringLiteral("changes"), changes(release.changes) },
    };
}

QVariantList releases(const QList<Release>& list)
{
    QVariantList result;
    result.reserve(list.size());
    for (const Release& entry : list)
        result.append(release(entry));
    return result;
}

QVariantList groups(const QList<ReleaseChange>& list)
{
    QVariantList result;
    for (const ReleaseChangeGroup& group : groupedChanges(list)) {
        const ReleaseChangeTypeInfo& type = info(group.type);
        QVariantList lines;
        // The number shown counts from 1 and the key from 0. Two changes with the same id at the
        // start of a group get the numbers 1 and 2 and keys ending in "#0" and "#1".
        for (qsizetype i = 0; i < group.changes.size(); ++i) {
            const ReleaseChange& entry = group.changes[i];
            lines.append(QVariantMap {
                { QStringLiteral("number"), int(i + 1) },
                { QStringLiteral("text"), entry.text },
                { QStringLiteral("key"), entry.id() + QLatin1Char('#') + QString::number(i) },
            });
        }
        result.append(QVariantMap {
            { QStringLiteral("type"), QString::fromLatin1(type.raw) },
            { QStringLiteral("title"), QString::fromLatin1(type.title) },
            { QStringLiteral("symbol"), QString::fromLatin1(type.symbol) },
            { QStringLiteral("hue"), QString::fromLatin1(type.hue) },
            { QStringLiteral("lines"), lines },
        });
    }
    return result;
}

// Only "type" and "text" are read back from each map. Id, title, symbol and hue are derived again,
// so edits to those in the maps have no effect.
QVariantList groups(const QVariantList& maps)
{
    QList<ReleaseChange> list;
    list.reserve(maps.size());
    for (const QVariant& value : maps) {
        const QVariantMap map = value.toMap();
        // An unknown type is dropped before grouping, so the line numbers have no gaps.
        if (const auto type = releaseChangeTypeFromRaw(map.value(QStringLiteral("type")).toString()))
            list.append({ *type, map.value(QStringLiteral("text")).toString() });
    }
    return groups(list);
}

} // namespace vantle::ReleaseNotesViewData

#include "moc_ReleaseNotesViewData.cpp"
