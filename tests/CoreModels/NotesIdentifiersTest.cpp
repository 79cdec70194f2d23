/*
 * Pins the equality, hashing and JSON form of the Notes value types. Identifiers compare by one
 * string, while their JSON carries more fields, and folders and summaries take over that looser
 * equality through the identifiers they hold. Drafts are built from a title and a body, then read
 * back as paragraphs. The tests share two small helpers and no state, so their order doesn't
 * matter.
 */
#include "CoreModels/NoteAccount.h"
#include "CoreModels/NoteContent.h"
#include "CoreModels/NoteDraft.h"
#include "CoreModels/NoteFolder.h"
#include "CoreModels/NoteSummary.h"
#include "CoreModels/NotesAccessMode.h"
#include "CoreModelsTestSupport.h"

#include <QSet>

using namespace vantle;
using namespace vantle::test;
using Kind = DecodingError::Kind;

namespace {

NotesObjectID noteID(const char* path, std::optional<qint64> key = std::nullopt)
{
    return NotesObjectID { QStringLiteral("x-coredata://S/") + QLatin1String(path), key, std::nullopt };
}

// Flattens to plain text, so a comparison covers paragraph count, order and text, but not style or
// runs.
QStringList paragraphTexts(const NoteDraft& draft)
{
    QStringList texts;
    for (const auto& paragraph : draft.document.paragraphs)
        texts.append(paragraph.plainText());
    return texts;
}

} // namespace

