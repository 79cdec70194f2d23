/*
 * Times NoteEditPlanner::plan on notes of three sizes and reports the most memory it held and the
 * number of hunks it made. The C allocation functions are replaced, so a block taken or freed
 * moves one shared count of held bytes, while a second value keeps the highest count seen. planOf
 * builds both versions of a note first; in each pass it sets the high mark back to the present
 * count, runs the planner and reads how far the mark rose.
 */
#include "NotesKitBridge/NoteEditPlanner.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <malloc.h>
#include <random>

// Every allocation of this program goes through these, so the planner's
// peak is what it held above what was held when it started, Qt's containers
// (which call malloc) and the standard ones (whose operator new does) alike.
extern "C" {
// glibc's own entry points: a replacement that called malloc by its usual name would call itself
// without end.
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* pointer);
}

namespace {

// Both are constant-initialised, so they are ready before the constructor of a global can
// allocate.
std::atomic<long long> heldBytes { 0 };
std::atomic<long long> peakBytes { 0 };

// Adds a block at its usable size, which can exceed the size asked for. free receives only a
// pointer, so this is the size uncount can read again to subtract the same amount. Null adds
// nothing and is passed on to the caller.
void* counted(void* pointer)
{
    if (pointer) {
        const long long held = heldBytes.fetch_add(static_cast<long long>(malloc_usable_size(pointer)))
            + static_cast<long long>(malloc_usable_size(pointer));
        long long peak = peakBytes.load();
        // A failed exchange reloads peak, so the loop ends once this count is stored or another
        // thread has stored one at least as high.
        while (held > peak && !peakBytes.compare_exchange_weak(peak, held)) { }
    }
    return pointer;
}

void uncount(void* pointer)
{
    if (pointer)
        heldBytes.fetch_sub(static_cast<long long>(malloc_usable_size(pointer)));
}

} // namespace

extern "C" {
void* malloc(size_t size)
{
    return counted(__libc_malloc(size));
}
void* calloc(size_t count, size_t size)
{
    return counted(__libc_calloc(count, size));
}
void* realloc(void* pointer, size_t size)
{
    // Done before the call, as the old block may be gone after it and its size unreadable.
    uncount(pointer);
    return counted(__libc_realloc(pointer, size));
}
void* memalign(size_t alignment, size_t size)
{
    return counted(__libc_memalign(alignment, size));
}
void* aligned_alloc(size_t alignment, size_t size)
{
    return counted(__libc_memalign(alignment, size));
}
int posix_memalign(void** out, size_t alignment, size_t size)
{
    *out = counted(__libc_memalign(alignment, size));
    return *out ? 0 : 12; // ENOMEM
}
void free(void* pointer)
{
    uncount(pointer);
    __libc_free(pointer);
}
}

namespace {

using namespace vantle;

// A note of `bytes` UTF-16 units: lines of a few words, like pasted prose.
QString prose(qsizetype bytes, unsigned seed)
{
    static const char* const words[] = { "note", "carry", "again", "the", "meeting", "list", "plan", "of", "a", "review", "later", "today",
        "draft", "budget", "and", "notes", "with", "call", "team", "ideas" };
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> word(0, int(std::size(words)) - 1);
    QString text;
    text.reserve(bytes + 16);
    qsizetype lineStart = 0;
    while (text.size() < bytes) {
        text.append(QLatin1String(words[word(random)]));
        if (text.size() - lineStart > 60) {
            text.append(u'\n');
            lineStart = text.size();
        } else {
            text.append(u' ');
        }
    }
    text.truncate(bytes);
    return text;
}

// One run spans the whole text. An empty text, such as the base of PastedWhole, gets no run.
SerializedNote serialized(const QString& text)
{
    SerializedNote note;
    note.utf16.reserve(text.size());
    for (QChar c : text)
        note.utf16.append(c.unicode());
    if (!text.isEmpty())
        note.runs.append({ 0, text.size(), {} });
    return note;
}

enum Edit { PastedWhole, ChangedInOnePlace, EveryHundredthLine, Rewritten };

void planOf(benchmark::State& state, Edit edit)
{
    const auto bytes = qsizetype(state.range(0));
    const QString text = prose(bytes, 1);
    QString before = text;
    QString after = text;
    switch (edit) {
    case PastedWhole:
        before.clear();
        break;
    case ChangedInOnePlace:
        // Seven units replace five: a note of 10240 units changes at 5120 and grows to 10242.
        after.replace(bytes / 2, 5, QStringLiteral("carried"));
        break;
    case EveryHundredthLine: {
        qsizetype line = 0;
        for (qsizetype i = 0; i < after.size(); ++i) {
            // Only newlines reach the line count. Two units replace two, so i and the size stay
            // valid, and the words are lower case, so "An" is always a change. Lines take 62 to 69
            // units with their newline, so 10240 units give one change.
            if (after[i] == u'\n' && ++line % 100 == 0 && i + 3 < after.size())
                after.replace(i + 1, 2, QStringLiteral("An"));
        }
        break;
    }
    case Rewritten:
        after = prose(bytes, 2);
        break;
    }
    const SerializedNote base = serialized(before);
    const SerializedNote target = serialized(after);
    long long peak = 0;
    qsizetype hunks = 0;
    for (auto _ : state) {
        const long long start = heldBytes.load();
        // Both notes are already in the starting count, so the subtraction below leaves only what
        // was added during the plan.
        peakBytes.store(start);
        const NoteEditPlan plan = NoteEditPlanner::plan(base, target);
        peak = std::max(peak, peakBytes.load() - start);
        hunks = plan.hunks.size();
        benchmark::DoNotOptimize(plan);
    }
    state.counters["peak_bytes"] = double(peak);
    state.counters["hunks"] = double(hunks);
}

void applyArguments(benchmark::internal::Benchmark* bench)
{
    bench->Arg(10 << 10)->Arg(100 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK_CAPTURE(planOf, PastedWhole, PastedWhole)->Apply(applyArguments);
BENCHMARK_CAPTURE(planOf, ChangedInOnePlace, ChangedInOnePlace)->Apply(applyArguments);
BENCHMARK_CAPTURE(planOf, EveryHundredthLine, EveryHundredthLine)->Apply(applyArguments);
BENCHMARK_CAPTURE(planOf, Rewritten, Rewritten)->Apply(applyArguments);

BENCHMARK_MAIN();
