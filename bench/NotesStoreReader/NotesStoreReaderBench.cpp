/*
 * Times three reads of stored notes data: a compressed note body, a compressed table and the list
 * of notes in a SQLite store. Each benchmark builds its input before the timed loop, so only
 * reading is measured. The body and the table take the same path, from gunzip through protobuf
 * parsing to their own decoder, starting with a new message in each pass. The list is read by one
 * reader that stays open for all passes.
 */
#include "NotesStoreReader/GzipCodec.h"
#include "NotesStoreReader/NoteBodyDecoder.h"
#include "NotesStoreReader/NoteStoreReader.h"
#include "NotesStoreReader/NoteTableDecoder.h"
#include "NotesStoreReader/ProtoMessageParser.h"

#include "GzipFixtures.h"
#include "MessageBuilders.h"
#include "NoteStoreFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace vantle;
using namespace vantle::test;

namespace {

// About 100 KB of text: lines of mixed styles, each split into a few styled
// runs, with an attachment mark every twentieth line.
QByteArray storedBody100KB()
{
    QString text;
    QList<AttributeRun> runs;
    // The limit counts UTF-16 units and is tested before each line, so the text ends with the
    // first whole line that reaches it.
    for (int line = 0; text.size() < 100'000; ++line) {
        const QString words = QStringLiteral("Line %1 of the benchmark note, with some words to make it a realistic length").arg(line);
        AttributeRun first = run(10, line % 7 == 0 ? 1 : 3);
        first.set_font_weight(1);
        AttributeRun rest = run(static_cast<int>(words.size()) - 10 + 1, line % 5 == 0 ? 100 : 3);
        if (line % 3 == 0)
            rest.set_link("https://example.com/page");
        text += words + u'\n';
        runs << first << rest;
        if (line % 20 == 0) {
            // The object replacement character gives the attachment run its place in the text. It
            // follows the newline, so it stands at the start of the next line.
            text += QChar(0xFFFC);
            runs << attachmentRun(QStringLiteral("ATT-%1").arg(line), QStringLiteral("public.jpeg"));
        }
    }
    return gzip(serialized(body(text, runs)));
}

void BM_NoteBody100KB(benchmark::State& state)
{
    const QByteArray stored = storedBody100KB();
    for (auto _ : state) {
        // Declared inside the loop so that no pass parses into a message already filled by the one
        // before.
        NoteStoreProto proto;
        ProtoMessageParser::parse(GzipCodec::gunzip(stored), proto);
        // The lookup passed in finds nothing for any identifier, so no outside data adds to the
        // time.
        auto decoded = NoteBodyDecoder::decode(proto, [](const QString&) { return std::nullopt; });
        benchmark::DoNotOptimize(decoded);
    }
    // The size shown is the compressed one, not the 100 KB of text.
    state.SetLabel(QStringLiteral("%1 bytes stored").arg(stored.size()).toStdString());
}
BENCHMARK(BM_NoteBody100KB)->Unit(benchmark::kMicrosecond);

void BM_Table20x20(benchmark::State& state)
{
    QList<QStringList> cells;
    for (int r = 0; r < 20; ++r) {
        QStringList row;
        for (int c = 0; c < 20; ++c)
            row << QStringLiteral("cell %1,%2").arg(r).arg(c);
        cells << row;
    }
    const QByteArray stored = gzip(serialized(TableBuilder(cells).build()));
    for (auto _ : state) {
        MergableDataProto proto;
        ProtoMessageParser::parse(GzipCodec::gunzip(stored), proto);
        auto table = NoteTableDecoder::decode(proto);
        benchmark::DoNotOptimize(table);
    }
}
BENCHMARK(BM_Table20x20)->Unit(benchmark::kMicrosecond);

// 5,000 notes in 10 folders; every tenth note has two hashtags and an image
// attachment with preview files, every fiftieth is locked.
void BM_ListSummaries5000(benchmark::State& state)
{
    // Declared before the reader, so it is destroyed after it and the database file outlasts its
    // user.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("NoteStore.sqlite"));
    {
        NoteStoreFixture fixture(path);
        // One transaction for all the inserts; without it SQLite would commit each statement by
        // itself, and the setup would take far longer.
        fixture.exec(QStringLiteral("BEGIN"));
        const qint64 account = fixture.addAccount(QStringLiteral("iCloud"), QStringLiteral("ACC"));
        QList<qint64> folders;
        for (int f = 0; f < 10; ++f)
            folders << fixture.addFolder(QStringLiteral("Folder %1").arg(f), account);
        const QString previews = dir.filePath(QStringLiteral("Accounts/ACC/Previews/"));
        QDir().mkpath(previews);
        for (int n = 0; n < 5000; ++n) {
            NoteStoreFixture::Note note;
            note.title = QStringLiteral("Note %1").arg(n);
            note.snippet = QStringLiteral("The first words of note %1").arg(n);
            // Tagged notes have n divisible by 10, so all 500 of them land in the first folder.
            note.folder = folders[n % 10];
            note.account = account;
            note.created = 700'000'000.0 + n;
            note.modified = 700'100'000.0 + n;
            note.locked = n % 50 == 0;
            const qint64 key = fixture.addNote(note);
            // The locked notes, 100 in all, are among those that pass here, since a multiple of 50
            // is also one of 10. They get tags and an attachment too.
            if (n % 10 != 0)
                continue;
            for (const char* tag : { "#work", "#later" })
                fixture.insertObject({ { "Z_ENT", 3 }, { "ZNOTE", key }, { "ZALTTEXT", tag },
                    { "ZTYPEUTI", "com.apple.notes.inlinetextattachment.hashtag" } });
            const QString identifier = QStringLiteral("IMG-%1").arg(n);
            NoteStoreFixture::Attachment attachment;
            attachment.note = key;
            attachment.identifier = identifier;
            attachment.typeUTI = QStringLiteral("public.jpeg");
            fixture.addAttachment(attachment);
            for (const char* size : { "-1-192x144-0.png", "-1-768x576-0.png" }) {
                // Opening for writing creates an empty file, so the previews exist by name only.
                // QFile makes no folders, hence the mkpath above. Note 10 gets
                // IMG-10-1-192x144-0.png and IMG-10-1-768x576-0.png.
                QFile file(previews + identifier + QString::fromLatin1(size));
                (void)file.open(QIODevice::WriteOnly);
            }
        }
        fixture.exec(QStringLiteral("COMMIT"));
    }
    // Opened after the block above has committed and destroyed the fixture, so the reader sees the
    // finished store.
    NoteStoreReader reader(path);
    for (auto _ : state) {
        auto notes = reader.notes(std::nullopt);
        benchmark::DoNotOptimize(notes);
    }
}
BENCHMARK(BM_ListSummaries5000)->Unit(benchmark::kMillisecond);

} // namespace
