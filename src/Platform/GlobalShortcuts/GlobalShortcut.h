#pragma once

#include <QString>
#include <Qt>

#include <optional>

namespace vantle {

// A recorded global shortcut: a Qt key and its modifiers (Shift, Control,
// Alt, Meta). Stored as a string holding {"key":…,"modifiers":…} in Qt's
// values.
struct GlobalShortcut {
    int key = 0;
    Qt::KeyboardModifiers modifiers;

    static constexpr Qt::KeyboardModifiers kAllowedModifiers = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

    // A real key (not a lone modifier) with only the modifiers above.
    [[nodiscard]] bool isValid() const;
    [[nodiscard]] QString toStoredText() const;
    // Nothing for text that is not such an object or holds no valid shortcut.
    [[nodiscard]] static std::optional<GlobalShortcut> fromStoredText(const QString& text);

    // What people read: the modifiers in the order Ctrl, Alt, Shift, Super,
    // then the key ("Ctrl+Alt+K", "F5").
    [[nodiscard]] QString displayText() const;
    // The held modifiers alone in that order, each followed by "+" ("Ctrl+Shift+").
    [[nodiscard]] static QString modifierText(Qt::KeyboardModifiers modifiers);
    // The key alone ("K", "F5", "Space").
    [[nodiscard]] static QString keyText(int key);

    bool operator==(const GlobalShortcut&) const = default;
};

} // namespace vantle
