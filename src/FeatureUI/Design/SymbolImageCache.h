#pragma once

#include <QCache>
#include <QColor>
#include <QImage>
#include <QMutex>
#include <QString>

#include <memory>

namespace vantle {

class SymbolImageProvider;
class SymbolTable;

// What decides a symbol's pixels: the name, its fill variant, the tint and
// the side in device pixels (point size times the window's pixel ratio).
struct SymbolImageKey {
    QString name;
    QRgb color = 0xff000000;
    bool fill = false;
    int side = 0;

    [[nodiscard]] bool isNull() const { return name.isEmpty() || side <= 0; }
    bool operator==(const SymbolImageKey&) const = default;
    friend size_t qHash(const SymbolImageKey& key, size_t seed = 0) { return qHashMulti(seed, key.name, key.color, key.fill, key.side); }
};

// The rendered symbol images of the process, shared by every symbol of
// every window that asks for the same key: a symbol drawn again costs a
// lookup. An image is rendered when a window first draws it, so a symbol
// made hidden renders nothing. (Rendering ahead on a worker thread while
// the window's objects are made was measured: the first frame came no
// sooner.) The cache keeps the images drawn last up to a budget in bytes:
// a tint that animates makes a new key each frame, and the images a window
// has uploaded live on in its textures anyway. Any thread.
class SymbolImageCache
{
public:
    // Some hundred symbols of a window at twice its point sizes.
    static constexpr qsizetype defaultBudget = 4 * 1024 * 1024;

    explicit SymbolImageCache(const SymbolTable& table, qsizetype budgetBytes = defaultBudget);
    ~SymbolImageCache();
    SymbolImageCache(const SymbolImageCache&) = delete;
    SymbolImageCache& operator=(const SymbolImageCache&) = delete;

    // Over the table built into the application.
    [[nodiscard]] static SymbolImageCache& shared();

    [[nodiscard]] QImage image(const SymbolImageKey& key);
    [[nodiscard]] bool contains(const SymbolImageKey& key) const;
    // The bytes of the images kept.
    [[nodiscard]] qsizetype bytes() const;
    // Forgets every image: what a fresh start holds.
    void clear();

private:
    std::unique_ptr<SymbolImageProvider> m_renderer;
    mutable QMutex m_mutex;
    QCache<SymbolImageKey, QImage> m_images;
};

} // namespace vantle
