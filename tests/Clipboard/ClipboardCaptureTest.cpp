/*
 * Follows clipboard content from an offer to a stored clip, first in steps and then as a whole.
 * ClipboardHistory::read sorts a snapshot into pending text, files or an image, or turns it down;
 * capture makes a clip with hash, payload and source from what is pending; poll runs this chain
 * when the clipboard has changed. The poll tests use a rig with a fake source, clock and front
 * application, and spin the event loop until the expected clips or writes appear. Where nothing
 * should happen they let the loop run for a while, or wait for a later answer from the store,
 * before they look.
 */
#include "ClipboardTestSupport.h"

#include "FeatureUI/Clipboard/ClipboardExcludedApps.h"
#include "FeatureUI/Clipboard/ClipboardImages.h"

#include <QImageReader>

#include <gtest/gtest.h>

using namespace vantle;
using namespace vantle::test;

namespace {

const QString kUtf8 = QStringLiteral("text/plain;charset=utf-8");

// The snapshot is awaited before returning because the source is local and ends with this
// function.
ClipboardSnapshot snapshotOf(QStringList types, QHash<QString, QByteArray> data)
{
    FakeClipboardSource source;
    source.offer(std::move(types), std::move(data));
    return awaitTask(source.snapshot());
}

// A BMP header that claims a canvas of width × height with almost no pixels.
QByteArray hugeBmp(qint32 width, qint32 height)
{
    // A BMP file header of 14 bytes and an info header of 40 make 54; bytes not set below stay
    // zero, which is valid for the remaining fields.
    QByteArray bytes(54, '\0');
    // BMP numbers are little-endian, lowest byte first: 8000 is 0x1F40 and is written as 40 1F 00
    // 00.
    auto put32 = [&](int offset, qint32 value) {
        for (int i = 0; i < 4; ++i)
            bytes[offset + i] = char((value >> (8 * i)) & 0xff);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, 54 + 16);
    put32(10, 54);
    put32(14, 40);
    put32(18, width);
    put32(22, height);
    // One plane and 24 bits per pixel. Both are two-byte fields whose high byte is already zero.
    bytes[26] = 1;
    bytes[28] = 24;
    return bytes + QByteArray(16, '\0');
}

} // namespace

TEST(ClipboardReadTest, EveryMarkerSuppressesCaptureByExactName)
{
    // Looping over the list itself covers a marker that is added to it later. The marker is
    // offered by name without data, so its presence among the types is enough.
    for (const QString& marker : ClipboardFormats::markers()) {
        const ClipboardSnapshot snapshot = snapshotOf({ kUtf8, marker }, { { kUtf8, "secret" } });
        EXPECT_FALSE(ClipboardHistory::read(snapshot).has_value()) << marker.toStdString();
        EXPECT_TRUE(snapshot.data.isEmpty()) << "nothing is even read beside " << marker.toStdString();
        // This needs a lower-case letter in every marker; a name already in capitals would be the
        // same marker again and be suppressed.
        const ClipboardSnapshot otherCase = snapshotOf({ kUtf8, marker.toUpper() }, { { kUtf8, "secret" } });
        EXPECT_TRUE(ClipboardHistory::read(otherCase).has_value()) << marker.toStdString();
    }
    // These look at markers by position, so inserting or reordering entries in the list moves what
    // is measured.
    EXPECT_EQ(ClipboardFormats::markers().at(4).size(), 38);
    EXPECT_EQ(ClipboardFormats::markers().at(7).size(), 18);
}

