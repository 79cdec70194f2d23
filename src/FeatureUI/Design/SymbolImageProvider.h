#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>
#include <QSet>

#include <memory>

class QQmlEngine;
class QSvgRenderer;

namespace vantle {

class SymbolTable;

// image://symbol/<name>?color=<#rrggbb or #aarrggbb>&fill=1
// Renders the table's SVG for <name> (its fill variant when asked and known)
// at the requested size, tinted with the colour, and keeps every rendered
// image, so a symbol drawn again costs a hash lookup. An unknown name draws
// the fallback glyph and warns once per name.
class SymbolImageProvider : public QQuickImageProvider
{
public:
    static constexpr const char* providerName = "symbol";
    static constexpr int defaultSide = 64;

    explicit SymbolImageProvider(const SymbolTable& table);
    ~SymbolImageProvider() override;

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // Renders one symbol without the cache (what a cold lookup costs).
    [[nodiscard]] QImage render(const QString& name, const QColor& color, bool fill, QSize size);
    // Adds the provider over the shared table to `engine` (once per engine).
    static void install(QQmlEngine& engine);
    // The image URL a view uses for a symbol.
    [[nodiscard]] static QString source(const QString& name, const QColor& color, bool fill);

    // A baked mask (side × side bytes of alpha) in `color`, the pixels
    // the tint of the same shape drawn from its SVG gives.
    [[nodiscard]] static QImage tintedMask(const uchar* mask, QSize size, const QColor& color);

private:
    QSvgRenderer* renderer(const QString& resource);

    // Keyed by the request itself, so a repeated draw is found before any parsing.
    struct Key {
        QString id;
        int width = 0;
        int height = 0;
        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& key, size_t seed = 0) { return qHashMulti(seed, key.id, key.width, key.height); }
    };

    const SymbolTable& m_table;
    QMutex m_mutex;
    QHash<Key, QImage> m_images;
    QHash<QString, std::shared_ptr<QSvgRenderer>> m_renderers;
    QSet<QString> m_warned;
};

} // namespace vantle
