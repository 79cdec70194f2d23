/*
 * Checks the translation between the feedback service's JSON and the program's types, without any
 * network. Answers go through decodeList, decodeSubmit or refusalError, which rest on key
 * conversion and date parsing, each tested here by itself as well; reports go the other way
 * through encode. Decoding is strict: a body with one wrong value gives no result, not a partial
 * one. The last test covers the sentences shown for errors, with a fixed time, zone and locale.
 */
#include "FeatureUI/Feedback/FeedbackProtocol.h"

#include "support/TestSupport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace vantle {
namespace {

using namespace FeedbackProtocol;
using test::utc;

// Other tests make broken bodies by replacing pieces of this text, so its exact spelling matters
// to them.
const char* const kEntry
    = R"({"id":"e1","kind":"bug","title":"T","description":"D","status":"open","created_at":"2026-12-19T08:04:13.250Z","has_screenshot":true})";

// The tail holds what follows the entries, without a leading comma, so a test can vary the
// allowance alone.
QByteArray listBody(const QByteArray& entry, const QByteArray& tail = R"("remaining":3)")
{
    return "{\"entries\":[" + entry + "]," + tail + "}";
}

TEST(FeedbackProtocol, SnakeKeysBecomeCamelCase)
{
    // Underscores at either end are kept, while those between words are dropped, even in a run:
    // a__b becomes aB. With an underscore inside, the words are lowered first, so RESETS_AT gives
    // resetsAt; a key without one, such as createdAt, keeps its capitals.
    const std::pair<const char*, const char*> cases[] = {
        { "created_at", "createdAt" },
        { "createdAt", "createdAt" },
        { "has_screenshot", "hasScreenshot" },
        { "RESETS_AT", "resetsAt" },
        { "_resets_at_", "_resetsAt_" },
        { "__id", "__id" },
        { "a__b", "aB" },
        { "", "" },
    };
    for (const auto& [key, expected] : cases)
        EXPECT_EQ(snakeToCamel(QString::fromLatin1(key)), QString::fromLatin1(expected)) << key;
}

TEST(FeedbackProtocol, DatesOfBothFormsAndTheirOffsets)
{
    EXPECT_EQ(parseDate(u"2026-12-19T08:04:13.250Z"), utc(2026, 12, 19, 8, 4, 13, 250));
    EXPECT_EQ(parseDate(u"2026-12-19T08:04:13Z"), utc(2026, 12, 19, 8, 4, 13));
    // The fraction .5 means 500 ms, not 5, and the offset may lack its colon. An offset ahead of
    // UTC is subtracted, 09:04 less 1:00 being 08:04; one behind is added, 03:34 plus 4:30 giving
    // 08:04 too.
    EXPECT_EQ(parseDate(u"2026-12-19T09:04:13.5+0100"), utc(2026, 12, 19, 8, 4, 13, 500));
    EXPECT_EQ(parseDate(u"2026-12-19T09:04:13+01:00"), utc(2026, 12, 19, 8, 4, 13));
    EXPECT_EQ(parseDate(u"2026-12-19T03:34:13-04:30"), utc(2026, 12, 19, 8, 4, 13));
    // These break one rule or another: a month 13, a 30 February, an hour 24, a minute 60, a
    // missing offset, a space for the T, a point without digits, an offset of 25 hours, text after
    // the end, or a bare number.
    for (const char16_t* bad :
        { u"", u"2026-13-01T00:00:00Z", u"2026-02-30T00:00:00Z", u"2026-12-19T24:00:00Z", u"2026-12-19T08:60:00Z", u"2026-12-19T08:04:13",
            u"2026-12-19 08:04:13Z", u"2026-12-19T08:04:13.Z", u"2026-12-19T08:04:13+25:00", u"2026-12-19T08:04:13Zjunk", u"1766131453" })
        EXPECT_FALSE(parseDate(bad).has_value()) << QString::fromUtf16(bad).toStdString();
}

TEST(FeedbackProtocol, ListDecodesSnakeAndCamelKeys)
{
    const std::optional<ListResult> list = decodeList(listBody(kEntry, R"("remaining":3,"resets_at":"2026-12-20T08:00:00Z")"));
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->entries.size(), 1);
    EXPECT_EQ(list->entries[0],
        (FeedbackEntry { QStringLiteral("e1"), FeedbackKind::bug, QStringLiteral("T"), QStringLiteral("D"), QStringLiteral("open"),
            utc(2026, 12, 19, 8, 4, 13, 250), true }));
    EXPECT_EQ(list->allowance, (FeedbackAllowance { 3, utc(2026, 12, 20, 8) }));