TEST(ClipboardReadTest, ClassifiesByWhatIsOffered)
{
    const QByteArray png = encodedImage(4, 4, "png");
    const QString uri = ClipboardFormats::uriList();
    const QString copied = ClipboardFormats::gnomeCopiedFiles();

    auto text = ClipboardHistory::read(snapshotOf({ kUtf8, QStringLiteral("image/png") }, { { kUtf8, "hello" }, { "image/png", png } }));
    ASSERT_TRUE(text && std::holds_alternative<ClipboardHistory::PendingText>(*text)) << "text wins over an image";

    // Blank text does not count as text, so the image beside it is taken; blank text with nothing
    // beside it, below, yields no clip.
    auto image = ClipboardHistory::read(snapshotOf({ kUtf8, QStringLiteral("image/png") }, { { kUtf8, " \n\t" }, { "image/png", png } }));
    ASSERT_TRUE(image && std::holds_alternative<ClipboardHistory::PendingImage>(*image));

    EXPECT_FALSE(ClipboardHistory::read(snapshotOf({ kUtf8 }, { { kUtf8, "  \n " } })));
    EXPECT_FALSE(ClipboardHistory::read(snapshotOf({}, {})));

    // Five lines go in and three paths come out: the comment and the remote address are skipped,
    // %20 becomes a space, and the closing slash of the directory stays. The plain text beside the
    // list is not used.
    auto files = ClipboardHistory::read(snapshotOf({ uri, kUtf8 },
        { { uri, "# comment\r\nfile:///tmp/a.txt\r\nhttps://example.org/remote\r\nfile:///tmp/b%20c.png\r\nfile:///tmp/dir/\r\n" },
            { kUtf8, "ignored" } }));
    ASSERT_TRUE(files && std::holds_alternative<ClipboardHistory::PendingFiles>(*files));
    EXPECT_EQ(std::get<ClipboardHistory::PendingFiles>(*files).paths,
        (QStringList { QStringLiteral("/tmp/a.txt"), QStringLiteral("/tmp/b c.png"), QStringLiteral("/tmp/dir/") }));

    // The first line of this format names the operation, "copy", and must not end up among the
    // paths.
    auto gnome = ClipboardHistory::read(snapshotOf({ copied }, { { copied, "copy\nfile:///tmp/x\nfile:///tmp/y" } }));
    ASSERT_TRUE(gnome && std::holds_alternative<ClipboardHistory::PendingFiles>(*gnome));
    EXPECT_EQ(std::get<ClipboardHistory::PendingFiles>(*gnome).paths, (QStringList { "/tmp/x", "/tmp/y" }));

    // Only remote addresses: no file clip, the text is taken instead.
    auto remote
        = ClipboardHistory::read(snapshotOf({ uri, kUtf8 }, { { uri, "https://example.org/\r\n" }, { kUtf8, "https://example.org/" } }));
    ASSERT_TRUE(remote && std::holds_alternative<ClipboardHistory::PendingText>(*remote));
}

TEST(ClipboardReadTest, LimitsHoldAtTheByte)
{
    const QString png = ClipboardFormats::png();
    const QString rtf = ClipboardFormats::rtf();
    // The limit is inclusive. A run of x is no image, yet it passes: read judges size, and
    // decoding is left to capture.
    const QByteArray exact(ClipboardFormats::kImageLimit, 'x');
    EXPECT_TRUE(ClipboardHistory::read(snapshotOf({ png }, { { png, exact } })));
    EXPECT_FALSE(ClipboardHistory::read(snapshotOf({ png }, { { png, exact + 'x' } })));

    const QByteArray richExact(ClipboardFormats::kRichTextLimit, 'r');
    auto kept = ClipboardHistory::read(snapshotOf({ kUtf8, rtf }, { { kUtf8, "t" }, { rtf, richExact } }));
    ASSERT_TRUE(kept);
    EXPECT_EQ(std::get<ClipboardHistory::PendingText>(*kept).richText, richExact);
    // One byte too many costs the clip its rich form but not its plain text.
    auto dropped = ClipboardHistory::read(snapshotOf({ kUtf8, rtf }, { { kUtf8, "t" }, { rtf, richExact + 'r' } }));
    ASSERT_TRUE(dropped);
    EXPECT_FALSE(std::get<ClipboardHistory::PendingText>(*dropped).richText);

    // Text past its limit is not captured, not even as the image beside it.
    const QByteArray textOver(ClipboardFormats::kTextLimit + 1, 'a');
    EXPECT_FALSE(ClipboardHistory::read(snapshotOf({ kUtf8, png }, { { kUtf8, textOver }, { png, encodedImage(2, 2, "png") } })));
    EXPECT_TRUE(ClipboardHistory::read(snapshotOf({ kUtf8 }, { { kUtf8, QByteArray(ClipboardFormats::kTextLimit, 'a') } })));
}

