#pragma once

// What the files of `EventStoreActor` share: the mapping between store values
// and core values, and the wrapper that turns a store failure into the error
// callers expect.

#include "CoreModels/ProviderError.h"
#include "Platform/Calendars/CalendarStore.h"
#include "Platform/Calendars/CalendarStoreError.h"
#include "Platform/CapturedTask.h"
#include "Providers/EventStoreActor.h"

#include <QCoroTask>

#include <optional>

namespace vantle {

namespace detail {

std::optional<QUrl> urlOf(const std::optional<QString>& text);
EventAvailability mapAvailability(StoreAvailability availability);
StoreAvailability mapAvailability(EventAvailability availability);
EventStatus mapStatus(StoreEventStatus status);
QList<Alarm> mapAlarms(const QList<StoreAlarm>& alarms);
QList<StoreAlarm> mapAlarms(const QList<Alarm>& alarms);
std::optional<RecurrenceRule> mapRule(const std::optional<StoreRecurrence>& rule);
std::optional<StoreRecurrence> mapRule(const std::optional<RecurrenceRule>& rule);
StoreEventDraft storeDraft(const EventDraft& draft);
StoreReminderDraft storeDraft(const ReminderDraft& draft, const QTimeZone& zone);
StoreSpan storeSpan(EventSpan span);
ProviderError providerError(const CalendarStoreError& error);
StoreEventRef refOf(const EventID& id);

// Awaits a store call and rethrows its failure as the ProviderError callers
// expect (not authorized, not found, read-only calendar, invalid draft with
// the store's sentence, or underlying with it).
template<class T> QCoro::Task<T> mapped(QCoro::Task<T> task)
{
    return rethrownMapped<CalendarStoreError>(std::move(task), &providerError);
}

} // namespace detail

using detail::mapAlarms;
using detail::mapAvailability;
using detail::mapped;
using detail::mapRule;
using detail::mapStatus;
using detail::providerError;
using detail::refOf;
using detail::storeDraft;
using detail::storeSpan;
using detail::urlOf;

} // namespace vantle