    // The unknown key is ignored, empty texts are allowed, the status may be any word, and a null
    // reset time reads the same as an absent one.
    const auto camel = decodeList(listBody(
        R"({"id":"e2","kind":"feedback","title":"","description":"","status":"x","createdAt":"2026-12-19T08:04:13Z","hasScreenshot":false,"extra":1})",
        R"("remaining":0,"resetsAt":null)"));
    ASSERT_TRUE(camel.has_value());
    EXPECT_EQ(camel->entries[0].kind, FeedbackKind::feedback);
    EXPECT_EQ(camel->allowance, (FeedbackAllowance { 0, std::nullopt }));
}

TEST(FeedbackProtocol, OneBadValueMakesTheWholeBodyUnreadable)
{
    // QByteArray::replace changes the array it is called on, so each case below works on a copy.
    const QByteArray good = kEntry;
    // The first ten change one value each: an unknown kind, a missing key, a wrong type, an
    // impossible date or a fractional count. The rest have the wrong shape or aren't JSON. If a
    // pattern stopped matching kEntry, its body would stay valid and the case would fail.
    const QList<QByteArray> bodies = {
        listBody(QByteArray(good).replace("\"bug\"", "\"idea\"")),
        listBody(QByteArray(good).replace(",\"has_screenshot\":true", "")),
        listBody(QByteArray(good).replace("\"2026-12-19T08:04:13.250Z\"", "1766131453")),
        listBody(QByteArray(good).replace("2026-12-19", "2026-13-19")),
        listBody(QByteArray(good).replace("\"2026-12-19T08:04:13.250Z\"", "\"\"")),
        listBody(QByteArray(good).replace("\"T\"", "null")),
        listBody(QByteArray(good).replace("true", "1")),
        listBody(good, R"("remaining":"3")"),
        listBody(good, R"("remaining":3.5)"),
        listBody(good, R"("remaining":3,"resetsAt":"soon")"),
        "{\"remaining\":3}",
        "[" + good + "]",
        "",
        "not json",
    };
    for (const QByteArray& body : bodies)
        EXPECT_FALSE(decodeList(body).has_value()) << body.toStdString();
}

TEST(FeedbackProtocol, SubmitAnswerNeedsEntryAndRemaining)
{
    const auto submitted = decodeSubmit(QByteArray("{\"entry\":") + kEntry + ",\"remaining\":4}");
    ASSERT_TRUE(submitted.has_value());
    EXPECT_EQ(submitted->entry.id, QStringLiteral("e1"));
    EXPECT_EQ(submitted->allowance.remaining, 4);
    // Either half alone is not enough: first the remaining count is left out, then the entry.
    EXPECT_FALSE(decodeSubmit(QByteArray("{\"entry\":") + kEntry + "}").has_value());
    EXPECT_FALSE(decodeSubmit("{\"remaining\":4}").has_value());
}

TEST(FeedbackProtocol, StatusTable)
{
    using Case = FeedbackError::Case;
    // This body is paired with other statuses too, to show that its code counts only for 429: with
    // 400 the result is still invalidEntry.
    const QByteArray limit = R"({"code":"daily-limit","resets_at":"2026-12-20T08:00:00Z"})";
    // For 429 the code must match exactly, capitals included. A missing or null reset time still
    // means the daily limit, but one that isn't a date spoils the body and gives the plain
    // tooManyRequests. Statuses without a case of their own keep their number in a server error.
    const struct {
        int status;
        QByteArray body;
        FeedbackError expected;
    } cases[] = {
        { 429, limit, FeedbackError::dailyLimit(utc(2026, 12, 20, 8)) },
        { 429, R"({"code":"daily-limit"})", FeedbackError::dailyLimit(std::nullopt) },
        { 429, R"({"code":"daily-limit","resetsAt":null})", FeedbackError::dailyLimit(std::nullopt) },
        { 429, R"({"code":"Daily-Limit"})", FeedbackError(Case::tooManyRequests) },
        { 429, R"({"code":"daily-limit","resetsAt":"later"})", FeedbackError(Case::tooManyRequests) },
        { 429, R"({"code":7})", FeedbackError(Case::tooManyRequests) },
        { 429, "", FeedbackError(Case::tooManyRequests) },
        { 429, "<html>", FeedbackError(Case::tooManyRequests) },
        { 400, limit, FeedbackError(Case::invalidEntry) },
        { 404, limit, FeedbackError(Case::notFound) },
        { 413, limit, FeedbackError(Case::screenshotTooLarge) },
        { 401, "", FeedbackError::server(401) },
        { 403, "", FeedbackError::server(403) },
        { 500, limit, FeedbackError::server(500) },
        { 503, "", FeedbackError::server(503) },
        { 0, "", FeedbackError::server(0) },
    };
    for (const auto& [status, body, expected] : cases)
        EXPECT_TRUE(refusalError(status, body) == expected) << status << " " << body.toStdString();
}

