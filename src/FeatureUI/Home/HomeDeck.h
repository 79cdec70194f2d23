#pragma once

#include "CoreModels/EnumTraits.h"
#include "CoreModels/EventDraft.h"
#include "CoreModels/ReminderDraft.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace vantle {

class UserDefaults;

// Which cards the home page shows; the page's filter starts at all each
// time the page is made and is never stored.
enum class HomeContentFilter { all, events, reminders, notes };

template<> struct EnumTraits<HomeContentFilter> {
    static constexpr const char* name = "HomeContentFilter";
    static constexpr std::array cases {
        std::pair { HomeContentFilter::all, "all" },
        std::pair { HomeContentFilter::events, "events" },
        std::pair { HomeContentFilter::reminders, "reminders" },
        std::pair { HomeContentFilter::notes, "notes" },
    };
};

enum class HomeCard { events, reminders, notes };

template<> struct EnumTraits<HomeCard> {
    static constexpr const char* name = "HomeCard";
    static constexpr std::array cases {
        std::pair { HomeCard::events, "events" },
        std::pair { HomeCard::reminders, "reminders" },
        std::pair { HomeCard::notes, "notes" },
    };
};

// The home page's deck of cards: which cards a filter shows and in what
// order, whether they stand side by side, the titles, and the drafts the
// new-event and new-reminder editors open with. Pure.
namespace HomeDeck {

// The narrowest a card stands beside the others.
inline constexpr double kCardMinimumWidth = 260;
// A stacked card's height.
inline constexpr double kStackedCardHeight = 440;

// One filter option as the filter bar shows it.
struct FilterOption {
    HomeContentFilter value;
    QString title;
    QString symbol;
    QString hue;
};

[[nodiscard]] const QList<FilterOption>& filterOptions();
[[nodiscard]] QList<HomeCard> cards(HomeContentFilter filter);
// Side by side when the width offers each card 260 points (equality counts).
[[nodiscard]] bool sideBySide(double width, qsizetype cardCount);

// "Today's Events" and the like in the current period, else "Events".
[[nodiscard]] QString eventsTitle(const std::optional<QString>& possessive);
[[nodiscard]] QString remindersTitle(const std::optional<QString>& possessive);
// The events and reminders cards' caption: none in the current period,
// else the period's title.
[[nodiscard]] std::optional<QString> caption(const std::optional<QString>& possessive, const QString& periodTitle);

// From `now` for the preferred length, with the preferred calendar and alert.
[[nodiscard]] EventDraft eventPrefill(const QDateTime& now, const UserDefaults& defaults);
// An empty reminder in the preferred list; never a due date.
[[nodiscard]] ReminderDraft reminderPrefill(const UserDefaults& defaults);

} // namespace HomeDeck

} // namespace vantle
