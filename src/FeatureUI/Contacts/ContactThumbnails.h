#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QQuickImageProvider>
#include <QString>

#include <mutex>

class QQmlEngine;

namespace vantle {

// Contact thumbnails between the contacts model and the views. The provider
// promises nothing about the bytes it hands over, so decoding refuses an
// image whose side exceeds kMaxSide before any pixel is decoded. Decoded
// images live in epochs: one per loaded state of a model, opened when its
// contacts are applied and closed when the next state replaces them, so a
// view asking with an old epoch gets nothing. Thread-safe; views read it
// from the image loader's threads.
class ContactThumbnails
{
public:
    static constexpr int kMaxSide = 1024;
    static constexpr const char* providerName = "contact";

    [[nodiscard]] static ContactThumbnails& shared();

    // The image in the bytes; null when they hold none, or one wider or
    // taller than kMaxSide. Safe on any thread.
    [[nodiscard]] static QImage decode(const QByteArray& bytes);

    // A new epoch, unique in the process.
    [[nodiscard]] quint64 openEpoch();
    void closeEpoch(quint64 epoch);
    // Stores the image while the epoch is open; false once it was closed.
    bool store(quint64 epoch, const QString& contactID, const QImage& image);
    [[nodiscard]] QImage image(quint64 epoch, const QString& contactID) const;

    // image://contact/<id>?<epoch>
    [[nodiscard]] static QString source(const QString& contactID, quint64 epoch);

private:
    mutable std::mutex m_mutex;
    quint64 m_lastEpoch = 0;
    QHash<quint64, QHash<QString, QImage>> m_epochs;
};

// Serves image://contact/<id>?<epoch> from the shared thumbnails, cropped
// to a circle of the asked side.
class ContactThumbnailProvider final : public QQuickImageProvider
{
public:
    ContactThumbnailProvider();
    // Adds one to the engine unless it has one (the engine owns it).
    static void install(QQmlEngine& engine);
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace vantle
