// The screenshot conversion over arbitrary bytes: an error of its own or a
// JPEG within the limits, whatever the image decoders are handed.
#include "FeatureUI/Feedback/FeedbackError.h"
#include "FeatureUI/Feedback/FeedbackScreenshot.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstddef>
#include <cstdint>

// The image format plugins and painting need the application object.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const vantle::FeedbackScreenshot shot = vantle::FeedbackScreenshot::load(bytes);
        if (shot.data.size() > vantle::FeedbackScreenshot::kByteLimit || std::max(shot.pixelWidth, shot.pixelHeight) > 2560
            || shot.pixelWidth <= 0 || shot.pixelHeight <= 0)
            __builtin_trap();
    } catch (const vantle::FeedbackError&) { }
    return 0;
}
