#pragma once

#include "CoreModels/NoteAttachment.h"

#include <QByteArrayView>

#include <optional>

namespace vantle {

// Reads an image attachment's preferred size from its stored blob (an
// uncompressed protocol-buffer message: field 2 embeds a message whose field 1
// is the size as a zigzag sint64). Walks the wire format by hand; whatever it
// cannot read gives no size.
class NoteViewSizeDecoder
{
public:
    [[nodiscard]] static std::optional<NoteAttachment::ViewSize> decode(QByteArrayView blob);
};

} // namespace vantle
