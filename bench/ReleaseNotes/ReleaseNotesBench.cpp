// The release-notes page and document at their sizes of concern: a
// keystroke's filtered list over 300 releases of 20 changes each (goal: one
// frame, 16.7 ms), and decoding a 1 MB document against a bare JSON parse
// of the same bytes in the same run (goal: at most 1.5 times it).
#include "FeatureUI/ReleaseNotes/ReleaseNotesModel.h"
#include "FeatureUI/ReleaseNotes/ReleaseNotesPageModel.h"
#include "Persistence/InMemoryKeyValueStore.h"

#include "BenchRun.h"

#include <QCoreApplication>
#include <QLocale>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace {

using namespace vantle;

const char* const kTypes[] = { "new", "improved", "fixed", "removed" };
const char* const kWords[] = { "calendar", "notch", "reminder", "clipboard", "focus", "note", "sync", "search", "Café", "window" };

// `releases` releases of `changes` changes each, texts of about 80 characters.
QByteArray benchDocument(int releases, int changes)
{
    QByteArray text = "{\"generatedAt\": 1765000000000, \"releases\": [\n";
    for (int r = 0; r < releases; ++r) {
        if (r > 0)
            text += ",\n";
        text += "{\"version\": \"" + QByteArray::number(releases - r)
            + ".0.0\", \"date\": \"2025-03-05\", \"level\": \"minor\", "
              "\"headline\": \"Release "
            + QByteArray::number(r) + " brings faster sync and a calmer notch.\", \"updatedAt\": 1765000000000, \"changes\": [";
        for (int c = 0; c < changes; ++c) {
            if (c > 0)
                text += ", ";
            text += QByteArray("{\"type\": \"") + kTypes[(r + c) % 4] + "\", \"text\": \"The " + kWords[(r * 7 + c) % 10]
                + " now keeps its place after a restart, change " + QByteArray::number(c) + " of release " + QByteArray::number(r) + ".\"}";
        }
        text += "]}";
    }
    text += "\n]}\n";
    return text;
}

void BM_FilteredReleasesPerKeystroke(benchmark::State& state)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    auto store = std::make_shared<InMemoryKeyValueStore>();
    store->write(ReleaseNotesClient::kCacheKey, benchDocument(300, 20));
    ReleaseNotesModel model(ReleaseNotesClient(std::nullopt, store));
    ReleaseNotesPageModel page;
    page.setModel(&model);
    const QString typed = QStringLiteral("keeps its place");
    int step = 0;
    for (auto _ : state) {
        // One more letter typed, or the search cleared after the last one.
        const int length = step % (typed.size() + 1);
        page.setQuery(typed.left(length));
        benchmark::DoNotOptimize(page.filteredReleases().size());
        ++step;
    }
    state.counters["releases"] = double(model.releases().size());
}
BENCHMARK(BM_FilteredReleasesPerKeystroke)->Unit(benchmark::kMillisecond);

const QByteArray& megabyteDocument()
{
    static const QByteArray document = benchDocument(400, 25);
    return document;
}

void BM_DecodeReleaseNotesDocument(benchmark::State& state)
{
    const QByteArray& body = megabyteDocument();
    for (auto _ : state)
        benchmark::DoNotOptimize(decodeReleaseNotes(body)->releases.size());
    state.counters["bytes"] = double(body.size());
}
BENCHMARK(BM_DecodeReleaseNotesDocument)->Unit(benchmark::kMillisecond);

void BM_BareJsonParseOfTheSameDocument(benchmark::State& state)
{
    const QByteArray& body = megabyteDocument();
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(body.begin(), body.end(), nullptr, false).size());
    state.counters["bytes"] = double(body.size());
}
BENCHMARK(BM_BareJsonParseOfTheSameDocument)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return vantle::bench::runBenchmarks(argc, argv);
}
