#pragma once

#include "CoreModels/NoteDocument.h"
#include "CoreModels/VantleError.h"

#include <QString>

namespace vantle {

// Reads the simple note HTML this application writes for scripting (blocks
// of div, h1-h3, tt, ul/ol with li; inline b, i, u, strike and a href) back
// into a note document, with an XML reader over the fragment. Elements it
// does not know are read for their text; markup that is not well formed is
// refused rather than guessed at.
class NoteHTMLReader
{
public:
    class Failure : public VantleError
    {
    public:
        explicit Failure(QString message)
            : m_message(std::move(message))
        { }
        [[nodiscard]] QString errorDescription() const override { return m_message; }

    private:
        QString m_message;
    };

    // Throws Failure.
    [[nodiscard]] static NoteDocument read(const QString& html);
};

} // namespace vantle
