/*
 * Times two operations on linked items against fixed data: a page model's full reload, and a text
 * filter over links that are already resolved. The reload benchmark fills a services harness once,
 * outside the timed loop, then takes its own stopwatch readings for the reload, a baseline made of
 * separate lookups, the store read and the batched resolve. Those readings become counters,
 * because the iteration time the library reports covers all four together. The filter benchmark
 * needs no services: it builds its links in memory and passes growing prefixes of one query.
 */
#include "CoreModels/EventDraft.h"
#include "CoreModels/NoteDraft.h"
#include "FeatureUI/ItemLinks/LinkedItemsPageModel.h"
#include "FeatureUI/Services/NavigationModel.h"
#include "Persistence/LinkStore.h"
#include "support/ServicesHarness.h"
#include "support/TestSupport.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <memory>

// A page reload of 500 links (200 of them to notes among 2,000) resolves
// every end in one batched call with one note listing; its budget is 1.5
// times one note listing plus the event and reminder lookups of those ends,
// measured in the same run ("ratio"). And the page's filter over 2,000
// resolved links, a query typed one character at a time, within one frame
// (16.7 ms) per keystroke.

using namespace vantle;
using namespace vantle::test;

namespace {

// The members depend on their order: the harness is built before the constructor body runs, and
// the body fills its stores through it.
struct LinkedWorld {
    ServicesHarness harness;
    // Holds 800 entries with repeats: 200 from the event–note links and 2 × 300 from the
    // reminder–event links. Note ends are left out because the baseline's single note listing
    // stands for them.
    QList<ItemRef> eventsAndReminders; // every end the baseline looks up

    LinkedWorld()
    {
        const QDateTime now = harness.clock->now();
        QList<ItemRef> notes;
        for (int i = 0; i < 2000; ++i) {
            const NoteDraft draft = NoteDraft::fromTitle(QStringLiteral("Note %1").arg(i), QString(), std::nullopt);
            const NotesObjectID id = await(harness.notes->createNote(draft));
            // Every tenth note is kept for linking, so 2,000 notes give the 200 that the first
            // link loop indexes directly; the other 1,800 only make the listing longer.
            if (i % 10 == 0)
                notes.append({ ItemKind::note, id.appleScriptID });
        }
        QList<ItemRef> events;
        for (int i = 0; i < 150; ++i) {
            EventDraft draft;
            draft.title = QStringLiteral("Event %1").arg(i);
            draft.calendarID = QStringLiteral("cal-1");
            draft.start = now.addSecs(3600LL * i);
            draft.end = draft.start.addSecs(1800);
            events.append({ ItemKind::event, await(harness.calendar->createEvent(draft)).id.storageKey() });
        }
        QList<ItemRef> reminders;
        for (int i = 0; i < 150; ++i)
            reminders.append({ ItemKind::reminder, harness.addReminder(QStringLiteral("Reminder %1").arg(i)).id.calendarItemIdentifier });
        LinkStore& links = *harness.services->links();
        // 200 event–note links, then 300 reminder–event links.
        for (int i = 0; i < 200; ++i) {
            // Events wrap around after 150, so link 150 uses event 0 again, but with note 150; the
            // pair is still new.
            await(links.link(events[i % events.size()], notes[i], now.addSecs(-i)));
            eventsAndReminders.append(events[i % events.size()]);
        }
        // 7 and 150 share no factor, so each round of 150 reaches every event once. Reminder 0
        // gets event 0 at i = 0 and event (1050 + 1) % 150 = 1 at i = 150.
        for (int i = 0; i < 300; ++i) {
            // Each pair once: the second round links each reminder to the next event over.
            const ItemRef& event = events[(i * 7 + i / 150) % events.size()];
            // These times run from 1,000 to 1,299 seconds back and those of the first loop from 0
            // to 199, so no two links share a time.
            await(links.link(reminders[i % reminders.size()], event, now.addSecs(-1000 - i)));
            eventsAndReminders.append(reminders[i % reminders.size()]);
            eventsAndReminders.append(event);
        }
    }
};

// Zone, locale and first weekday are fixed so that the machine's own settings don't change the
// work measured.
CalendarHelper benchCalendar()
{
    return CalendarHelper(QTimeZone::utc(), QLocale(QStringLiteral("en_US")), Weekday::monday);
}

void BM_LinkedItemsPageReload(benchmark::State& state)
{
    LinkedWorld world;
    NavigationModel navigation;
    LinkedItemsPageModel page(*world.harness.services, navigation, world.harness.clock, benchCalendar());
    ItemRefResolver resolver(world.harness.clock, benchCalendar());
    const ItemRefResolver::Sources sources = ItemRefResolver::Sources::of(*world.harness.services);
    double reloadMs = 0;
    double baselineMs = 0;
    double storeMs = 0;
    double resolveMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        await(page.reload());
        reloadMs += double(timer.nsecsElapsed()) / 1e6;

        timer.restart();
        benchmark::DoNotOptimize(await(world.harness.notes->notes(std::nullopt)));
        // One awaited call per end, repeats included, unlike the single call for the whole list
        // further down.
        for (const ItemRef& ref : world.eventsAndReminders)
            benchmark::DoNotOptimize(await(resolver.resolve(ref, sources)));
        baselineMs += double(timer.nsecsElapsed()) / 1e6;

        // The reload's two parts on their own: the store read, the batched resolve.
        timer.restart();
        const QList<ItemLink> all = await(world.harness.services->links()->all());
        storeMs += double(timer.nsecsElapsed()) / 1e6;
        // The 500 links give 1,000 ends, notes included. The list is built between two timer
        // readings, so neither part is charged for it.
        QList<ItemRef> ends;
        for (const ItemLink& link : all)
            ends << link.source << link.target;
        timer.restart();
        benchmark::DoNotOptimize(await(resolver.resolve(ends, sources)));
        resolveMs += double(timer.nsecsElapsed()) / 1e6;
    }
    // Looks at the page as the last reload left it; a short list would make the times meaningless,
    // so the run is reported as an error.
    if (page.resolvedLinks().size() != 500)
        state.SkipWithError("the page did not list the 500 links");
    const double runs = double(state.iterations());
    state.counters["reload_ms"] = reloadMs / runs;
    state.counters["baseline_ms"] = baselineMs / runs;
    state.counters["ratio"] = baselineMs > 0 ? reloadMs / baselineMs : 0;
    state.counters["store_ms"] = storeMs / runs;
    state.counters["resolve_ms"] = resolveMs / runs;
}
BENCHMARK(BM_LinkedItemsPageReload)->Unit(benchmark::kMillisecond)->Iterations(5);