TEST(ClipboardReadTest, RichFormPrefersRtfThenHtml)
{
    const QString rtf = ClipboardFormats::rtf();
    const QString html = ClipboardFormats::html();
    // HTML is offered ahead of RTF here, so the result shows a fixed preference and not the order
    // of the offer.
    auto both = ClipboardHistory::read(snapshotOf({ kUtf8, html, rtf }, { { kUtf8, "t" }, { rtf, "{\\rtf1}" }, { html, "<b>t</b>" } }));
    EXPECT_EQ(std::get<ClipboardHistory::PendingText>(*both).richTextType, rtf);
    auto htmlOnly = ClipboardHistory::read(snapshotOf({ kUtf8, html }, { { kUtf8, "t" }, { html, "<b>t</b>" } }));
    EXPECT_EQ(std::get<ClipboardHistory::PendingText>(*htmlOnly).richTextType, html);
    EXPECT_EQ(std::get<ClipboardHistory::PendingText>(*htmlOnly).richText, QByteArray("<b>t</b>"));
}

TEST(ClipboardCaptureTest, HashIsSha256OfKindThenContent)
{
    // The kind's name runs straight into the content with no separator, "text" and "abc" hashed as
    // "textabc"; 32 bytes of digest give 64 hex digits. With the kind included, equal content
    // under two kinds has two hashes.
    EXPECT_EQ(ClipboardHistory::hash(QStringLiteral("text"), "abc"),
        QString::fromLatin1(QCryptographicHash::hash("textabc", QCryptographicHash::Sha256).toHex()));
    EXPECT_EQ(ClipboardHistory::hash(QStringLiteral("text"), "abc").size(), 64);
    EXPECT_NE(ClipboardHistory::hash(QStringLiteral("text"), "x"), ClipboardHistory::hash(QStringLiteral("link"), "x"));
}

TEST(ClipboardCaptureTest, LinkRules)
{
    // The scheme may be in either case. A web address needs a host, mailto does not, and a space
    // or newline inside rules a link out.
    const std::pair<const char*, bool> cases[] = {
        { "https://example.org/a?b=1", true },
        { "HTTPS://EXAMPLE.ORG", true },
        { "mailto:someone@example.org", true },
        { "http:///nohost", false },
        { "http:", false },
        { "https://exa mple.org", false },
        { "ftp://example.org/file", false },
        { "example.org", false },
        { "", false },
        { "https://example.org\n/x", false },
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ClipboardHistory::isLink(QString::fromUtf8(text)), expected) << text;
}

TEST(ClipboardCaptureTest, WhatEachPendingBecomes)
{
    const QString name = QStringLiteral("Editor");
    const QString id = QStringLiteral("org.example.Editor");

    // A link is trimmed before it is stored and hashed, unlike the text further down, which keeps
    // its blanks in storage.
    auto link = ClipboardHistory::capture(ClipboardHistory::PendingText { QStringLiteral("  https://example.org/x \n"), {}, {} }, name, id);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->kind, ClipboardKind::link);
    EXPECT_EQ(link->text, QStringLiteral("https://example.org/x"));
    EXPECT_EQ(link->contentHash, ClipboardHistory::hash(QStringLiteral("link"), "https://example.org/x"));
    EXPECT_FALSE(link->payload);
    EXPECT_EQ(link->sourceBundleID, id);

    // Because the hash ignores outer blanks, "two words" copied with or without them gets the same
    // hash, while pasting still gives back what was copied.
    auto text = ClipboardHistory::capture(
        ClipboardHistory::PendingText { QStringLiteral("  two words \n"), QByteArray("{\\rtf1}"), ClipboardFormats::rtf() }, name, id);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->kind, ClipboardKind::text);
    EXPECT_EQ(text->text, QStringLiteral("  two words \n")) << "stored untrimmed";
    EXPECT_EQ(text->contentHash, ClipboardHistory::hash(QStringLiteral("text"), "two words")) << "hashed trimmed";
    EXPECT_EQ(text->payload, QByteArray("{\\rtf1}"));
    EXPECT_EQ(text->payloadType, ClipboardFormats::rtf());

    // The paths are joined by newlines and that string is hashed, so the same files in another
    // order give another hash. A space in a path needs no escaping.
    auto files = ClipboardHistory::capture(ClipboardHistory::PendingFiles { { "/a", "/b c", "/d" } }, std::nullopt, std::nullopt);
    ASSERT_TRUE(files);
    EXPECT_EQ(files->kind, ClipboardKind::file);
    EXPECT_EQ(files->text, QStringLiteral("/a\n/b c\n/d"));
    EXPECT_EQ(files->contentHash, ClipboardHistory::hash(QStringLiteral("file"), "/a\n/b c\n/d"));
    EXPECT_FALSE(files->sourceAppName);
}

