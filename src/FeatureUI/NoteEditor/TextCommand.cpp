/*
 * Turns key presses into text commands and sorts commands into groups. textCommand() first tests
 * the keys it decides itself, then asks Qt's standard key bindings, and the first match wins. The
 * group tests read the enumerator's name through the meta-object, so the spelling of the names in
 * TextCommand is part of the logic: a renamed or new enumerator changes its groups.
 */
#include "FeatureUI/NoteEditor/TextCommand.h"

#include <QKeyEvent>
#include <QMetaEnum>

namespace vantle {

std::optional<TextCommand> textCommand(const QKeyEvent& event)
{
    // The keypad and layout-group flags are dropped so the exact comparisons below still hold, for
    // example for Enter on the keypad. Shift, Ctrl, Alt and Meta stay.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    const int key = event.key();
    // Shift+Return gives a newline as well; with Ctrl or Alt the press falls through to the tests
    // below.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !(modifiers & (Qt::ControlModifier | Qt::AltModifier)))
        return TextCommand::insertNewline;
    // Ctrl+Tab and Ctrl+Shift+Tab are no text commands: they leave the text.
    if ((key == Qt::Key_Backtab && !(modifiers & Qt::ControlModifier)) || (key == Qt::Key_Tab && modifiers == Qt::ShiftModifier))
        return TextCommand::insertBacktab;
    if (key == Qt::Key_Tab && modifiers == Qt::NoModifier)
        return TextCommand::insertTab;
    if (key == Qt::Key_Escape && modifiers == Qt::NoModifier)
        return TextCommand::cancelOperation;
    // Shift+Backspace deletes like Backspace. Ctrl+Backspace is not taken here, so a platform
    // binding for deleting a word can still match in the table.
    if (key == Qt::Key_Backspace && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier))
        return TextCommand::deleteBackward;

    // Ctrl-letter commands compare the key itself, so Caps Lock or Alt with
    // Ctrl reach the text instead.
    if (modifiers == Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_B:
            return TextCommand::toggleBold;
        case Qt::Key_I:
            return TextCommand::toggleItalic;
        case Qt::Key_U:
            return TextCommand::toggleUnderline;
        case Qt::Key_Z:
            return TextCommand::undo;
        default:
            break;
        }
    }
    if (modifiers == (Qt::ControlModifier | Qt::ShiftModifier) && key == Qt::Key_Z)
        return TextCommand::redo;

    struct Mapping {
        QKeySequence::StandardKey key;
        TextCommand command;
    };
    // Standard keys follow the platform's own bindings and may stand for several key combinations.
    // The table is searched from the top, so when two entries match the same press the earlier one
    // decides.
    static constexpr Mapping mappings[] = {
        { QKeySequence::Copy, TextCommand::copy },
        { QKeySequence::Cut, TextCommand::cut },
        { QKeySequence::Paste, TextCommand::paste },
        { QKeySequence::SelectAll, TextCommand::selectAll },
        { QKeySequence::Delete, TextCommand::deleteForward },
        { QKeySequence::DeleteStartOfWord, TextCommand::deleteWordBackward },
        { QKeySequence::DeleteEndOfWord, TextCommand::deleteWordForward },
        { QKeySequence::MoveToPreviousChar, TextCommand::moveLeft },
        { QKeySequence::MoveToNextChar, TextCommand::moveRight },
        { QKeySequence::MoveToPreviousLine, TextCommand::moveUp },
        { QKeySequence::MoveToNextLine, TextCommand::moveDown },
        { QKeySequence::MoveToPreviousWord, TextCommand::moveWordLeft },
        { QKeySequence::MoveToNextWord, TextCommand::moveWordRight },
        { QKeySequence::MoveToStartOfLine, TextCommand::moveToBeginningOfLine },
        { QKeySequence::MoveToEndOfLine, TextCommand::moveToEndOfLine },
        { QKeySequence::MoveToStartOfDocument, TextCommand::moveToBeginningOfDocument },
        { QKeySequence::MoveToEndOfDocument, TextCommand::moveToEndOfDocument },
        { QKeySequence::SelectPreviousChar, TextCommand::moveLeftAndModifySelection },
        { QKeySequence::SelectNextChar, TextCommand::moveRightAndModifySelection },
        { QKeySequence::SelectPreviousLine, TextCommand::moveUpAndModifySelection },
        { QKeySequence::SelectNextLine, TextCommand::moveDownAndModifySelection },
        { QKeySequence::SelectPreviousWord, TextCommand::moveWordLeftAndModifySelection },
        { QKeySequence::SelectNextWord, TextCommand::moveWordRightAndModifySelection },
        { QKeySequence::SelectStartOfLine, TextCommand::moveToBeginningOfLineAndModifySelection },
        { QKeySequence::SelectEndOfLine, TextCommand::moveToEndOfLineAndModifySelection },
        { QKeySequence::SelectStartOfDocument, TextCommand::moveToBeginningOfDocumentAndModifySelection },
        { QKeySequence::SelectEndOfDocument, TextCommand::moveToEndOfDocumentAndModifySelection },
    };
    for (const Mapping& mapping : mappings)
        if (event.matches(mapping.key))
            return mapping.command;
    // Ordinary typing ends here: no command, and the caller is left to treat the key as text.
    return std::nullopt;
}

QString commandName(TextCommand command)
{
    // valueToKey() gives null for a value outside the enum, which becomes an empty string, so the
    // group tests below answer false for it.
    return QString::fromLatin1(QMetaEnum::fromType<TextCommand>().valueToKey(int(command)));
}

bool isDeleteCommand(TextCommand command)
{
    return commandName(command).startsWith(QLatin1String("delete"));
}

bool isModifySelectionCommand(TextCommand command)
{
    return commandName(command).endsWith(QLatin1String("AndModifySelection"));
}

// True for the selecting variants too: moveLeftAndModifySelection starts with "move" and also
// passes isModifySelectionCommand().
bool isMoveCommand(TextCommand command)
{
    return commandName(command).startsWith(QLatin1String("move"));
}

// Only the name is searched, with case: moveToBeginningOfLine answers true, moveToEndOfLine false.
// deleteWordBackward answers true as well, so a caller that wants moves alone has to ask
// isMoveCommand() too.
bool isBackwardMove(TextCommand command)
{
    const QString name = commandName(command);
    return name.contains(QLatin1String("Left")) || name.contains(QLatin1String("Up")) || name.contains(QLatin1String("Backward"))
        || name.contains(QLatin1String("Beginning"));
}

} // namespace vantle

#include "moc_TextCommand.cpp"
