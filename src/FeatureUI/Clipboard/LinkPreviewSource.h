#pragma once

#include <QByteArray>
#include <QUrl>

#include <QCoroTask>

#include <optional>
#include <stdexcept>

namespace vantle {

// What a link's preview came to: thumbnail bytes (a whole JPEG or PNG), or
// none when the link has no usable preview, which is final.
struct LinkPreviewOutcome {
    std::optional<QByteArray> image;
};

// Thrown when a preview failed in a way worth trying again later (network,
// time-out, a busy or failing server).
class LinkPreviewError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class LinkPreviewSource
{
public:
    virtual ~LinkPreviewSource() = default;
    virtual QCoro::Task<LinkPreviewOutcome> preview(QUrl url) = 0;
};

} // namespace vantle
