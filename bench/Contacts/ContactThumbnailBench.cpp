// One contact's thumbnail from the store, in a small address book and in a
// large one, taken in turns: a thumbnail should cost the same with 20 cards
// or 20,000 (the goal: the large book within twice the small one's time).
// The books are files of 100 cards each; the photo's card is in the first.
#include "../ProcessTime.h"
#include "../support/BenchProfile.h"
#include "Platform/Consent/AccessConsent.h"
#include "Platform/Contacts/ContactStore.h"
#include "Platform/UserDefaults.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace vantle;

// A store over an extra root of its own holding `count` cards.
struct ThumbnailBook {
    QTemporaryDir folder;
    UserDefaults defaults { folder.filePath(QStringLiteral("preferences.json")) };
    AccessConsent consent { defaults };
    std::unique_ptr<ContactStore> store;

    explicit ThumbnailBook(int count)
    {
        const QString root = folder.filePath(QStringLiteral("contacts"));
        const QString book = root + QStringLiteral("/book");
        QDir().mkpath(book);
        const QByteArray photo = "PHOTO;ENCODING=b;TYPE=PNG:" + bench::profile_detail::photo(0) + "\r\n";
        for (int file = 0; file * 100 < count; ++file) {
            QByteArray text;
            for (int i = file * 100; i < std::min(count, (file + 1) * 100); ++i) {
                text += "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:card-" + QByteArray::number(i) + "\r\nN:Family" + QByteArray::number(i)
                    + ";Given;;;\r\nTEL:+49 30 " + QByteArray::number(100000 + i) + "\r\n" + (i == 0 ? photo : QByteArray())
                    + "END:VCARD\r\n";
            }
            QFile out(book + QStringLiteral("/part-%1.vcf").arg(file, 4, 10, QLatin1Char('0')));
            out.open(QIODevice::WriteOnly);
            out.write(text);
        }
        defaults.setValue(QStringLiteral("contacts.roots"), nlohmann::json::array({ root.toStdString() }));
        consent.request(ConsentEntity::contacts);
        store = std::make_unique<ContactStore>(defaults, consent, ContactStore::Options {});
        // The page lists the contacts before it asks for a thumbnail.
        (void)test::await(store->cards());
    }
};

void BM_ContactThumbnailSmallAndLargeBook(benchmark::State& state)
{
    // The default root under XDG folders of the bench's own, empty.
    const test::TemporaryXdg xdg;
    ThumbnailBook small(20);
    ThumbnailBook large(20000);
    bench::TimedSide atLarge;
    bench::TimedSide atSmall;
    for (auto _ : state) {
        atSmall.time([&] { benchmark::DoNotOptimize(test::await(small.store->thumbnail(QStringLiteral("card-0")))); });
        atLarge.time([&] { benchmark::DoNotOptimize(test::await(large.store->thumbnail(QStringLiteral("card-0")))); });
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["ms_at_20"] = 1000 * atSmall.wall / runs;
    state.counters["ms_at_20000"] = 1000 * atLarge.wall / runs;
    state.counters["ratio"] = atSmall.wall > 0 ? atLarge.wall / atSmall.wall : 0;
    state.counters["cpu_ratio"] = atSmall.cpu > 0 ? atLarge.cpu / atSmall.cpu : 0;
}
BENCHMARK(BM_ContactThumbnailSmallAndLargeBook)->Unit(benchmark::kMillisecond);

} // namespace
