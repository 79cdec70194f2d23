#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <compare>
#include <optional>

class QLocale;

namespace vantle {

class CalendarHelper;

// A version of three numbers, ordered by major, then minor, then patch.
struct SemanticVersion {
    qint64 major = 0;
    qint64 minor = 0;
    qint64 patch = 0;

    // Exactly three pieces split at ".", each an optional sign and ASCII
    // digits that fit 64 bits and are not below 0 ("-0" is 0). No trimming,
    // no leading "v", no pre-release or build suffix.
    [[nodiscard]] static std::optional<SemanticVersion> parse(QStringView text);
    // "1.2.3": the numbers in decimal without padding.
    [[nodiscard]] QString description() const;

    auto operator<=>(const SemanticVersion&) const = default;
};

size_t qHash(const SemanticVersion& version, size_t seed = 0);

// An optional "+" or "-" and one or more ASCII digits, nothing else, that
// fit a signed 64-bit integer ("007" is 7).
[[nodiscard]] std::optional<qint64> parseIntegerPiece(QStringView piece);

enum class ReleaseChangeType { New, Improved, Fixed, Removed };
enum class ReleaseLevel { Patch, Minor, Major };

struct ReleaseChangeTypeInfo {
    ReleaseChangeType type;
    const char* raw;
    const char* title;
    const char* symbol;
    const char* hue;
};

// The change types in the order of their groups and filters.
[[nodiscard]] const std::array<ReleaseChangeTypeInfo, 4>& releaseChangeTypes();
[[nodiscard]] const ReleaseChangeTypeInfo& info(ReleaseChangeType type);
[[nodiscard]] std::optional<ReleaseChangeType> releaseChangeTypeFromRaw(QStringView raw);
[[nodiscard]] std::optional<ReleaseLevel> releaseLevelFromRaw(QStringView raw);
[[nodiscard]] QString rawValue(ReleaseLevel level);

struct ReleaseChange {
    ReleaseChangeType type = ReleaseChangeType::New;
    QString text;

    // The raw type, a line feed, the text: twins share it.
    [[nodiscard]] QString id() const;
    bool operator==(const ReleaseChange&) const = default;
};

struct ReleaseChangeGroup {
    ReleaseChangeType type;
    QList<ReleaseChange> changes;
};

// The changes by type in the order new, improved, fixed, removed, each in
// the order given; a type without changes has no group.
[[nodiscard]] QList<ReleaseChangeGroup> groupedChanges(const QList<ReleaseChange>& changes);

struct Release {
    QString version;
    QString date;
    ReleaseLevel level = ReleaseLevel::Patch;
    QString headline;
    QList<ReleaseChange> changes;
    // Milliseconds since 1970 as the document wrote them (0 when absent).
    double updatedAt = 0;

    [[nodiscard]] QString id() const { return version; }
    [[nodiscard]] std::optional<SemanticVersion> semanticVersion() const { return SemanticVersion::parse(version); }
    [[nodiscard]] QList<ReleaseChangeGroup> groupedChanges() const { return vantle::groupedChanges(changes); }
    [[nodiscard]] QDateTime updatedAtDate() const;
    // The date in the locale's long style (March 5, 2025) when it holds
    // exactly three integer pieces between "-" that name a real day; the
    // text as written otherwise.
    [[nodiscard]] QString displayDate(const CalendarHelper& calendar) const;
    [[nodiscard]] QString displayDate() const;

    bool operator==(const Release&) const = default;
};

struct ReleaseNotesResponse {
    QList<Release> releases;
    double generatedAt = 0;
};

// The document's decoder: strict about "releases" and each release's
// version, date and level, lenient about the rest. Nothing on failure.
[[nodiscard]] std::optional<ReleaseNotesResponse> decodeReleaseNotes(const QByteArray& body);

// The display date rule on a bare date text.
[[nodiscard]] QString displayDate(const QString& date, const CalendarHelper& calendar);

} // namespace vantle