TEST(ClipboardCaptureTest, ImagesBecomePngWithAThumbnail)
{
    // The longer side is brought down to 480 and the other follows: 1200 to 480 is a factor of
    // 0.4, and 600 becomes 240.
    const QByteArray png = encodedImage(1200, 600, "png");
    auto asIs = ClipboardHistory::capture(ClipboardHistory::PendingImage { png }, {}, {});
    ASSERT_TRUE(asIs);
    EXPECT_EQ(asIs->kind, ClipboardKind::image);
    EXPECT_EQ(asIs->payload, png) << "PNG is kept byte for byte";
    EXPECT_EQ(asIs->payloadType, QStringLiteral("image/png"));
    EXPECT_EQ(asIs->text, QString());
    EXPECT_EQ(asIs->contentHash, ClipboardHistory::hash(QStringLiteral("image"), png));
    ASSERT_TRUE(asIs->thumbnail);
    const QImage thumbnail = QImage::fromData(*asIs->thumbnail, "png");
    EXPECT_EQ(thumbnail.size(), QSize(480, 240));

    // Qt reads TIFF through an optional plugin, so the conversion is checked just where that
    // plugin is installed.
    if (QImageReader::supportedImageFormats().contains("tiff")) {
        const QByteArray tiff = encodedImage(10, 20, "tiff");
        auto converted = ClipboardHistory::capture(ClipboardHistory::PendingImage { tiff }, {}, {});
        ASSERT_TRUE(converted);
        EXPECT_TRUE(converted->payload->startsWith("\x89PNG"));
        EXPECT_EQ(QImage::fromData(*converted->payload).size(), QSize(10, 20));
        EXPECT_EQ(QImage::fromData(*converted->thumbnail).size(), QSize(10, 20)) << "never enlarged";
    }

    EXPECT_FALSE(ClipboardHistory::capture(ClipboardHistory::PendingImage { QByteArray("not an image") }, {}, {}));
}

TEST(ClipboardCaptureTest, ImagesAboveFortyMegapixelsAreNotDecoded)
{
    // 8000 × 6000 is 48 million pixels, past the forty million, while the data itself is 70 bytes
    // long.
    const QByteArray huge = hugeBmp(8000, 6000);
    // Shows that Qt can read the claimed size from the header. Without this, the refusals below
    // might merely mean that the bytes were unreadable.
    QBuffer probe;
    probe.setData(huge);
    EXPECT_EQ(QImageReader(&probe).size(), QSize(8000, 6000));
    EXPECT_FALSE(ClipboardImages::pngData(huge));
    EXPECT_FALSE(ClipboardImages::thumbnailImage(huge, 480));
    // A small BMP does get a thumbnail, so the refusal above is due to the size and not the
    // format.
    EXPECT_TRUE(ClipboardImages::thumbnailImage(encodedImage(40, 30, "bmp"), 480));
}

