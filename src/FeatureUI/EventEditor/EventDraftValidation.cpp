/*
 * Checks a draft against the rules for saving and reports each broken one with its field and
 * message. The validity test and the per-field message both run the full check again, so they
 * cannot disagree with the list. Nothing is cached, and the draft is left unchanged.
 */
#include "EventDraftValidation.h"

#include <QHashFunctions>

#include <variant>

namespace vantle::EventDraftValidation {

QString rawValue(Problem::Field field)
{
    switch (field) {
    case Problem::Field::title:
        return QStringLiteral("title");
    case Problem::Field::end:
        return QStringLiteral("end");
    case Problem::Field::recurrenceEnd:
        return QStringLiteral("recurrenceEnd");
    }
    return {};
}

std::optional<Problem::Field> fieldFromRawValue(const QString& raw)
{
    // Searches through rawValue, so the names are written in one place. A new field must be added
    // to this list as well as to the switch, or its name will not convert back.
    for (auto field : { Problem::Field::title, Problem::Field::end, Problem::Field::recurrenceEnd }) {
        if (rawValue(field) == raw) {
            return field;
        }
    }
    return std::nullopt;
}

QList<Problem> problems(const EventDraft& draft)
{
    QList<Problem> found;
    // QString::trimmed strips Unicode white space, line breaks included.
    if (draft.title.trimmed().isEmpty()) {
        found.append({ Problem::Field::title, QStringLiteral("Title is required.") });
    }
    // On the stored instants, whatever the all-day flag says. An invalid
    // date compares as earliest, so a missing end is refused too.
    if (!draft.end.isValid() || (draft.start.isValid() && draft.end <= draft.start)) {
        found.append({ Problem::Field::end, QStringLiteral("End must be after start.") });
    }
    if (draft.recurrence) {
        if (const auto* until = std::get_if<RecurrenceRule::End::Until>(&draft.recurrence->end.value)) {
            // Strictly earlier, so a recurrence ending at the very instant of the start is
            // accepted. Rules that end in another way are not checked.
            if (until->date < draft.start) {
                found.append({ Problem::Field::recurrenceEnd, QStringLiteral("Recurrence end date is before the start date.") });
            }
        }
    }
    return found;
}

bool isValid(const EventDraft& draft)
{
    return problems(draft).isEmpty();
}

QString message(const EventDraft& draft, Problem::Field field)
{
    for (const auto& problem : problems(draft)) {
        // Each field is reported at most once, so the first match is the only one.
        if (problem.field == field) {
            return problem.message;
        }
    }
    return {};
}

} // namespace vantle::EventDraftValidation

namespace vantle {

size_t qHash(const EventDraftValidation::Problem& value, size_t seed)
{
    // Covers the same two members that equality compares, so equal problems get equal hashes.
    return qHashMulti(seed, EventDraftValidation::rawValue(value.field), value.message);
}

} // namespace vantle
