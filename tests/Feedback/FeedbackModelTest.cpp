/*
 * Runs FeedbackModel end to end: a call on the model goes through a FeedbackClient to a local HTTP
 * server, and the test then reads the model's properties. The server's handler looks at the
 * fixture's fields when a request arrives, so a test changes an answer by assigning a field before
 * its next call. Work that takes time comes back as a QCoro task, which test::await drives to its
 * end. Tests about overlapping work start two tasks before awaiting either.
 */
#include "FeatureUI/Feedback/FeedbackModel.h"

#include "FeedbackTestSupport.h"
#include "Platform/Clipboard/ClipboardSource.h"

#include <QBuffer>
#include <QImageWriter>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace vantle {
namespace {

using Code = QHttpServerResponse::StatusCode;
using test::entryJson;
using test::json;

QByteArray png(int width, int height, QColor color = Qt::darkCyan)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

// A model over a local service whose answers the test sets.
struct ModelFixture {
    // The server is declared before the model because the model's initialiser asks it for a URL;
    // members are built in this order and destroyed in reverse, so the model goes first.
    test::TestHttpServer server;
    QByteArray listBody = "{\"entries\":[],\"remaining\":5}";
    Code submitCode = Code::Created;
    // The id "new" and the remaining 4 differ from the list's answer, so a test can tell which of
    // the two the model took over.
    QByteArray submitBody = "{\"entry\":" + entryJson("new") + ",\"remaining\":4}";
    // Runs in the handler before the answer is built, so the model is still waiting for its
    // submission at that moment.
    std::function<void()> duringSubmit;
    FeedbackModel model { test::clientFor(server.url(test::kFeedbackPath)) };

    ModelFixture()
    {
        // One path serves three purposes: a POST is a submission, a GET with a screenshot query
        // fetches a picture, and other GETs fetch the list. The lambda holds the fixture's
        // address, so a fixture must stay where it was built.
        server.add(test::kFeedbackPath, [this](const QHttpServerRequest& request) {
            if (request.method() == QHttpServerRequest::Method::Post) {
                if (duringSubmit)
                    duringSubmit();
                return json(submitBody, submitCode);
            }
            if (request.query().hasQueryItem(QStringLiteral("screenshot")))
                return QHttpServerResponse("image/png", png(4, 3));
            return json(listBody);
        });
    }

