/*
 * Holds the fixed choices behind the home page's cards as free functions without state of their
 * own. Titles and caption hang on one optional possessive, and the two prefill functions hand a
 * draft to `DraftDefaults` to finish.
 */
#include "FeatureUI/Home/HomeDeck.h"

#include "FeatureUI/Services/DraftDefaults.h"

#include <cmath>

namespace vantle::HomeDeck {

const QList<FilterOption>& filterOptions()
{
    // Made on the first call and kept, so the returned reference stays valid.
    static const QList<FilterOption> options {
        { HomeContentFilter::all, QStringLiteral("All"), QStringLiteral("square.grid.2x2"), QStringLiteral("indigo") },
        { HomeContentFilter::events, QStringLiteral("Events"), QStringLiteral("calendar"), QStringLiteral("red") },
        { HomeContentFilter::reminders, QStringLiteral("Reminders"), QStringLiteral("checkmark.circle"), QStringLiteral("green") },
        { HomeContentFilter::notes, QStringLiteral("Notes"), QStringLiteral("doc.text"), QStringLiteral("yellow") },
    };
    return options;
}

QList<HomeCard> cards(HomeContentFilter filter)
{
    switch (filter) {
    case HomeContentFilter::all:
        return { HomeCard::events, HomeCard::reminders, HomeCard::notes };
    case HomeContentFilter::events:
        return { HomeCard::events };
    case HomeContentFilter::reminders:
        return { HomeCard::reminders };
    case HomeContentFilter::notes:
        return { HomeCard::notes };
    }
    // Reached only by a value outside the enumeration, which shows every card.
    return { HomeCard::events, HomeCard::reminders, HomeCard::notes };
}

bool sideBySide(double width, qsizetype cardCount)
{
    // Three cards need 3 × 260 = 780: 780 stands side by side, 779.9 stacks. An infinite width
    // counts as unusable and stacks too.
    return std::isfinite(width) && width >= static_cast<double>(cardCount) * kCardMinimumWidth;
}

QString eventsTitle(const std::optional<QString>& possessive)
{
    return possessive ? *possessive + QStringLiteral(" Events") : QStringLiteral("Events");
}

QString remindersTitle(const std::optional<QString>& possessive)
{
    return possessive ? *possessive + QStringLiteral(" Reminders") : QStringLiteral("Reminders");
}

std::optional<QString> caption(const std::optional<QString>& possessive, const QString& periodTitle)
{
    // A possessive already names the period in the title, so a caption would say it twice.
    if (possessive)
        return std::nullopt;
    return periodTitle;
}

EventDraft eventPrefill(const QDateTime& now, const UserDefaults& defaults)
{
    EventDraft draft;
    draft.start = now;
    // The duration is in seconds: 3600 becomes 3,600,000 milliseconds.
    draft.end = now.addMSecs(static_cast<qint64>(DraftDefaults::eventDuration(defaults) * 1000.0));
    draft.isAllDay = false;
    draft.availability = EventAvailability::busy;
    return DraftDefaults::applying(std::move(draft), defaults);
}

ReminderDraft reminderPrefill(const UserDefaults& defaults)
{
    return DraftDefaults::applying(ReminderDraft {}, defaults);
}

} // namespace vantle::HomeDeck