// Starts from the resolver's value for a missing item and overrides title and existence, so the
// remaining fields keep what the resolver gives them. The title serves as the identifier too.
ResolvedItem benchEnd(ItemKind kind, const QString& title)
{
    ResolvedItem item = ItemRefResolver::missing({ kind, title });
    item.title = title;
    item.exists = true;
    return item;
}

void BM_LinkedItemsFilterTyping(benchmark::State& state)
{
    static const QStringList words { QStringLiteral("plan"), QStringLiteral("Café"), QStringLiteral("review"), QStringLiteral("Straße"),
        QStringLiteral("budget"), QStringLiteral("встреча"), QStringLiteral("call"), QStringLiteral("trip") };
    QList<ResolvedLink> links;
    for (int i = 0; i < 2000; ++i) {
        ResolvedLink link;
        link.link.id = i;
        // The divisors 1, 3 and 7 shift the words against each other to vary the titles: i = 7
        // gives "trip review7" linked to the note "Café notes".
        link.a = benchEnd(ItemKind::event, words[i % words.size()] + u' ' + words[(i / 3) % words.size()] + QString::number(i));
        link.b = benchEnd(i % 2 ? ItemKind::note : ItemKind::reminder, words[(i / 7) % words.size()] + QStringLiteral(" notes"));
        links.append(link);
    }
    const QString query = QStringLiteral("review");
    for (auto _ : state) {
        // Six calls per iteration, from "r" to "review", each over the full list rather than over
        // the previous result.
        for (qsizetype typed = 1; typed <= query.size(); ++typed)
            benchmark::DoNotOptimize(LinkedItemsFilter::apply(links, std::nullopt, query.left(typed)));
    }
    // The inverted rate is measured time divided by keystrokes: 10 iterations count as 60.
    state.counters["ms_per_keystroke"]
        = benchmark::Counter(double(state.iterations()) * double(query.size()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LinkedItemsFilterTyping)->Unit(benchmark::kMillisecond);

} // namespace
