#pragma once

#include "CoreModels/EnumTraits.h"

#include <QSet>

namespace vantle {

// Whether a note body can be written as simple HTML without losing anything,
// and if not, every feature that prevents it. Not coded in JSON.
struct NoteComplexity {
    enum class Reason {
        checklist,
        attachment,
        dashedList,
        blockQuote,
        unsupportedStyling,
    };

    // Empty for `simple`; otherwise each feature present, once.
    QSet<Reason> reasons;

    [[nodiscard]] static NoteComplexity simple() { return {}; }
    [[nodiscard]] static NoteComplexity complex(QSet<Reason> reasons) { return { std::move(reasons) }; }

    [[nodiscard]] bool isSimple() const { return reasons.isEmpty(); }

    friend bool operator==(const NoteComplexity&, const NoteComplexity&) = default;
};

template<> struct EnumTraits<NoteComplexity::Reason> {
    static constexpr const char* name = "Reason";
    static constexpr std::array cases {
        std::pair { NoteComplexity::Reason::checklist, "checklist" },
        std::pair { NoteComplexity::Reason::attachment, "attachment" },
        std::pair { NoteComplexity::Reason::dashedList, "dashedList" },
        std::pair { NoteComplexity::Reason::blockQuote, "blockQuote" },
        std::pair { NoteComplexity::Reason::unsupportedStyling, "unsupportedStyling" },
    };
};

[[nodiscard]] size_t qHash(const NoteComplexity& value, size_t seed = 0);

} // namespace vantle
