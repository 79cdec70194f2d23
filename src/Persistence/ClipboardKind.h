#pragma once

#include "CoreModels/EnumTraits.h"

namespace vantle {

// What a clip holds; the raw value is the `kind` column.
enum class ClipboardKind { text, link, image, file };

template<> struct EnumTraits<ClipboardKind> {
    static constexpr const char* name = "ClipboardKind";
    static constexpr std::array cases {
        std::pair { ClipboardKind::text, "text" },
        std::pair { ClipboardKind::link, "link" },
        std::pair { ClipboardKind::image, "image" },
        std::pair { ClipboardKind::file, "file" },
    };
};

} // namespace vantle
