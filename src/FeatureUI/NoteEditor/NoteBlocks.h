#pragma once

#include "CoreModels/NoteAttachment.h"

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vantle {

// What the editor's block rows need to know of attachments: the kind a
// picked file becomes, the symbol of each kind, and how an image block
// sizes its picture and placeholder.
namespace NoteBlocks {

// Image, then movie, then PDF, then audio; anything else is a file.
[[nodiscard]] NoteAttachment::Kind attachmentKind(const QString& typeUTI);
// The kind and type identifier of a file by its name's extension.
[[nodiscard]] std::pair<NoteAttachment::Kind, QString> typeOfFile(const QUrl& url);
[[nodiscard]] QString symbol(NoteAttachment::Kind kind);

// Where the picture of an image attachment is read: the picked file while
// it is pending, else the stored preview. Only local files are read; a
// remote address (or none) leaves the placeholder.
[[nodiscard]] std::optional<QUrl> imageSource(const NoteAttachment& attachment);

struct ImageSizing {
    QString title; // "Small", "Medium", "Large"
    std::optional<double> pictureCap; // none: no cap beyond the picture's own width
    double placeholderCap = 480;
    double placeholderHeight = 220;
};
[[nodiscard]] ImageSizing sizing(std::optional<NoteAttachment::ViewSize> size);
// The widest the picture is drawn, in points: its pixel width over the
// screen's scale (at least 1), capped by the size.
[[nodiscard]] double pictureWidthCap(int pixelWidth, double displayScale, std::optional<NoteAttachment::ViewSize> size);

// Decodes an image file the way the blocks show it: orientation applied,
// the longer side at most `maxSide` pixels, within Qt's allocation limit.
// A null image when the file cannot be read.
[[nodiscard]] QImage decodePicture(const QString& path, int maxSide = 2000);

} // namespace NoteBlocks

// The picture of an image block: decodes its local file off the main thread
// and paints it over the item in its own shape (centred, never stretched). A result for a source that is no
// longer the item's is dropped, so the picture always matches the source.
class NotePicture : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY imageChanged FINAL)
    Q_PROPERTY(int pixelWidth READ pixelWidth NOTIFY imageChanged FINAL)
    Q_PROPERTY(int pixelHeight READ pixelHeight NOTIFY imageChanged FINAL)

public:
    explicit NotePicture(QQuickItem* parent = nullptr);

    [[nodiscard]] QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    [[nodiscard]] bool hasImage() const { return !m_image.isNull(); }
    [[nodiscard]] int pixelWidth() const { return m_image.width(); }
    [[nodiscard]] int pixelHeight() const { return m_image.height(); }

    // A decode of `source` finished: kept only while it is still the source.
    void finishDecode(const QUrl& source, const QImage& image);

    void paint(QPainter* painter) override;

signals:
    void sourceChanged();
    void imageChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QUrl m_source;
    QImage m_image;
};

} // namespace vantle
