/*
 * Turns the release-notes JSON into value types and derives what is displayed from them.
 * decodeReleaseNotes() passes each array element to decodeRelease(), which maps the document's
 * words to enums through the two tables at the top. Types are checked before values are read and
 * parse exceptions are off, so malformed input ends in an empty optional or a default value.
 * Version and date texts are stored as written and interpreted later, both through
 * parseIntegerPiece().
 */
#include "FeatureUI/ReleaseNotes/ReleaseNotesDocument.h"

#include "CoreModels/CalendarHelper.h"
#include "CoreModels/DateText.h"

#include <QHashFunctions>

#include <limits>

#include <nlohmann/json.hpp>

namespace vantle {

namespace {

using Json = nlohmann::json;

// The rows must stay in the order of the ReleaseChangeType enumerators, because info() uses the
// enum value as the index. The same order decides how groupedChanges() sorts its groups.
constexpr std::array<ReleaseChangeTypeInfo, 4> kChangeTypes { {
    { ReleaseChangeType::New, "new", "New", "sparkles", "green" },
    { ReleaseChangeType::Improved, "improved", "Improved", "arrow.up.circle.fill", "blue" },
    { ReleaseChangeType::Fixed, "fixed", "Fixed", "wrench.and.screwdriver.fill", "orange" },
    { ReleaseChangeType::Removed, "removed", "Removed", "minus.circle.fill", "gray" },
} };

// The position is the enum value: "minor" at index 1 is ReleaseLevel::Minor. Reordering one
// without the other would mix up the levels.
constexpr std::array<const char*, 3> kLevels { "patch", "minor", "major" };

// The value must be a string, since get_ref throws on another type; callers test is_string()
// first.
QString text(const Json& value)
{
    return QString::fromStdString(value.get_ref<const std::string&>());
}

// The pointer leads into the JSON document and is valid only while that lives. A key holding JSON
// null gives a non-null pointer, so callers still have to check the type.
const Json* member(const Json& object, const char* key)
{
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// A millisecond timestamp: any JSON number, 0 for anything else.
double milliseconds(const Json& object, const char* key)
{
    const Json* value = member(object, key);
    return value && value->is_number() ? value->get<double>() : 0;
}

std::optional<Release> decodeRelease(const Json& object)
{
    if (!object.is_object())
        return std::nullopt;
    const Json* version = member(object, "version");
    const Json* date = member(object, "date");
    const Json* level = member(object, "level");
    if (!version || !version->is_string() || !date || !date->is_string() || !level || !level->is_string())
        return std::nullopt;
    // An unknown level rejects the release, whereas an unknown change type further down just drops
    // that change.
    const std::optional<ReleaseLevel> parsedLevel = releaseLevelFromRaw(text(*level));
    if (!parsedLevel)
        return std::nullopt;
    Release release;
    // Not checked for being a semantic version: "v2" is accepted here, and semanticVersion() then
    // gives nothing.
    release.version = text(*version);
    release.date = text(*date);
    release.level = *parsedLevel;
    if (const Json* headline = member(object, "headline"); headline && headline->is_string())
        release.headline = text(*headline);
    // One malformed change empties the list; unknown types drop one by one.
    if (const Json* changes = member(object, "changes"); changes && changes->is_array()) {
        // Collected aside so that a bad entry late in the array leaves no partial list. A "fixed"
        // entry followed by one of unknown type keeps one change; add an entry without "text" and
        // the release has none.
        QList<ReleaseChange> kept;
        bool wellFormed = true;
        for (const Json& change : *changes) {
            const Json* type = change.is_object() ? member(change, "type") : nullptr;
            const Json* body = change.is_object() ? member(change, "text") : nullptr;
            if (!type || !type->is_string() || !body || !body->is_string()) {
                wellFormed = false;
                break;
            }
            if (const auto known = releaseChangeTypeFromRaw(text(*type)))
                kept.append({ *known, text(*body) });
        }
        if (wellFormed)
            release.changes = std::move(kept);
    }
    release.updatedAt = milliseconds(object, "updatedAt");
    return release;
}

} // namespace

std::optional<qint64> parseIntegerPiece(QStringView piece)
{
    qsizetype at = 0;
    bool negative = false;
    if (!piece.isEmpty() && (piece.front() == u'+' || piece.front() == u'-')) {
        negative = piece.front() == u'-';
        at = 1;
    }
    // Catches both an empty piece and a lone sign.
    if (at == piece.size())
        return std::nullopt;
    // Accumulate towards the negative side, which holds one more value.
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    qint64 value = 0;
    for (; at < piece.size(); ++at) {
        const char16_t c = piece[at].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c - u'0';
        // Tested before multiplying, so the next step cannot overflow. The division truncates
        // towards zero: with value at -922337203685477580, digit 8 gives that same bound and
        // passes, reaching the lowest value exactly, while digit 9 gives -922337203685477579 and
        // is refused.
        if (value < (lowest + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (negative)
        return value;
    // The lowest value has no positive counterpart: "-9223372036854775808" parses, the same digits
    // without the minus do not.
    if (value == lowest)
        return std::nullopt;
    return -value;
}

std::optional<SemanticVersion> SemanticVersion::parse(QStringView text)
{
    // Empty parts are kept so that stray dots count: "1.2.3." has four pieces and fails here, and
    // "1..3" has three but fails on the empty one.
    const QList<QStringView> pieces = text.split(u'.', Qt::KeepEmptyParts);
    if (pieces.size() != 3)
        return std::nullopt;
    std::array<qint64, 3> numbers {};
    for (qsizetype i = 0; i < 3; ++i) {
        const std::optional<qint64> number = parseIntegerPiece(pieces[i]);
        if (!number || *number < 0)
            return std::nullopt;
        numbers[size_t(i)] = *number;
    }
    return SemanticVersion { numbers[0], numbers[1], numbers[2] };
}

QString SemanticVersion::description() const
{
    return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch);
}

size_t qHash(const SemanticVersion& version, size_t seed)
{
    // Covers the same three fields as the defaulted comparison, so equal versions hash alike.
    return qHashMulti(seed, version.major, version.minor, version.patch);
}

const std::array<ReleaseChangeTypeInfo, 4>& releaseChangeTypes()
{
    return kChangeTypes;
}

const ReleaseChangeTypeInfo& info(ReleaseChangeType type)
{
    // Relies on the table's row order and does no range check, so the type has to be a declared
    // enumerator.
    return kChangeTypes[size_t(type)];
}

std::optional<ReleaseChangeType> releaseChangeTypeFromRaw(QStringView raw)
{
    // The match is exact and case-sensitive: "fixed" is found, "Fixed" is not.
    for (const ReleaseChangeTypeInfo& entry : kChangeTypes)
        if (raw == QLatin1StringView(entry.raw))
            return entry.type;
    return std::nullopt;
}

std::optional<ReleaseLevel> releaseLevelFromRaw(QStringView raw)
{
    for (size_t i = 0; i < kLevels.size(); ++i)
        if (raw == QLatin1StringView(kLevels[i]))
            return ReleaseLevel(i);
    return std::nullopt;
}

QString rawValue(ReleaseLevel level)
{
    return QString::fromLatin1(kLevels[size_t(level)]);
}

QString ReleaseChange::id() const
{
    // None of the raw words holds a line feed, so the first one marks where the type ends, as in
    // "fixed", line feed, "Crash on start".
    return QLatin1StringView(info(type).raw) + QLatin1Char('\n') + text;
}

QList<ReleaseChangeGroup> groupedChanges(const QList<ReleaseChange>& changes)
{
    QList<ReleaseChangeGroup> groups;
    // Walking the table outside and the changes inside gives the fixed group order while keeping
    // the given order within a group: fixed A, new B, fixed C becomes new [B], fixed [A, C].
    for (const ReleaseChangeTypeInfo& entry : kChangeTypes) {
        ReleaseChangeGroup group { entry.type, {} };
        for (const ReleaseChange& change : changes)
            if (change.type == entry.type)
                group.changes.append(change);
        if (!group.changes.isEmpty())
            groups.append(std::move(group));
    }
    return groups;
}

QDateTime Release::updatedAtDate() const
{
    constexpr double limit = 8.64e15; // QDateTime's range, about 273,790 years either side
    // Limited before the cast because converting a double outside the integer's range is
    // undefined. NaN fails both comparisons and also becomes 0, which is the start of 1970; a
    // fraction is cut off.
    const double ms = updatedAt > -limit && updatedAt < limit ? updatedAt : 0;
    return QDateTime::fromMSecsSinceEpoch(qint64(ms), Qt::UTC);
}

QString displayDate(const QString& date, const CalendarHelper& calendar)
{
    QList<qint64> numbers;
    for (QStringView piece : QStringView(date).split(u'-', Qt::SkipEmptyParts)) {
        // Pieces that are not integers are passed over rather than refused, so "2025-03-05-draft"
        // still yields three numbers and is shown as a date. A fourth number returns the text
        // unchanged.
        if (const auto number = parseIntegerPiece(piece))
            numbers.append(*number);
        if (numbers.size() > 3)
            return date;
    }
    if (numbers.size() != 3)
        return date;
    // Only a day that exists: 2025-02-30 stays as written rather than
    // rolling into March, and so does a year no calendar date of this form
    // can mean (outside 1 to 9999).
    if (numbers[0] < 1 || numbers[0] > 9999 || numbers[1] < 1 || numbers[1] > 12 || numbers[2] < 1 || numbers[2] > 31)
        return date;
    // The range check above keeps these narrowing casts lossless; isValid() then catches what it
    // lets through, such as 31 April.
    const QDate day { int(numbers[0]), int(numbers[1]), int(numbers[2]) };
    if (!day.isValid())
        return date;
    const std::optional<QDateTime> start = calendar.startOfDay(day);
    if (!start)
        return date;
    return DateText::format(*start, DateText::Skeleton::yearLongMonthDay, calendar);
}

QString Release::displayDate(const CalendarHelper& calendar) const
{
    // The qualification is needed because the member functions hide the free function of the same
    // name.
    return vantle::displayDate(date, calendar);
}

QString Release::displayDate() const
{
    return vantle::displayDate(date, CalendarHelper::current());
}

std::optional<ReleaseNotesResponse> decodeReleaseNotes(const QByteArray& body)
{
    // The last argument turns exceptions off: a syntax error or an empty body gives a discarded
    // value, which is not an object and so fails the next test.
    const Json document = Json::parse(body.begin(), body.end(), nullptr, false);
    if (!document.is_object())
        return std::nullopt;
    const Json* releases = member(document, "releases");
    if (!releases || !releases->is_array())
        return std::nullopt;
    ReleaseNotesResponse response;
    response.releases.reserve(qsizetype(releases->size()));
    for (const Json& object : *releases) {
        std::optional<Release> release = decodeRelease(object);
        // One bad release fails the whole document, so decodeAndKeep() does not overwrite an
        // earlier cached body with it.
        if (!release)
            return std::nullopt;
        response.releases.append(std::move(*release));
    }
    response.generatedAt = milliseconds(document, "generatedAt");
    return response;
}

} // namespace vantle
