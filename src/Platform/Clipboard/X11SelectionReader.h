#pragma once

#include "Platform/Clipboard/ClipboardSnapshot.h"

#include <chrono>
#include <optional>

namespace vantle {

// Reads the CLIPBOARD selection of another X client over a connection of its
// own, so it may run on any thread: first the offered TARGETS, then the data
// of the wanted types (ClipboardFormats::wanted), each transfer direct or
// incremental (INCR). A transfer that stalls for `timeout` ends without data;
// one that passes its type's limit is abandoned and the type is marked
// oversized. Absent when no display can be opened or nobody owns the
// selection.
class X11SelectionReader
{
public:
    static constexpr std::chrono::milliseconds kTimeout { 5000 };

    [[nodiscard]] static std::optional<ClipboardSnapshot> read(std::chrono::milliseconds timeout = kTimeout);
};

} // namespace vantle
