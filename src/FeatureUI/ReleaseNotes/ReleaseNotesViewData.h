#pragma once

#include "FeatureUI/ReleaseNotes/ReleaseNotesDocument.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace vantle {

// Releases as the views read them: plain maps with the texts already made.
namespace ReleaseNotesViewData {

// {id, type, text, title, symbol, hue}
[[nodiscard]] QVariantMap change(const ReleaseChange& change);
[[nodiscard]] QVariantList changes(const QList<ReleaseChange>& changes);
// {version, date, displayDate, headline, changes}
[[nodiscard]] QVariantMap release(const Release& release);
[[nodiscard]] QVariantList releases(const QList<Release>& releases);
// The groups of a list of changes in type order: {type, title, symbol, hue,
// lines: [{number, text, key}]}; numbering restarts at 1 in each group and
// `key` tells twins apart by their position.
[[nodiscard]] QVariantList groups(const QList<ReleaseChange>& changes);
// The same over change maps as change() makes them (unknown types dropped).
[[nodiscard]] QVariantList groups(const QVariantList& changes);

} // namespace ReleaseNotesViewData

// The grouping for QML: ReleaseChangesView groups the changes it is given.
class ReleaseNotesFormat : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ReleaseNotesFormat(QObject* parent = nullptr)
        : QObject(parent)
    { }

    Q_INVOKABLE QVariantList groups(const QVariantList& changes) const { return ReleaseNotesViewData::groups(changes); }
};

} // namespace vantle
