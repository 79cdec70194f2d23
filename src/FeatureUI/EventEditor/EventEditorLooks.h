#pragma once

#include "FeatureUI/EditorKit/EditorLooks.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// One table of the event editor components' looks: every control's fill,
// border, text colour and shadow per state and appearance, so the views
// only draw what it says.
class EventEditorLooks : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum class Part {
        FieldChrome, // a field's rounded box; Focused shows the accent border
        DurationPill,
        OptionsFieldLabel,
        Checkbox, // Selected: checked
        RadioMark, // Selected
        Stepper,
        StepButton, // Disabled: the tertiary symbol
        AlertRow, // Hovered
        AmountField,
        ShowAs, // tint: the hue; Selected, Hovered
        EditorCard,
        HeaderTile, // tint
        TimelineBlock, // tint; Hovered, Selected (dragging)
        PageButton,
        GridQuarterLine, // foreground
        GridHourLine, // foreground
        GridGradient, // fill: the top of the grid's gradient
    };
    Q_ENUM(Part)

    enum State { None = 0, Selected = 1, Hovered = 2, Focused = 4, Disabled = 8 };
    Q_ENUM(State)

    // The theme colours the table reads.
    struct Colors {
        bool dark = false;
        double borderWidth = 1;
        QColor accent, accentText, background, surfaceMuted, surfaceElevated, cardBorder, separator, textPrimary, textSecondary,
            textTertiary;
    };

    explicit EventEditorLooks(QObject* parent = nullptr);

    // `tint` invalid means none; `state` is a set of State flags.
    [[nodiscard]] static EditorLook of(Part part, int state, const QColor& tint, const Colors& colors);

    // For views (a transparent tint is none): the theme's colour group and appearance are arguments, so a
    // binding that calls this is re-evaluated when the theme changes.
    Q_INVOKABLE vantle::EditorLook look(
        vantle::EventEditorLooks::Part part, int state, const QColor& tint, QObject* colors, bool dark, double borderWidth) const;
};

} // namespace vantle
