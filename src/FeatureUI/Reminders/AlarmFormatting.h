#pragma once

#include "CoreModels/Alarm.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace vantle {

class CalendarHelper;

// The standard alert offsets the reminder views offer and the wording of any
// alert. Pure: the presets are one constant, the label is computed afresh.
class AlarmFormatting
{
public:
    AlarmFormatting() = delete;

    struct Preset {
        QString title; // "5 minutes before": menus, and the label of a known offset
        QString shortTitle; // "5 min": the editor's pills
        double seconds; // from the due moment, negative before it; unique, a preset's key
    };

    // The five presets, in the order every view shows them.
    [[nodiscard]] static const std::array<Preset, 5>& presets();

    // A preset's title for an offset equal to its seconds (0 and -0 alike);
    // else whole minutes toward zero, "… min before" or "… min after". An
    // absolute alert is its own date and time (abbreviated date, short
    // time) in `calendar`. A non-finite offset reads "Custom alert"; a minute
    // count past what 64 bits hold saturates, never reaching an overflowing
    // conversion.
    [[nodiscard]] static QString label(const Alarm& alarm, const CalendarHelper& calendar);
    // The same in the user's current calendar.
    [[nodiscard]] static QString label(const Alarm& alarm);
};

// `AlarmFormatting` for QML: each preset a map of title, shortTitle and
// seconds; labels in the user's current calendar.
class AlarmFormattingQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AlarmFormatting)
    QML_SINGLETON
    Q_PROPERTY(QVariantList presets READ presets CONSTANT)

public:
    explicit AlarmFormattingQml(QObject* parent = nullptr);

    [[nodiscard]] static QVariantList presets();
    Q_INVOKABLE static QString relativeLabel(double seconds);
    Q_INVOKABLE static QString absoluteLabel(const QDateTime& date);
};

} // namespace vantle