TEST(ClipboardExclusionsTest, ParsingAndEditing)
{
    // Entries are split at commas and trimmed, also of the wide Unicode space; empty ones are
    // dropped and a repeated one is kept once, in order of first appearance.
    ClipboardExcludedApps apps(QStringLiteral(" com.a.x ,\u2003, com.b.y,com.a.x,"));
    EXPECT_EQ(apps.bundleIDs(), (QStringList { "com.a.x", "com.b.y" }));
    EXPECT_EQ(apps.rawValue(), QStringLiteral("com.a.x,com.b.y"));

    EXPECT_EQ(ClipboardExcludedApps(QStringLiteral("Com.A.X,com.a.x")).bundleIDs().size(), 2) << "letter case matters";
    EXPECT_EQ(ClipboardExcludedApps(QStringLiteral("a\nb, c")).bundleIDs(), (QStringList { "a\nb", "c" })) << "newlines are kept";
    EXPECT_TRUE(ClipboardExcludedApps(QString()).bundleIDs().isEmpty());

    // An ID already listed and an empty one both leave the value as it was.
    apps.add(QStringLiteral("com.a.x"));
    apps.add(QString());
    EXPECT_EQ(apps.rawValue(), QStringLiteral("com.a.x,com.b.y"));
    // A new ID is appended as given, so its leading space stays in the raw value, even after
    // another entry is removed.
    apps.add(QStringLiteral(" com.c.z"));
    EXPECT_EQ(apps.rawValue(), QStringLiteral("com.a.x,com.b.y, com.c.z"));
    apps.remove(QStringLiteral("com.b.y"));
    apps.remove(QStringLiteral("missing"));
    EXPECT_EQ(apps.rawValue(), QStringLiteral("com.a.x, com.c.z"));
    ClipboardExcludedApps one(QStringLiteral("only"));
    // Removing the sole entry leaves an empty string, with no comma behind.
    one.remove(QStringLiteral("only"));
    EXPECT_EQ(one.rawValue(), QString());
}

