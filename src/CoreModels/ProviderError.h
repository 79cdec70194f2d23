#pragma once

#include "CoreModels/VantleError.h"

#include <QString>

#include <cstddef>

namespace vantle {

// The error of every provider operation; it carries the sentence the user sees.
class ProviderError : public VantleError
{
public:
    enum class Kind {
        invalidDraft, // input refused before any store was touched; `message` is the sentence
        underlying, // a lower layer's failure with its own text
        notAuthorized,
        notFound,
        readOnlyCalendar,
        locked,
        notEditable,
        conflict,
        timedOut,
    };

    [[nodiscard]] static ProviderError invalidDraft(QString message) { return { Kind::invalidDraft, std::move(message) }; }
    [[nodiscard]] static ProviderError underlying(QString message) { return { Kind::underlying, std::move(message) }; }
    [[nodiscard]] static ProviderError notAuthorized() { return { Kind::notAuthorized, {} }; }
    [[nodiscard]] static ProviderError notFound() { return { Kind::notFound, {} }; }
    [[nodiscard]] static ProviderError readOnlyCalendar() { return { Kind::readOnlyCalendar, {} }; }
    [[nodiscard]] static ProviderError locked() { return { Kind::locked, {} }; }
    [[nodiscard]] static ProviderError notEditable() { return { Kind::notEditable, {} }; }
    [[nodiscard]] static ProviderError conflict() { return { Kind::conflict, {} }; }
    [[nodiscard]] static ProviderError timedOut() { return { Kind::timedOut, {} }; }

    [[nodiscard]] Kind kind() const { return m_kind; }
    // The carried text of `invalidDraft` and `underlying`; empty for the other cases.
    [[nodiscard]] const QString& message() const { return m_message; }

    // The carried text itself, or the case's fixed sentence.
    [[nodiscard]] QString errorDescription() const override;

    // The same case and, where a text is carried, the same text.
    friend bool operator==(const ProviderError& a, const ProviderError& b) { return a.m_kind == b.m_kind && a.m_message == b.m_message; }

private:
    ProviderError(Kind kind, QString message)
        : m_kind(kind)
        , m_message(std::move(message))
    { }

    Kind m_kind;
    QString m_message;
};

[[nodiscard]] size_t qHash(const ProviderError& value, size_t seed = 0);

} // namespace vantle
