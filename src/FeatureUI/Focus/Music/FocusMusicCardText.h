#pragma once

#include "FeatureUI/Focus/Music/FocusMusicSource.h"
#include "FeatureUI/Focus/Music/FocusMusicStatus.h"

#include <QString>

#include <optional>

namespace vantle {

// What the music card says and offers for a status of a source: its two
// lines, whether the transport buttons show, and the one next step the user
// can take instead.
namespace FocusMusicCardText {

struct Lines {
    QString primary;
    QString secondary;
    bool operator==(const Lines&) const = default;
};

enum class NextStep { None, Settings, UseWeb, Open };

[[nodiscard]] Lines lines(const FocusMusicStatus& status, FocusMusicSource source);
[[nodiscard]] bool showsTransport(const FocusMusicStatus& status);
[[nodiscard]] NextStep nextStep(const FocusMusicStatus& status, FocusMusicSource source);
// The web player offered in place of a missing desktop player.
[[nodiscard]] std::optional<FocusMusicSource> webAlternative(FocusMusicSource source);

} // namespace FocusMusicCardText

} // namespace vantle
