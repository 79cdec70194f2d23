#pragma once

#include "CoreModels/EventDraft.h"

#include <QList>
#include <QString>

#include <optional>

namespace vantle {

// Whether a draft may be saved and, if not, what is wrong with it. A pure
// function of the draft: no clock, calendar or zone. Only the title, the end
// and a recurrence ending by date are checked; a draft without a calendar is
// valid (the store's default takes it on create).
namespace EventDraftValidation {

struct Problem {
    enum class Field { title, end, recurrenceEnd };

    Field field;
    QString message;

    // The identity within one result: each field occurs at most once.
    [[nodiscard]] Field id() const { return field; }

    friend bool operator==(const Problem&, const Problem&) = default;
};

// "title", "end", "recurrenceEnd".
[[nodiscard]] QString rawValue(Problem::Field field);
[[nodiscard]] std::optional<Problem::Field> fieldFromRawValue(const QString& raw);

// Every broken rule, in the order title, end, recurrence end.
[[nodiscard]] QList<Problem> problems(const EventDraft& draft);
[[nodiscard]] bool isValid(const EventDraft& draft);
// The message of the field's problem, else an empty text.
[[nodiscard]] QString message(const EventDraft& draft, Problem::Field field);

} // namespace EventDraftValidation

[[nodiscard]] size_t qHash(const EventDraftValidation::Problem& value, size_t seed = 0);

} // namespace vantle
