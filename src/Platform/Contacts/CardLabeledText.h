#pragma once

#include <QString>

#include <optional>

namespace vantle {

// One labelled entry of a card (phone, e-mail, web address, relation). The
// label is as the card gives it: a system token such as "_$!<Home>!$_" (see
// ContactLabels) or the user's own text; absent when the card gives none.
struct CardLabeledText {
    std::optional<QString> label;
    QString value;

    friend bool operator==(const CardLabeledText&, const CardLabeledText&) = default;
};

} // namespace vantle
