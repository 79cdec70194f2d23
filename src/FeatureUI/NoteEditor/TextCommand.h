#pragma once

#include <QObject>

#include <optional>

class QKeyEvent;

namespace vantle {

// The editing and movement commands a paragraph text view recognises, named
// after the selectors they stand for; made from key events.
class TextCommandNames
{
    Q_GADGET

public:
    enum class TextCommand {
        insertNewline,
        insertTab,
        insertBacktab,
        cancelOperation,
        deleteBackward,
        deleteForward,
        deleteWordBackward,
        deleteWordForward,
        moveLeft,
        moveRight,
        moveUp,
        moveDown,
        moveWordLeft,
        moveWordRight,
        moveToBeginningOfLine,
        moveToEndOfLine,
        moveToBeginningOfDocument,
        moveToEndOfDocument,
        moveLeftAndModifySelection,
        moveRightAndModifySelection,
        moveUpAndModifySelection,
        moveDownAndModifySelection,
        moveWordLeftAndModifySelection,
        moveWordRightAndModifySelection,
        moveToBeginningOfLineAndModifySelection,
        moveToEndOfLineAndModifySelection,
        moveToBeginningOfDocumentAndModifySelection,
        moveToEndOfDocumentAndModifySelection,
        copy,
        cut,
        paste,
        selectAll,
        undo,
        redo,
        toggleBold,
        toggleItalic,
        toggleUnderline,
    };
    Q_ENUM(TextCommand)
};

using TextCommand = TextCommandNames::TextCommand;

// The command a key press stands for (Ctrl is the command key), or nothing.
[[nodiscard]] std::optional<TextCommand> textCommand(const QKeyEvent& event);
// The command's selector-style name ("moveLeftAndModifySelection").
[[nodiscard]] QString commandName(TextCommand command);

[[nodiscard]] bool isDeleteCommand(TextCommand command);
[[nodiscard]] bool isModifySelectionCommand(TextCommand command);
[[nodiscard]] bool isMoveCommand(TextCommand command);
// A move towards the start (its name holds Left, Up, Backward or Beginning).
[[nodiscard]] bool isBackwardMove(TextCommand command);

} // namespace vantle
