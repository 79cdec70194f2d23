#pragma once

#include "CoreModels/NoteComplexity.h"
#include "CoreModels/VantleError.h"

#include <QSet>

namespace vantle {

// Refusal to write a note body as HTML: the features that stand in the way.
// The notes provider turns it into an error of its own for the user.
class NoteHTMLError : public VantleError
{
public:
    explicit NoteHTMLError(QSet<NoteComplexity::Reason> reasons)
        : m_reasons(std::move(reasons))
    { }

    [[nodiscard]] const QSet<NoteComplexity::Reason>& reasons() const { return m_reasons; }

    // Names the features, for logs (the error carries no sentence of its own).
    [[nodiscard]] QString errorDescription() const override;

    friend bool operator==(const NoteHTMLError& a, const NoteHTMLError& b) { return a.m_reasons == b.m_reasons; }

private:
    QSet<NoteComplexity::Reason> m_reasons;
};

} // namespace vantle