    void fill()
    {
        // The spaces around the title let tests tell the trimmed text that is sent from the text
        // kept in the form.
        model.setTitle(QStringLiteral("  It crashed "));
        model.setDetails(QStringLiteral("When I pressed the button."));
    }
};

TEST(FeedbackModel, FieldsAreClippedByCharacters)
{
    ModelFixture f;
    QSignalSpy titles(&f.model, &FeedbackModel::titleChanged);
    f.model.setTitle(QString(130, u'a'));
    EXPECT_EQ(f.model.title(), QString(120, u'a'));
    EXPECT_EQ(titles.count(), 1);
    // The field holding more than was kept hears back, though nothing changed.
    f.model.setTitle(QString(121, u'a'));
    EXPECT_EQ(titles.count(), 2);
    // Exactly 120 equals the stored title and nothing was cut, so no signal follows and the count
    // stays at 2.
    f.model.setTitle(QString(120, u'a'));
    EXPECT_EQ(titles.count(), 2);

    // Each round adds one visible character made of three code points, or five UTF-16 units. The
    // whole text is 600 units long but 120 characters, so a limit counted in units would cut it.
    QString emoji;
    for (int i = 0; i < 120; ++i)
        emoji += QStringLiteral("\U0001F469\u200D\U0001F4BB");
    f.model.setTitle(emoji);
    EXPECT_EQ(f.model.title(), emoji);
    f.model.setDetails(QString(5001, u'd'));
    EXPECT_EQ(f.model.details().size(), 5000);
}

TEST(FeedbackModel, CanSendNeedsBothTextsAndRoom)
{
    ModelFixture f;
    // Text of nothing but white space counts as missing, in the title as well as in the details.
    const struct {
        const char* title;
        const char* details;
        bool expected;
    } cases[] = { { "   ", "details", false }, { "Title", "", false }, { "Title", " \n ", false }, { "Title", "details", true } };
    for (const auto& [title, details, expected] : cases) {
        f.model.setTitle(QString::fromLatin1(title));
        f.model.setDetails(QString::fromLatin1(details));
        EXPECT_EQ(f.model.canSend(), expected) << title << "/" << details;
    }
    EXPECT_FALSE(f.model.hasReachedLimit());
    // The fields still hold the last case's valid texts, so the remaining count of 0 alone turns
    // canSend off.
    f.listBody = "{\"entries\":[],\"remaining\":0,\"resetsAt\":\"2026-12-20T08:00:00Z\"}";
    test::await(f.model.refresh());
    EXPECT_TRUE(f.model.hasReachedLimit());
    EXPECT_FALSE(f.model.canSend());
    EXPECT_EQ(f.model.allowanceLabel(), QStringLiteral("Daily limit reached"));
    // Only the start is compared, since the wording of a reset time depends on the current moment
    // and time zone.
    EXPECT_TRUE(f.model.allowanceDescription().startsWith(QStringLiteral("You can send another ")));

    // Both texts are valid here, so what blocks sending is the absent endpoint.
    FeedbackModel offline(test::clientFor(std::nullopt));
    offline.setTitle(QStringLiteral("Title"));
    offline.setDetails(QStringLiteral("details"));
    EXPECT_FALSE(offline.canSend());
    EXPECT_EQ(offline.footerText(), QStringLiteral("This build has no feedback service."));
    // The sent list gives the same reason, not advice about the connection.
    test::await(offline.refresh());
    EXPECT_EQ(offline.listError(), QStringLiteral("This build has no feedback service."));
    EXPECT_FALSE(offline.isLoading());
    EXPECT_FALSE(offline.hasLoaded());
}

TEST(FeedbackModel, RefreshRunsOnceAtATimeAndKeepsTheListOnFailure)
{
    ModelFixture f;
    f.listBody = "{\"entries\":[" + entryJson("a") + "],\"remaining\":3}";
    // Before the first answer the label states the general limit; afterwards it counts what the
    // server says remains.
    EXPECT_EQ(f.model.allowanceLabel(), QStringLiteral("Up to 5 a day"));
    // QCoro tasks start running when called, so the first refresh is already under way when the
    // second begins. The second must join or give up without a request of its own, hence the count
    // of 1.
    QCoro::Task<void> first = f.model.refresh();
    QCoro::Task<void> second = f.model.refresh();
    test::await(std::move(first));
    test::await(std::move(second));
    EXPECT_EQ(f.server.count(test::kFeedbackPath), 1);
    EXPECT_TRUE(f.model.hasLoaded());
    EXPECT_EQ(f.model.entryCount(), 1);
    EXPECT_EQ(f.model.allowanceLabel(), QStringLiteral("3 more today"));

    // The status is still 200 but the body can't be decoded. That counts as a server problem, and
    // the entry loaded before stays.
    f.listBody = "not json";
    test::await(f.model.refresh());
    EXPECT_EQ(f.model.listError(), QStringLiteral("The feedback server had a problem (error 200). Try again later."));
    EXPECT_EQ(f.model.entryCount(), 1);
    EXPECT_FALSE(f.model.isLoading());
}

TEST(FeedbackModel, SendPutsTheEntryFirstAndClearsTheForm)
{
    ModelFixture f;
    // The list already holds the id that the submission will return. Sending must move that entry
    // to the front, from old, new to new, old, and not show it twice.
    f.listBody = "{\"entries\":[" + entryJson("old") + "," + entryJson("new") + "],\"remaining\":5}";
    test::await(f.model.refresh());
    f.fill();
    test::await(f.model.send());
    const QJsonObject sent = QJsonDocument::fromJson(f.server.hits[test::kFeedbackPath].last().body).object();
    EXPECT_EQ(sent.value("title").toString(), QStringLiteral("It crashed"));
    ASSERT_EQ(f.model.entryCount(), 2);
    EXPECT_EQ(f.model.entryList()[0].id, QStringLiteral("new"));
    EXPECT_EQ(f.model.entryList()[1].id, QStringLiteral("old"));
    EXPECT_TRUE(f.model.title().isEmpty());
    EXPECT_TRUE(f.model.details().isEmpty());
    EXPECT_EQ(f.model.notice(), QStringLiteral("Thanks! Your bug report was sent."));
    // The 4 comes from the submission's answer and replaces the 5 from the list.
    EXPECT_EQ(f.model.allowance()->remaining, 4);
    // The notice stays until something is typed.
    f.model.setTitle(QString());
    EXPECT_FALSE(f.model.notice().isEmpty());
    f.model.setDetails(QStringLiteral("x"));
    EXPECT_TRUE(f.model.notice().isEmpty());
}

TEST(FeedbackModel, WhatChangesDuringASendStays)
{
    ModelFixture f;
    f.fill();
    // The request already carries the old details when this changes them. After the answer the
    // title still matches what was sent and is cleared, while the newer details must survive.
    f.duringSubmit = [&f] { f.model.setDetails(QStringLiteral("Typed while sending")); };
    test::await(f.model.send());
    EXPECT_TRUE(f.model.title().isEmpty());
    EXPECT_EQ(f.model.details(), QStringLiteral("Typed while sending"));
}

TEST(FeedbackModel, DailyLimitRefusalUsesUpTheAllowance)
{
    ModelFixture f;
    f.fill();
    f.submitCode = Code::TooManyRequests;
    // Without a reset time the allowance becomes 0 with no date, and the message leaves out when
    // sending is possible again.
    f.submitBody = R"({"code":"daily-limit"})";
    test::await(f.model.send());
    EXPECT_EQ(f.model.allowance(), (FeedbackAllowance { 0, std::nullopt }));
    EXPECT_EQ(f.model.formError(), QStringLiteral("You've sent 5 in the last 24 hours, the most Vantle allows."));
    EXPECT_FALSE(f.model.canSend());
    // A refusal leaves the form as typed, outer spaces included, so that nothing has to be written
    // again.
    EXPECT_EQ(f.model.title(), QStringLiteral("  It crashed "));
    // The list still answers with 5 remaining, which lifts the limit the refusal had set.
    test::await(f.model.refresh());
    EXPECT_TRUE(f.model.canSend());
}

TEST(FeedbackModel, OnlyTheNewestAttachmentApplies)
{
    ModelFixture f;
    // A picture this large takes far longer to convert than the 30 × 20 one, so the older task is
    // likely to finish last.
    QImage big(4000, 3000, QImage::Format_RGB32);
    big.fill(Qt::red);
    QByteArray slow;
    {
        QBuffer buffer(&slow);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, "png").write(big);
    }
    QSignalSpy preparing(&f.model, &FeedbackModel::preparingChanged);
    QCoro::Task<void> older = f.model.attachScreenshot(slow);
    QCoro::Task<void> newer = f.model.attachScreenshot(png(30, 20));
    test::await(std::move(newer));
    // Two starts and one end: the older one still converts, and the flag holds.
    if (preparing.count() == 3) {
        EXPECT_TRUE(f.model.isPreparingScreenshot());
    }
    // The older task must end too before the checks mean anything: if its late result were
    // applied, the width would no longer be 30.
    test::await(std::move(older));
    ASSERT_TRUE(f.model.hasScreenshot());
    EXPECT_EQ(f.model.screenshot()->pixelWidth, 30);
    EXPECT_FALSE(f.model.isPreparingScreenshot());
    EXPECT_FALSE(f.model.previewSource().isEmpty());
    EXPECT_TRUE(f.model.screenshotSizeText().startsWith(QStringLiteral("30 \u00D7 20 \u00B7 ")));

