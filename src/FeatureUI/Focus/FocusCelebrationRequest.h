#pragma once

#include "FeatureUI/Focus/FocusCelebrationStyle.h"

#include <QList>
#include <QString>
#include <QUuid>

namespace vantle {

// What a celebration celebrates: a focus run, or the end of a break a card
// button started. Both carry the run's length in minutes.
struct FocusCelebrationKind {
    enum Case { focus, breakOver };
    Case kind = focus;
    int minutes = 0;

    [[nodiscard]] static FocusCelebrationKind focusRun(int minutes) { return { focus, minutes }; }
    [[nodiscard]] static FocusCelebrationKind breakEnded(int minutes) { return { breakOver, minutes }; }
    friend bool operator==(const FocusCelebrationKind&, const FocusCelebrationKind&) = default;
};

// The card's buttons, in display order.
enum class FocusCelebrationAction { takeBreak, again, done };

// One celebration to show. Equal when every field is; identified by `id`.
struct FocusCelebrationRequest {
    struct Label {
        QString title;
        QString symbol;
        friend bool operator==(const Label&, const Label&) = default;
    };

    QUuid id;
    FocusCelebrationStyle style;
    FocusCelebrationKind kind;
    bool isPreview = false;

    [[nodiscard]] QString title() const;
    [[nodiscard]] QString subtitle() const;
    // The buttons in display order; the first is the primary one.
    [[nodiscard]] QList<FocusCelebrationAction> actions() const;
    [[nodiscard]] Label label(FocusCelebrationAction action) const;

    friend bool operator==(const FocusCelebrationRequest& a, const FocusCelebrationRequest& b)
    {
        return a.id == b.id && a.style == b.style && a.kind == b.kind && a.isPreview == b.isPreview;
    }
};

} // namespace vantle