TEST(ClipboardPollTest, CapturesChangesOnceWithTheirSource)
{
    ClipboardRig rig;
    // The offer is made before start, so this also shows that content already on the clipboard is
    // picked up when the history starts.
    rig.offerText(QStringLiteral("  https://example.org  "));
    rig.history->start();
    ASSERT_TRUE(spinUntil([&] { return rig.history->items().size() == 1; }));
    // Held as a copy, because the list changes below and the clip's ID is compared again
    // afterwards.
    ClipboardItem first = rig.history->items().first();
    EXPECT_EQ(first.kind, ClipboardKind::link);
    EXPECT_EQ(first.text, QStringLiteral("https://example.org"));
    EXPECT_EQ(first.sourceAppName, QStringLiteral("Editor"));
    EXPECT_EQ(first.sourceBundleID, QStringLiteral("org.example.Editor"));
    EXPECT_TRUE(rig.history->hasLoaded());

    // The same address again updates that clip and moves it to the top.
    rig.offerText(QStringLiteral("plain words"));
    ASSERT_TRUE(rig.pollUntil(2));
    // A minute's distance gives the repeated copy a later time than "plain words", so it has a
    // clear claim to the top.
    rig.clock->advance(60'000);
    rig.offerText(QStringLiteral("https://example.org"));
    rig.history->poll();
    // The count is 2 both before and after this copy, so the wait has to watch which clip is on
    // top.
    ASSERT_TRUE(spinUntil([&] { return rig.history->items().first().kind == ClipboardKind::link; }));
    EXPECT_EQ(rig.history->items().size(), 2);
    EXPECT_EQ(rig.history->items().first().id, first.id);

    // No change, no second look.
    const int reads = rig.source.snapshots();
    rig.history->poll();
    EXPECT_EQ(rig.source.snapshots(), reads);
}

TEST(ClipboardPollTest, ExcludedApplicationsAndMarkedContentLandNothing)
{
    ClipboardRig rig;
    // The second entry is the rig's own editor in capitals. Entries match by exact case, so it
    // must not shut the editor out, as the last step shows.
    rig.defaults.setString(ClipboardHistory::excludedAppsKey(), QStringLiteral("org.example.Vault, ORG.EXAMPLE.EDITOR"));
    rig.history->start();
    ASSERT_TRUE(spinUntil([&] { return rig.history->hasLoaded(); }));

    rig.app->set({ QStringLiteral("Vault"), QStringLiteral("org.example.Vault") });
    rig.offerText(QStringLiteral("password"));
    rig.history->poll();
    // Another application comes to the front: the change was consumed.
    rig.app->set({ QStringLiteral("Editor"), QStringLiteral("org.example.Editor") });
    rig.history->poll();
    // A refusal sends no signal to wait for, so the loop gets a fixed time in which a wrongly
    // recorded clip could reach the store.
    spinFor(100);
    EXPECT_TRUE(rig.stored().isEmpty());

    // The editor is in front now and is not excluded, so the marker alone has to keep this content
    // out.
    rig.source.offer({ QStringLiteral("text/plain;charset=utf-8"), QStringLiteral("x-kde-passwordManagerHint") },
        { { QStringLiteral("text/plain;charset=utf-8"), "hunter2" }, { QStringLiteral("x-kde-passwordManagerHint"), "secret" } });
    rig.history->poll();
    spinFor(100);
    EXPECT_TRUE(rig.stored().isEmpty());

    rig.offerText(QStringLiteral("ordinary")); // the editor's id differs in case from the entry
    ASSERT_TRUE(rig.pollUntil(1));
}

// A clip made in the history and text copied in one of our own windows (which
// need not be the active one): one application, one source.
TEST(ClipboardPollTest, OurOwnClipsCarryOneSourceWhateverRecordedThem)
{
    ClipboardRig rig;
    rig.history->start();
    ASSERT_TRUE(spinUntil([&] { return rig.history->hasLoaded(); }));
    ASSERT_TRUE(awaitTask(rig.history->create(QStringLiteral("made in the history"))));

    // The rig's front application is still the editor. The source must therefore come from the
    // write having been ours, not from the window in front.
    ClipboardWrite copied;
    copied.formats.append({ ClipboardFormats::plainText(), QByteArrayLiteral("copied in a note") });
    rig.source.write(copied);
    ASSERT_TRUE(rig.pollUntil(2));

    for (const ClipboardItem& item : rig.stored()) {
        EXPECT_EQ(item.sourceAppName, ClipboardHistory::ownName()) << item.text.toStdString();
        EXPECT_EQ(item.sourceBundleID, ClipboardHistory::ownID()) << item.text.toStdString();
    }

    // Another program's copy keeps its own source.
    rig.offerText(QStringLiteral("from the editor"));
    ASSERT_TRUE(rig.pollUntil(3));
    EXPECT_EQ(rig.history->items().first().sourceBundleID, QStringLiteral("org.example.Editor"));
}

// Another program's offer while our window is in front (xclip, a script):
// the selection's owner names it when it can be told, else nobody does, and
// never this application, even when the owner resolves to one of our windows.
TEST(ClipboardPollTest, OffersWhileOurWindowIsInFrontAreNotOurs)
{
    // An expectedID of nullopt means that the clip is stored without a source.
    struct Case {
        const char* text;
        ActiveApplicationInfo owner;
        std::optional<QString> expectedID;
    };
    // The second owner has the same values as the application put in front below, true included,
    // so a clip that took its source from the owner unchecked would be marked as ours.
    const Case cases[] = {
        { "from a windowless client", {}, std::nullopt },
        { "owned by our own window", { QStringLiteral("vantle"), QStringLiteral("vantle"), true }, std::nullopt },
        { "owned by a terminal", { QStringLiteral("Terminal"), QStringLiteral("org.example.Terminal") },
            QStringLiteral("org.example.Terminal") },
    };
    ClipboardRig rig;
    rig.history->start();
    ASSERT_TRUE(spinUntil([&] { return rig.history->hasLoaded(); }));
    // Our window stays in front for all the cases; what changes between them is the owner of the
    // clipboard.
    rig.app->set({ QStringLiteral("vantle"), QStringLiteral("vantle"), true });
    qsizetype count = 0;
    for (const Case& c : cases) {
        rig.app->setClipboardOwner(c.owner);
        rig.offerText(QString::fromUtf8(c.text));
        // The three texts differ, so none merges with an earlier clip and the expected count rises
        // by one each time round.
        ASSERT_TRUE(rig.pollUntil(++count)) << c.text;
        const ClipboardItem item = rig.history->items().first();
        EXPECT_EQ(item.text, QString::fromUtf8(c.text));
        EXPECT_EQ(item.sourceBundleID, c.expectedID) << c.text;
        EXPECT_NE(item.sourceAppName, ClipboardHistory::ownName()) << c.text;
    }
}

TEST(ClipboardPollTest, ChangeNoticesArmOnePollAndIdleArmsNone)
{
    ClipboardRig rig;
    rig.history->start();
    ASSERT_TRUE(spinUntil([&] { return rig.history->hasLoaded(); }));
    const int reads = rig.source.snapshots();
    // Three offers arrive before the event loop runs again, and no poll is called by hand. The
    // single read finds the last text, so "one" and "two" leave no clip.
    rig.offerText(QStringLiteral("one"));
    rig.offerText(QStringLiteral("two"));
    rig.offerText(QStringLiteral("three"));
    ASSERT_TRUE(spinUntil([&] { return rig.history->items().size() == 1; }));
    EXPECT_EQ(rig.history->items().first().text, QStringLiteral("three"));
    EXPECT_EQ(rig.source.snapshots(), reads + 1) << "a burst is read once";
    // The pause is long enough for a poll that kept rearming itself to show up as further reads.
    spinFor(700);
    EXPECT_EQ(rig.source.snapshots(), reads + 1) << "no reads while nothing changes";
}

// When the program that copied quits, the clip recorded from its content is
// offered in its place, also when it quits while the copy is still being
// recorded; content that was not kept is never replaced by an older clip.
TEST(ClipboardCaptureTest, AnAbandonedClipboardGetsTheClipRecordedFromIt)
{
    ClipboardRig rig;
    rig.offerText(QStringLiteral("first"));
    ASSERT_TRUE(rig.pollUntil(1));
    // Once the clipboard has no owner, the next poll writes the recorded clip back to it; writes()
    // counts those take-overs.
    rig.source.abandon();
    rig.history->poll();
    ASSERT_TRUE(spinUntil([&] { return rig.source.writes() == 1; }));
    EXPECT_EQ(rig.source.lastWrite().formats.first().second, QByteArray("first"));

    // Gone before the history had recorded it.
    rig.offerText(QStringLiteral("second"));
    // There is no wait between these calls, so the second poll finds the clipboard abandoned while
    // the first one's recording may still be under way. The take-over has to deliver "second" and
    // not the older "first".
    rig.history->poll();
    rig.source.abandon();
    rig.history->poll();
    ASSERT_TRUE(spinUntil([&] { return rig.source.writes() == 2; }));
    EXPECT_EQ(rig.source.lastWrite().formats.first().second, QByteArray("second"));

    rig.source.offer(
        { QStringLiteral("text/plain"), QStringLiteral("x-kde-passwordManagerHint") }, { { QStringLiteral("text/plain"), "secret" } });
    rig.history->poll();
    // Gives the marked offer time to be looked at and turned down before its program goes away.
    spinFor(100);
    rig.source.abandon();
    rig.history->poll();
    spinFor(100);
    // Still the two writes from before: "second" is the newest stored clip, but it did not come
    // from the content that has just gone, so it is not offered.
    EXPECT_EQ(rig.source.writes(), 2);
    EXPECT_EQ(rig.stored().size(), 2);
}

// A copy whose program quits within the same look was never read: neither
// an ordinary nor a concealed one is replaced by the clip recorded before it.
TEST(ClipboardCaptureTest, AnOfferGoneWithinOneLookIsNeverReplacedByAnOlderClip)
{
    // The same steps run for an ordinary and for a marked offer, each with a fresh rig so that the
    // counts start at zero.
    const QList<QStringList> offers { { QStringLiteral("text/plain") },
        { QStringLiteral("text/plain"), QStringLiteral("x-kde-passwordManagerHint") } };
    for (const QStringList& types : offers) {
        ClipboardRig rig;
        rig.offerText(QStringLiteral("first"));
        ASSERT_TRUE(rig.pollUntil(1));
        // Offer and abandonment both come before the poll, so the poll meets a change whose
        // content can no longer be read.
        rig.source.offer(types, { { QStringLiteral("text/plain"), "second" } });
        rig.source.abandon();
        rig.history->poll();
        // The store answers in order: once this read is back, a take-over's
        // read of the older clip would have been back and written too.
        EXPECT_EQ(rig.stored().size(), 1);
        // Runs results already queued for this thread, so that a take-over's write would be
        // included in the count below.
        deliverPostedWork();
        EXPECT_EQ(rig.source.writes(), 0) << types.join(QLatin1Char(' ')).toStdString();
        // The clipboard is left without an owner, since putting "first" there would hand the user
        // something other than the last copy.
        EXPECT_TRUE(rig.source.isAbandoned());
    }
}