TEST(FeedbackProtocol, SubmitBodyLeavesOutWhatIsAbsent)
{
    SubmitBody body { FeedbackKind::feedback, QStringLiteral("Title \"quoted\""), QStringLiteral("Line\nnext"), std::nullopt, std::nullopt,
        QStringLiteral("Debian (6.1)") };
    QJsonObject json = QJsonDocument::fromJson(encode(body)).object();
    // QJsonObject returns its keys sorted, hence the alphabetical order. The two absent values
    // have no key at all, not a null one.
    EXPECT_EQ(json.keys(), (QStringList { "description", "kind", "os_version", "title" }));
    EXPECT_EQ(json.value("kind").toString(), QStringLiteral("feedback"));
    EXPECT_EQ(json.value("description").toString(), QStringLiteral("Line\nnext"));

    body.screenshot = QByteArray(3000, '\xff');
    body.appVersion = QStringLiteral("2.1 (340)");
    const QByteArray encoded = encode(body);
    // The line break in the description is escaped inside the JSON string, so a raw one could come
    // only from indented output or wrapped Base64.
    EXPECT_FALSE(encoded.contains('\n'));
    json = QJsonDocument::fromJson(encoded).object();
    EXPECT_EQ(QByteArray::fromBase64(json.value("screenshot").toString().toLatin1()), *body.screenshot);
    EXPECT_EQ(json.value("app_version").toString(), QStringLiteral("2.1 (340)"));
}

TEST(FeedbackProtocol, ErrorTextsAndResetPhrases)
{
    // A fixed zone and locale keep the expected texts the same on every machine.
    const CalendarHelper calendar(QTimeZone("Europe/Berlin"), QLocale(QLocale::English, QLocale::UnitedKingdom), Weekday::monday);
    const QDateTime now = utc(2026, 12, 19, 20, 0); // 21:00 in Berlin
    EXPECT_EQ(FeedbackError::resetPhrase(utc(2026, 12, 19, 22, 30), now, calendar), QStringLiteral("at 23:30"));
    // The UTC date is still the 19th, but in Berlin it is 00:05 on the 20th: the day is judged in
    // the calendar's zone.
    EXPECT_EQ(FeedbackError::resetPhrase(utc(2026, 12, 19, 23, 5), now, calendar), QStringLiteral("tomorrow at 00:05"));
    // This is the last minute of tomorrow in Berlin; the next case falls on the 21st and gets a
    // date.
    EXPECT_EQ(FeedbackError::resetPhrase(utc(2026, 12, 20, 22, 59), now, calendar), QStringLiteral("tomorrow at 23:59"));
    EXPECT_TRUE(FeedbackError::resetPhrase(utc(2026, 12, 21, 9, 0), now, calendar).startsWith(QStringLiteral("on 21 Dec 2026")));

    EXPECT_EQ(FeedbackError::dailyLimit(std::nullopt).text(now, calendar),
        QStringLiteral("You've sent 5 in the last 24 hours, the most Vantle allows."));
    EXPECT_EQ(FeedbackError::dailyLimit(utc(2026, 12, 19, 22, 30)).text(now, calendar),
        QStringLiteral("You've sent 5 in the last 24 hours, the most Vantle allows. You can send another at 23:30."));
    EXPECT_EQ(FeedbackError::server(0).errorDescription(), QStringLiteral("The feedback server had a problem (error 0). Try again later."));
    // U+2019 is the curly apostrophe; this text must do without it.
    EXPECT_FALSE(FeedbackError(FeedbackError::Case::notFound).errorDescription().contains(QChar(0x2019)));
}

} // namespace
} // namespace vantle