    // A failed attachment reports its error but leaves the earlier screenshot in place.
    test::await(f.model.attachScreenshot(QByteArray("not an image")));
    EXPECT_EQ(f.model.formError(), QStringLiteral("Vantle can't read that image. Choose a PNG, JPEG or WebP file."));
    EXPECT_EQ(f.model.screenshot()->pixelWidth, 30);
    f.model.removeScreenshot();
    EXPECT_FALSE(f.model.hasScreenshot());
    EXPECT_TRUE(f.model.previewSource().isEmpty());
}

TEST(FeedbackModel, PasteTakesFilesThenPngThenTiff)
{
    ModelFixture f;
    FakeClipboardSource clipboard;
    f.model.setClipboard(&clipboard);
    QTemporaryDir dir;
    // The widths tell the sources apart: 40 is the file, 7 the PNG data and 9 the TIFF data.
    const QString file = dir.filePath(QStringLiteral("shot.png"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(png(40, 10));
    // Closing writes out buffered bytes, so the paste reads a complete file.
    out.close();

    clipboard.offer({ ClipboardFormats::uriList(), ClipboardFormats::png() },
        { { ClipboardFormats::uriList(), QUrl::fromLocalFile(file).toEncoded() + "\r\n" }, { ClipboardFormats::png(), png(7, 7) } });
    test::await(f.model.pasteScreenshot());
    ASSERT_TRUE(f.model.hasScreenshot());
    EXPECT_EQ(f.model.screenshot()->pixelWidth, 40);

    clipboard.offer({ ClipboardFormats::png() }, { { ClipboardFormats::png(), png(7, 7) } });
    test::await(f.model.pasteScreenshot());
    EXPECT_EQ(f.model.screenshot()->pixelWidth, 7);

    // Writing this needs Qt's TIFF image plugin; without it the bytes stay empty and the paste has
    // nothing to read.
    QImage tiffImage(9, 9, QImage::Format_RGB32);
    tiffImage.fill(Qt::blue);
    QByteArray tiff;
    QBuffer buffer(&tiff);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "tiff").write(tiffImage);
    clipboard.offer({ ClipboardFormats::tiff() }, { { ClipboardFormats::tiff(), tiff } });
    test::await(f.model.pasteScreenshot());
    EXPECT_EQ(f.model.screenshot()->pixelWidth, 9);

    // A file that is no picture gives the unreadable-image message, whereas a clipboard with only
    // text gives the one about having no image.
    const QString text = dir.filePath(QStringLiteral("notes.txt"));
    QFile notes(text);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("plain words");
    notes.close();
    clipboard.offer({ ClipboardFormats::uriList() }, { { ClipboardFormats::uriList(), QUrl::fromLocalFile(text).toEncoded() } });
    test::await(f.model.pasteScreenshot());
    EXPECT_EQ(f.model.formError(), QStringLiteral("Vantle can't read that image. Choose a PNG, JPEG or WebP file."));

    clipboard.offer({ ClipboardFormats::plainText() }, { { ClipboardFormats::plainText(), "words" } });
    test::await(f.model.pasteScreenshot());
    EXPECT_EQ(f.model.formError(), QStringLiteral("The clipboard has no image. Copy a screenshot first, or choose a file."));
}

TEST(FeedbackModel, SentScreenshotsAreCachedByTheLastEight)
{
    ModelFixture f;
    const auto requests = [&f] { return f.server.count(test::kFeedbackPath); };
    const QImage first = test::await(f.model.screenshotImage(QStringLiteral("e0")));
    EXPECT_EQ(first.size(), QSize(4, 3));
    test::await(f.model.screenshotImage(QStringLiteral("e0")));
    EXPECT_EQ(requests(), 1);
    // Eight more pictures push e0 out of the cache: 1 + 8 makes 9 requests. Asking for e0 again
    // makes the tenth, while e8 is still held and adds none.
    for (int i = 1; i <= FeedbackModel::kScreenshotCacheSize; ++i)
        test::await(f.model.screenshotImage(QStringLiteral("e%1").arg(i)));
    EXPECT_EQ(requests(), 9);
    test::await(f.model.screenshotImage(QStringLiteral("e0")));
    EXPECT_EQ(requests(), 10);
    test::await(f.model.screenshotImage(QStringLiteral("e8")));
    EXPECT_EQ(requests(), 10);
}

} // namespace
} // namespace vantle
