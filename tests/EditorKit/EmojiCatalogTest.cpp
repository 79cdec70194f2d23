/*
 * Covers the path from an emoji-test.txt file to the palette: parsing the text into entries,
 * searching their names, finding the file in the XDG data directories, and the model that loads
 * and filters it. The first two tests work on a string in memory; the last writes the same string
 * to a temporary data directory and goes through the model.
 */
#include "FeatureUI/EditorKit/EmojiCatalog.h"
#include "FeatureUI/EditorKit/EmojiPaletteModel.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// Good entries are mixed with lines that are each wrong in one way, so a reader that stops at the
// first bad line would miss "clapping hands" at the end. That last line has no newline after it,
// and the waving hand without a skin tone is dropped for having no name.
const char* const kEmojiFixture = R"(# emoji-test.txt
# Version: 15.0

# group: Smileys & Emotion
# subgroup: face-smiling
1F600                                                  ; fully-qualified     # 😀 E1.0 grinning face
1F603 ; fully-qualified # 😃 E0.6 grinning face with big eyes
263A FE0F                                              ; fully-qualified     # ☺️ E0.6 smiling face
263A                                                   ; unqualified         # ☺ E0.6 smiling face

# group: People & Body
1F44B 1F3FD                                            ; fully-qualified     # 👋🏽 E1.0 waving hand: medium skin tone
D83D                                                   ; fully-qualified     # ? E1.0 a lone surrogate
110000                                                 ; fully-qualified     # ? E1.0 beyond Unicode
1F44Bx                                                 ; fully-qualified     # ? E1.0 not hexadecimal
1F44B                                                  ; fully-qualified     # 👋 E0.6
1 2 3 4 5 6 7 8 9 A B C D E F 10 11                    ; fully-qualified     # ? E1.0 seventeen code points
                                                       ; fully-qualified     # ? E1.0 no code points
1F44D                                                    fully-qualified     # 👍 E0.6 no semicolon
1F44F                                                  ; fully-qualified     # 👏 E0.6 clapping hands)";

} // namespace

TEST(EmojiCatalog, ReadsFullyQualifiedEntriesAndSkipsWhatItCannotVouchFor)
{
    const QList<EmojiCatalog::Entry> entries = EmojiCatalog::parse(kEmojiFixture);
    QStringList names;
    for (const auto& entry : entries)
        names << entry.name;
    EXPECT_EQ(names,
        (QStringList {
            "grinning face", "grinning face with big eyes", "smiling face", "waving hand: medium skin tone", "clapping hands" }));
    // Fatal, because the checks below index into the list.
    ASSERT_EQ(entries.size(), 5);
    // Both code points, 263A and FE0F, have to end up in the one text, as do the hand and its skin
    // tone in the next entry.
    EXPECT_EQ(entries[2].text, QString::fromUtf8("☺️"));
    EXPECT_EQ(entries[3].text, QString::fromUtf8("👋🏽"));
    // An entry belongs to the latest group line above it; the subgroup line in between doesn't
    // replace it.
    EXPECT_EQ(entries[0].group, "Smileys & Emotion");
    EXPECT_EQ(entries[4].group, "People & Body");
    EXPECT_TRUE(EmojiCatalog::parse("").isEmpty());
    EXPECT_TRUE(EmojiCatalog::parse("\n\n# group:\n;#").isEmpty());
}

TEST(EmojiCatalog, SearchKeepsEntriesHoldingEveryWord)
{
    const QList<EmojiCatalog::Entry> entries = EmojiCatalog::parse(kEmojiFixture);
    // Results are indexes into the entries, in list order. Case is ignored and part of a word is
    // enough.
    EXPECT_EQ(EmojiCatalog::search(entries, u"GRIN"), (QList<qsizetype> { 0, 1 }));
    // The words needn't stand side by side: entry 1 reads "face with big eyes", while the other
    // faces lack "big".
    EXPECT_EQ(EmojiCatalog::search(entries, u"face big"), (QList<qsizetype> { 1 }));
    EXPECT_EQ(EmojiCatalog::search(entries, u"  "), (QList<qsizetype> { 0, 1, 2, 3, 4 }));
    EXPECT_TRUE(EmojiCatalog::search(entries, u"rocket").isEmpty());
}

TEST(EmojiCatalog, TheListIsFoundInTheDataDirsAndReadOffTheGuiThread)
{
    const test::TemporaryXdg xdg;
    // The system's own list (the unicode-data package) stays out of reach.
    const QByteArray systemDirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS", QFile::encodeName(xdg.path(QStringLiteral("none"))));
    // Runs on every way out, including an early return from a failed ASSERT, so later tests in
    // this process don't inherit the changed directory.
    const auto restore = qScopeGuard([&] { qputenv("XDG_DATA_DIRS", systemDirs); });
    EXPECT_EQ(EmojiCatalog::findFile(), std::nullopt);
    EmojiPaletteModel none(EmojiPaletteModel::Catalogue {});
    EXPECT_TRUE(none.missing());

    const QString folder = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/unicode/emoji");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(folder + QStringLiteral("/emoji-test.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kEmojiFixture);
    file.close();
    EXPECT_EQ(EmojiCatalog::findFile(), file.fileName());

    EmojiPaletteModel model;
    // Waits only while a load is under way: a model that has already finished would send no
    // further signal, and the wait would run out after 5 seconds.
    if (model.loading()) {
        QSignalSpy loaded(&model, &EmojiPaletteModel::resultsChanged);
        ASSERT_TRUE(loaded.wait(5000));
    }
    EXPECT_FALSE(model.missing());
    EXPECT_EQ(model.texts().size(), 5);
    model.setQuery(QStringLiteral("hand"));
    EXPECT_EQ(model.names(), (QStringList { "waving hand: medium skin tone", "clapping hands" }));
}