TEST(NotesObjectID, IdentityAndJson)
{
    const NotesObjectID full { QStringLiteral("x-coredata://S/ICNote/p42"), 42, QStringLiteral("U") };
    const NotesObjectID bare { QStringLiteral("x-coredata://S/ICNote/p42"), std::nullopt, std::nullopt };
    EXPECT_EQ(full, bare);
    EXPECT_EQ(qHash(full), qHash(bare));
    // The set merges the two just when hash and equality agree; a hash that mixed in the key or
    // the uuid could leave two entries.
    EXPECT_EQ((QSet<NotesObjectID> { full, bare }).size(), 1);
    // Both keys are 42, so the string alone decides, and it is compared with case even in its
    // scheme.
    EXPECT_NE(full, (NotesObjectID { QStringLiteral("X-COREDATA://S/ICNote/p42"), 42, std::nullopt }));

    EXPECT_EQ(encodeJson(bare), json(R"({"appleScriptID":"x-coredata://S/ICNote/p42"})"));
    // The JSON keeps what equality ignores.
    const auto decoded = decodeJson<NotesObjectID>(encodeJson(full));
    EXPECT_EQ(decoded.storePrimaryKey, 42);
    EXPECT_EQ(decoded.uuid, QStringLiteral("U"));
    // An explicit null decodes like a missing key; the string identifier is the one field that has
    // to be there.
    EXPECT_EQ(decodeJson<NotesObjectID>(json(R"({"appleScriptID":"a","storePrimaryKey":null})")).storePrimaryKey, std::nullopt);
    expectDecodingFails<NotesObjectID>(json(R"({"uuid":"u"})"), Kind::keyNotFound);
    // 1e30 is a valid JSON number but far beyond a qint64, so it is reported as corrupt data
    // instead of being clamped.
    expectDecodingFails<NotesObjectID>(json(R"({"appleScriptID":"a","storePrimaryKey":1e30})"), Kind::dataCorrupted);
}

TEST(NoteFolder, AccountsAndFolders)
{
    const NoteFolder top { noteID("ICFolder/p1"), QStringLiteral("Notes"), noteID("ICAccount/p2", 2), std::nullopt,
        NoteFolder::Kind::regular };
    const auto encoded = encodeJson(top);
    // An empty optional leaves its key out; it isn't written as null.
    EXPECT_FALSE(encoded.contains("parentID"));
    EXPECT_EQ(decodeJson<NoteFolder>(encoded), top);
    NoteFolder other = top;
    // The account key goes from 2 to 99, yet the folders stay equal because the nested identifier
    // ignores it. A parent, by contrast, counts.
    other.accountID.storePrimaryKey = 99;
    EXPECT_EQ(top, other);
    other.parentID = noteID("ICFolder/p7");
    EXPECT_NE(top, other);
    expectRoundTrip(other);
    // Kinds must match a raw value exactly, capitals included; an unknown one fails the decode and
    // doesn't fall back to regular.
    for (const char* kind : { "folder", "Regular" }) {
        auto bad = encoded;
        bad["kind"] = kind;
        expectDecodingFails<NoteFolder>(bad, Kind::dataCorrupted);
    }
    const NoteAccount account { noteID("ICAccount/p2"), QStringLiteral("iCloud") };
    // Unlike a bare identifier, an account also compares its name, so a renamed account with the
    // same identifier differs.
    EXPECT_NE(account, (NoteAccount { noteID("ICAccount/p2"), QStringLiteral("On My Mac") }));
    expectRoundTrip(account);
}

TEST(NoteSummary, Json)
{
    const NoteSummary summary { noteID("ICNote/p3", 3), QStringLiteral("Title"), QString(), utc(2025, 1, 1), utc(2025, 1, 2),
        noteID("ICFolder/p1"), std::nullopt, true, false, { QStringLiteral("work") },
        QUrl::fromLocalFile(QStringLiteral("/tmp/thumb.png")) };
    expectRoundTrip(summary);
    auto encoded = encodeJson(summary);
    EXPECT_FALSE(encoded.contains("accountID"));
    // One optional is set to null and another is removed, to show that both forms end up empty.
    encoded["thumbnailURL"] = nullptr;
    encoded.erase("folderID");
    const auto decoded = decodeJson<NoteSummary>(encoded);
    EXPECT_FALSE(decoded.thumbnailURL || decoded.folderID || decoded.accountID);
    // These two have no default: a missing flag or list is an error, not false or empty.
    for (const char* key : { "isPinned", "hashtags" }) {
        auto missing = encodeJson(summary);
        missing.erase(key);
        expectDecodingFails<NoteSummary>(missing, Kind::keyNotFound, {}, JsonCoding {});
    }
    NoteSummary withKey = summary;
    withKey.folderID->storePrimaryKey = 1;
    EXPECT_EQ(withKey, summary);
}

TEST(NoteDraft, FromTitleAndBody)
{
    struct Case {
        const char* name;
        QString title;
        QString body;
        QStringList paragraphs;
    };
    const QString a = QStringLiteral("A"), b = QStringLiteral("B"), t = QStringLiteral("T");
    // In the second case the body loses its two leading line feeds, and the remaining "A\n\nB\n"
    // splits into A, empty, B, empty. The title is never split, so "x\ny" stays one paragraph.
    const Case cases[] = {
        { "empty body", t, QString(), { t } },
        { "leading empty lines dropped, later kept", t, QStringLiteral("\n\nA\n\nB\n"), { t, a, QString(), b, QString() } },
        { "only line feeds", t, QStringLiteral("\n\n\n"), { t } },
        { "CR LF stays inside", t, QStringLiteral("A\r\nB"), { t, QStringLiteral("A\r\nB") } },
        { "title with a line feed", QStringLiteral("x\ny"), QString(), { QStringLiteral("x\ny") } },
        { "empty title and body", QString(), QString(), { QString() } },
    };
    for (const auto& c : cases) {
        const NoteDraft draft = NoteDraft::fromTitle(c.title, c.body, std::nullopt);
        EXPECT_EQ(paragraphTexts(draft), c.paragraphs) << c.name;
        EXPECT_EQ(draft.title(), c.title) << c.name;
        EXPECT_EQ(draft.document.paragraphs.first().style, NoteParagraph::Style::title()) << c.name;
        // Even an empty title must give a title paragraph with one run, so that code reading the
        // first paragraph finds something there.
        EXPECT_EQ(draft.document.paragraphs.first().runs.size(), 1) << c.name;
    }
    EXPECT_EQ(NoteDraft {}.title(), QString());
    // The title is the text of the first paragraph whatever its style, so restyling that paragraph
    // as body doesn't empty it.
    NoteDraft bodyFirst { NoteDocument::fromPlainText(QStringLiteral("x")), std::nullopt };
    bodyFirst.document.paragraphs.first().style = NoteParagraph::Style::body();
    EXPECT_EQ(bodyFirst.title(), QStringLiteral("x"));

    const NoteDraft draft = NoteDraft::fromTitle(t, QStringLiteral("A"), noteID("ICFolder/p1"));
    expectRoundTrip(draft);
    EXPECT_FALSE(encodeJson(NoteDraft::fromTitle(t, {}, std::nullopt)).contains("folderID"));
}

TEST(NoteContentAndAccess, Equality)
{
    // Each copy below changes one field of this editable content, which shows that truncation and
    // an appleScript source each block editing on their own.
    const NoteContent whole { NoteDocument::fromPlainText(QStringLiteral("x")), false, NoteContent::Source::noteStore };
    EXPECT_TRUE(whole.canEditInApp());
    NoteContent truncated = whole;
    truncated.isTruncated = true;
    EXPECT_FALSE(truncated.canEditInApp());
    NoteContent scripted = whole;
    scripted.source = NoteContent::Source::appleScript;
    EXPECT_FALSE(scripted.canEditInApp());
    EXPECT_NE(whole, scripted);

    using Reason = NotesAccessMode::LimitedReason;
    // The payload is part of the identity: two limited modes with different reasons, or two
    // unavailable ones with different messages, are different values.
    EXPECT_NE(NotesAccessMode::limited(Reason::noFullDiskAccess), NotesAccessMode::limited(Reason::schemaMismatch));
    EXPECT_NE(NotesAccessMode::unavailable(QStringLiteral("a")), NotesAccessMode::unavailable(QStringLiteral("b")));
    EXPECT_EQ(NotesAccessMode::full(), NotesAccessMode::full());
    EXPECT_EQ(qHash(NotesAccessMode::full()), qHash(NotesAccessMode::full()));
}
