#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// What the badge strip at the end of a reminder row shows, as texts: the tag
// chips ("#work"), at most `maxTags` of them, then "+n" for the tags left
// out; none at all when `maxTags` is below 1.
class ReminderBadgeRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ReminderBadgeRules(QObject* parent = nullptr);

    Q_INVOKABLE static QStringList tagChips(const QStringList& tags, int maxTags);
    // "+n", or empty when every tag has its chip (or no chip shows).
    Q_INVOKABLE static QString overflowChip(const QStringList& tags, int maxTags);
};

} // namespace vantle
