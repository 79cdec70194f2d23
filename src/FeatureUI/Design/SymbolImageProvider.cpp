/*
 * Serves tinted symbol images to QML through image URLs. One method builds the URL and the request
 * handler parses the same format back, so the two must change together. A request looks in the
 * kept images first; on a miss the name is resolved through the table, and the shape comes from a
 * baked alpha mask if one fits, or else from the SVG. One mutex guards the kept images, the SVG
 * renderers and the names already warned about. Rendering locks it itself, so it must be called
 * with the mutex free.
 */
#include "FeatureUI/Design/SymbolImageProvider.h"

#include "FeatureUI/Design/AlphaScale.h"
#include "FeatureUI/Design/DesignLogging.h"
#include "FeatureUI/Design/SymbolRaster.h"
#include "FeatureUI/Design/SymbolTable.h"

#include <QPainter>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QSvgRenderer>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <utility>

// Views name the controls style's own types (a destructive MenuItem) by
// importing Vantle.Style; every program that draws symbols can load it.
Q_IMPORT_QML_PLUGIN(Vantle_StylePlugin)

namespace vantle {

// The table is held by reference and must outlive the provider.
SymbolImageProvider::SymbolImageProvider(const SymbolTable& table)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_table(table)
{ }

SymbolImageProvider::~SymbolImageProvider() = default;

void SymbolImageProvider::install(QQmlEngine& engine)
{
    // The engine owns the provider it is given. A repeated call leaves the first one and its kept
    // images in place.
    if (!engine.imageProvider(QString::fromLatin1(providerName)))
        engine.addImageProvider(QString::fromLatin1(providerName), new SymbolImageProvider(SymbolTable::shared()));
}

QString SymbolImageProvider::source(const QString& name, const QColor& color, bool fill)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("color"), color.name(QColor::HexArgb));
    if (fill)
        query.addQueryItem(QStringLiteral("fill"), QStringLiteral("1"));
    // A bare '#' from the colour would start the URL's fragment, and a '?' in the name would start
    // the query early, so both parts are encoded.
    return QStringLiteral("image://symbol/") + QString::fromUtf8(QUrl::toPercentEncoding(name)) + QLatin1Char('?')
        + query.toString(QUrl::FullyEncoded);
}

QImage SymbolImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QSize side = requestedSize;
    // A missing side copies the other: 0 × 32 becomes 32 × 32, and no size at all gives the
    // default square.
    if (side.width() <= 0 && side.height() <= 0)
        side = QSize(defaultSide, defaultSide);
    else if (side.width() <= 0)
        side.setWidth(side.height());
    else if (side.height() <= 0)
        side.setHeight(side.width());
    // The key takes the completed size, so 32 × 0 and 32 × 32 share one image.
    const Key key { id, side.width(), side.height() };
    {
        QMutexLocker lock(&m_mutex);
        const auto it = m_images.constFind(key);
        if (it != m_images.constEnd()) {
            if (size)
                *size = it->size();
            // Copied while the lock is held, since an insert from another thread could move the
            // hash's entries.
            return *it;
        }
    }

    const qsizetype mark = id.indexOf(QLatin1Char('?'));
    // Without a '?' the whole id is the name, and the empty query gives black without fill.
    const QString name = QUrl::fromPercentEncoding(id.left(mark < 0 ? id.size() : mark).toUtf8());
    const QUrlQuery query(mark < 0 ? QString() : id.mid(mark + 1));
    QColor color(QUrl::fromPercentEncoding(query.queryItemValue(QStringLiteral("color"), QUrl::FullyEncoded).toUtf8()));
    if (!color.isValid())
        color = Qt::black;
    const bool fill = query.queryItemValue(QStringLiteral("fill")) == QLatin1String("1");
    // Two threads that miss the same key both render it, and the later insert replaces the earlier
    // one.
    QImage image = render(name, color, fill, side);
    QMutexLocker lock(&m_mutex);
    m_images.insert(key, image);
    if (size)
        *size = image.size();
    return image;
}

QImage SymbolImageProvider::render(const QString& name, const QColor& color, bool fill, QSize size)
{
    const QString resolved = m_table.resolvedName(name, fill);
    std::optional<SymbolTable::Entry> entry = m_table.entry(resolved);
    if (!entry) {
        QMutexLocker lock(&m_mutex);
        // Remembers the name as asked for, not the resolved one, so each spelling warns once.
        if (!m_warned.contains(name)) {
            m_warned.insert(name);
            qCWarning(lcSymbols).noquote() << "Unknown symbol" << name << "- add a row to symbols.json";
        }
        entry = SymbolTable::fallback();
    }
    // The common sides' masks were drawn by the build with the same
    // function: their alpha is the shape the SVG would give, and the tint
    // keeps nothing else.
    const QStringView file = QStringView(entry->resource).chopped(4).mid(entry->resource.lastIndexOf(QLatin1Char('/')) + 1);
    // The file is the resource's last path part less its four-character ending: a path ending in
    // /heart.svg looks up "heart". A size that is not square, a scale other than 1 or a side
    // without a mask goes on to the SVG.
    if (const uchar* mask = size.width() == size.height() && entry->scale == 1 ? bakedSymbolMask(file, size.width()) : nullptr)
        return tintedMask(mask, size, color);
    QImage image;
    {
        // Covers the drawing as well as the lookup, because calls on different threads share one
        // renderer per resource. The tint below works on a local image and needs no lock.
        QMutexLocker lock(&m_mutex);
        image = rasteriseSymbol(*renderer(entry->resource), entry->scale, size);
    }
    // The tint takes the shape's alpha alone.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    return image;
}

QImage SymbolImageProvider::tintedMask(const uchar* mask, QSize size, const QColor& color)
{
    // The colour premultiplied as the raster engine's solid fill makes it
    // (sixteen bits a channel, then eight), each pixel that times its
    // mask's alpha as its source-in fill rounds it.
    const QRgb tint = qPremultiply(color.rgba64()).toArgb32();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // The mask's rows follow each other without padding, so one pointer runs through all width ×
    // height bytes.
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = scaledByAlpha(tint, *mask++);
    }
    return image;
}

const uchar* bakedSymbolMask(QStringView file, int side)
{
    const BakedSymbolMask* begin = detail::bakedSymbolMasks;
    const BakedSymbolMask* end = begin + detail::bakedSymbolMaskCount;
    // The search relies on the table being sorted by file, then side, in the order this comparison
    // gives.
    const BakedSymbolMask* found = std::lower_bound(begin, end, std::pair(file, side), [](const BakedSymbolMask& entry, const auto& key) {
        const int order = QLatin1StringView(entry.file).compare(key.first);
        return order < 0 || (order == 0 && entry.side < key.second);
    });
    // lower_bound stops at the first entry not below the key, which may be a neighbour: with sides
    // 16 and 24 baked, asking for 20 lands on 24 and returns null.
    if (found == end || found->side != side || QLatin1StringView(found->file) != file)
        return nullptr;
    return detail::bakedSymbolMaskBytes + found->offset;
}

// The caller holds m_mutex. The map keeps ownership, and as entries are not removed, the pointer
// lasts as long as the provider.
QSvgRenderer* SymbolImageProvider::renderer(const QString& resource)
{
    auto it = m_renderers.find(resource);
    if (it == m_renderers.end())
        it = m_renderers.insert(resource, std::make_shared<QSvgRenderer>(resource));
    return it->get();
}

} // namespace vantle
