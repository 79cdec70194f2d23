// The decode of a contact's thumbnail over arbitrary bytes: never an image
// past the side limit.
#include "FeatureUI/Contacts/ContactThumbnails.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

// The image format plugins load through the application object.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QImage image = vantle::ContactThumbnails::decode(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!image.isNull() && (image.width() > vantle::ContactThumbnails::kMaxSide || image.height() > vantle::ContactThumbnails::kMaxSide))
        __builtin_trap();
    return 0;
}
