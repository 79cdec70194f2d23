#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vantle {

class ThemeColorsGroup;

// The fill, border and text colours of one editor control in one state.
struct EditorLook {
    Q_GADGET
    QML_VALUE_TYPE(editorLook)
    Q_PROPERTY(QColor fill MEMBER fill FINAL)
    Q_PROPERTY(QColor border MEMBER border FINAL)
    Q_PROPERTY(double borderWidth MEMBER borderWidth FINAL)
    Q_PROPERTY(QColor foreground MEMBER foreground FINAL)
    Q_PROPERTY(QColor shadow MEMBER shadow FINAL)

public:
    QColor fill;
    QColor border;
    double borderWidth = 0;
    QColor foreground;
    QColor shadow { Qt::transparent };
    friend bool operator==(const EditorLook&, const EditorLook&) = default;
};

// One table of the editor kit's looks: every control's fill, border and
// text colour per state and appearance, so the views only draw what it says.
class EditorLooks : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum class Part {
        Pill,
        Chip,
        CircleButton,
        CancelButton,
        SaveButton,
        NoteCard,
        FieldBackground,
        TitleField,
        TimeBox,
        SegmentToggle,
        DayStrip,
        StripChevron,
    };
    Q_ENUM(Part)

    enum State { None = 0, Selected = 1, Hovered = 2, Focused = 4, Disabled = 8 };
    Q_ENUM(State)

    // The theme colours the table reads.
    struct Colors {
        bool dark = false;
        double borderWidth = 1;
        QColor accent, accentText, surfaceMuted, surfaceElevated, cardBorder, textPrimary, textTertiary;
    };

    explicit EditorLooks(QObject* parent = nullptr);

    // `tint` invalid means none; `state` is a set of State flags.
    [[nodiscard]] static EditorLook of(Part part, int state, const QColor& tint, const Colors& colors);

    // For views (a transparent tint is none): the theme's colour group and appearance are arguments, so a
    // binding that calls this is re-evaluated when the theme changes.
    Q_INVOKABLE vantle::EditorLook look(
        vantle::EditorLooks::Part part, int state, const QColor& tint, QObject* colors, bool dark, double borderWidth) const;
};

} // namespace vantle
