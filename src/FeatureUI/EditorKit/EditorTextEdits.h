#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// The rules of the editor kit's texts: how a one-paragraph field shows a
// text, what a change of a field's text is, and where an Emoji & Symbols
// pick goes.
class EditorTextEdits : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // What a new text in a field bound to its host's text is.
    enum Change {
        // The host's own text (an item opened, a suggestion applied): typing
        // goes on at its end.
        HostText,
        // The host's text as the field shows it (its line breaks made
        // spaces). It comes inside the host's write, which telling the host
        // at once would feed back into: the field tells it a turn later.
        HostTextShown,
        // The user's own: the host is told at once.
        Typed,
    };
    Q_ENUM(Change)

    explicit EditorTextEdits(QObject* parent = nullptr);

    // A text as a field shows it: in one paragraph each line break (CRLF,
    // CR, LF, line or paragraph separator) is one space.
    Q_INVOKABLE [[nodiscard]] static QString shown(const QString& text, bool singleParagraph);
    Q_INVOKABLE [[nodiscard]] static vantle::EditorTextEdits::Change change(
        const QString& field, const QString& host, bool singleParagraph);
    // A pick of `length` units into the input the palette opened on, with
    // the selection [insertAt, replaceEnd) it had then (or its caret): the
    // range it replaces, { from, to }, and the caret after it, where the next
    // pick goes in with nothing to replace.
    Q_INVOKABLE [[nodiscard]] static QVariantMap pick(int insertAt, int replaceEnd, int length);
};

} // namespace vantle
