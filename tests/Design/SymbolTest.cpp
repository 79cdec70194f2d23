/*
 * Checks how symbols are drawn, from the name lookup down to the textures a window holds.
 * SymbolTable resolves a name and its fill variant, SymbolImageProvider turns that with a colour
 * and size into a tinted image, SymbolImageCache shares such images by key within a byte budget,
 * and SymbolItem derives its key from its properties. The expected pictures are drawn here with
 * QSvgRenderer and QPainter and must match to the last bit, without a tolerance. The texture test
 * also needs a window that is really exposed, because its counts are read after rendered frames.
 */
#include "FeatureUI/Design/SymbolImageCache.h"
#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Design/SymbolItem.h"
#include "FeatureUI/Design/SymbolRaster.h"
#include "FeatureUI/Design/SymbolTable.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSvgRenderer>
#include <QTest>

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// Counts the unknown-symbol warnings while it lives.
class WarningCounter
{
public:
    WarningCounter()
    {
        // The count is static, so it would otherwise carry over from an earlier counter in the
        // same process.
        s_count = 0;
        // Qt takes a plain function pointer here, so the lambda can capture nothing and has to
        // count in a static. It does not pass messages on: while the counter lives, other log
        // output is dropped as well.
        m_previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString&) {
            if (type == QtWarningMsg && QByteArray(context.category) == "com.vantle.app.Design.Symbols")
                ++s_count;
        });
    }
    // Putting the previous handler back keeps later tests from logging into this one.
    ~WarningCounter() { qInstallMessageHandler(m_previous); }
    [[nodiscard]] int count() const { return s_count; }

private:
    static inline int s_count = 0;
    QtMessageHandler m_previous;
};

// Counts only pixels of full alpha, which leaves out antialiased edges, where premultiplied
// rounding can shift the colour. `colour` receives the last such pixel in row order and is left
// untouched when there is none, so callers set it to 0 first.
int opaquePixels(const QImage& image, QRgb* colour = nullptr)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255) {
                ++n;
                if (colour)
                    *colour = image.pixel(x, y);
            }
    return n;
}

} // namespace

TEST(SymbolTable, SharedTableHoldsTheFixedNamesAndOnlyTableKeys)
{
    const SymbolTable& table = SymbolTable::shared();
    for (const char* name : { "checkmark", "magnifyingglass", "note.text", "list.bullet", "dumbbell.fill", "flag", "flag.fill" })
        EXPECT_TRUE(table.contains(QString::fromLatin1(name))) << name;
    // A stored list icon is a key, never a path into the resources.
    for (const char* name : { "", "../symbols/check-lg", "check-lg", ":/Vantle/Design/symbols/check-lg.svg", "no.such.symbol" })
        EXPECT_FALSE(table.contains(QString::fromLatin1(name))) << name;
}

TEST(SymbolTable, FillVariantFallsBackToThePlainName)
{
    // Three situations in one small table: a name with a fill variant, one without, and an entry
    // that names no file.
    const SymbolTable table = SymbolTable::fromJson(R"({"flag": {"file": "flag"}, "flag.fill": {"file": "flag-fill"},
        "hourglass": {"file": "hourglass"}, "broken": {}})");
    EXPECT_EQ(table.resolvedName(QStringLiteral("flag"), true), QStringLiteral("flag.fill"));
    EXPECT_EQ(table.resolvedName(QStringLiteral("flag"), false), QStringLiteral("flag"));
    EXPECT_EQ(table.resolvedName(QStringLiteral("hourglass"), true), QStringLiteral("hourglass"));
    // A name that already is the fill variant stays as it is; no second suffix is added.
    EXPECT_EQ(table.resolvedName(QStringLiteral("flag.fill"), true), QStringLiteral("flag.fill"));
    // An entry without a file is dropped on loading, so a lookup treats it like an unknown name.
    EXPECT_FALSE(table.contains(QStringLiteral("broken")));
}

TEST(SymbolImageProvider, RendersTintedAtTheRequestedSize)
{
    SymbolImageProvider provider(SymbolTable::shared());
    QSize size;
    // The id carries its options like a URL query, so the # of the colour is written as %23.
    const QImage image = provider.requestImage(QStringLiteral("checkmark?color=%23ff0000"), &size, QSize(32, 32));
    EXPECT_EQ(size, QSize(32, 32));
    QRgb colour = 0;
    // A minimum of opaque pixels proves that a glyph was drawn at all; without it the colour check
    // could rest on the initial 0.
    EXPECT_GT(opaquePixels(image, &colour), 20);
    EXPECT_EQ(QColor(colour), QColor(Qt::red));
}

TEST(SymbolImageProvider, FillDrawsTheFillVariant)
{
    SymbolImageProvider provider(SymbolTable::shared());
    const QImage plain = provider.requestImage(QStringLiteral("flag?color=%23000000"), nullptr, QSize(48, 48));
    const QImage filled = provider.requestImage(QStringLiteral("flag?color=%23000000&fill=1"), nullptr, QSize(48, 48));
    // The filled flag covers the area that the plain one only outlines, so more of its pixels are
    // fully opaque.
    EXPECT_GT(opaquePixels(filled), opaquePixels(plain));
    // Without a fill variant the plain glyph is drawn.
    const QImage glass = provider.requestImage(QStringLiteral("magnifyingglass?color=%23000000"), nullptr, QSize(48, 48));
    const QImage glassFilled = provider.requestImage(QStringLiteral("magnifyingglass?color=%23000000&fill=1"), nullptr, QSize(48, 48));
    EXPECT_EQ(glass, glassFilled);
}

TEST(SymbolImageProvider, UnknownNameDrawsTheFallbackAndWarnsOnce)
{
    // The counter has to be in place before the first request, since a name warns only the first
    // time.
    WarningCounter warnings;
    SymbolImageProvider provider(SymbolTable::shared());
    const QImage first = provider.requestImage(QStringLiteral("no.such.symbol?color=%23000000"), nullptr, QSize(24, 24));
    // The next two requests change the colour and then the size but keep the name, so neither may
    // warn again.
    provider.requestImage(QStringLiteral("no.such.symbol?color=%23ff0000"), nullptr, QSize(24, 24));
    provider.requestImage(QStringLiteral("no.such.symbol?color=%23000000"), nullptr, QSize(40, 40));
    EXPECT_EQ(warnings.count(), 1);
    EXPECT_GT(opaquePixels(first), 100); // a visible, filled square glyph
    // The encoded slashes make this a path-like name. It is a second unknown name, so the count
    // goes from 1 to 2.
    provider.requestImage(QStringLiteral("..%2F..%2Fetc%2Fpasswd?color=%23000000"), nullptr, QSize(24, 24));
    EXPECT_EQ(warnings.count(), 2);
}

// Every mask the build drew is the alpha the SVG gives at that side here,
// so a baked side draws what the SVG path would.
TEST(SymbolImageProvider, BakedMasksAreTheShapesTheSvgDraws)
{
    // With an empty table the loop below would pass without checking anything.
    ASSERT_GT(detail::bakedSymbolMaskCount, 0);
    for (int i = 0; i < detail::bakedSymbolMaskCount; ++i) {
        const BakedSymbolMask& baked = detail::bakedSymbolMasks[i];
        const QString file = QString::fromLatin1(baked.file);
        // Comparing addresses, not contents, shows that the lookup finds this very entry. Two
        // entries with the same file and side would fail here.
        ASSERT_EQ(bakedSymbolMask(file, baked.side), detail::bakedSymbolMaskBytes + baked.offset) << baked.file << baked.side;
        QSvgRenderer svg(QStringLiteral(":/Vantle/Design/symbols/%1.svg").arg(file));
        const QImage shape = rasteriseSymbol(svg, 1, QSize(baked.side, baked.side));
        // A mask is side * side alpha bytes, row after row without padding: at side 16 the pixel
        // (3, 2) is byte 2 * 16 + 3 = 35. The pointer moves on once per pixel, so the loops must
        // visit every pixel in row order.
        const uchar* mask = detail::bakedSymbolMaskBytes + baked.offset;
        int differing = 0;
        for (int y = 0; y < baked.side; ++y)
            for (int x = 0; x < baked.side; ++x)
                differing += qAlpha(shape.pixel(x, y)) != *mask++;
        EXPECT_EQ(differing, 0) << baked.file << " at " << baked.side;
    }
    // A side that was not baked and a file that does not exist both give null, which is how a
    // caller learns that it has to draw the SVG.
    EXPECT_EQ(bakedSymbolMask(u"calendar", 17), nullptr);
    EXPECT_EQ(bakedSymbolMask(u"no-such-file", 16), nullptr);
}

// The symbol tinted from a baked mask, or drawn from its SVG at any other
// side, is the image the SVG drawn and tinted in one painter gives.
TEST(SymbolImageProvider, TintedImagesMatchTheSvgDrawnAndTinted)
{
    struct Case {
        const char* name;
        bool fill;
        int side;
        QColor color;
    };
    // The cases mix sides, a fill variant, a translucent colour and an unknown name, so that both
    // ways of drawing and the fallback are compared.
    const Case cases[] = {
        { "calendar", false, 16, QColor(0xe5, 0xe7, 0xeb) }, { "magnifyingglass", false, 13, QColor(0x4b, 0x55, 0x63) },
        { "gearshape", false, 19, QColor::fromRgbF(0.2F, 0.4F, 0.6F, 0.55F) }, { "flag", true, 32, QColor(Qt::red) },
        { "chevron.down", false, 23, QColor(0x9c, 0xa3, 0xaf) }, { "house", false, 17, QColor(Qt::black) }, // not baked: the SVG path
        { "no.such.symbol", false, 16, QColor(Qt::blue) }, // the fallback
    };
    SymbolImageProvider provider(SymbolTable::shared());
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        // The name is resolved as the provider should do it. An unknown name leaves the entry
        // empty, and the fallback's resource is drawn instead.
        const auto entry = SymbolTable::shared().entry(SymbolTable::shared().resolvedName(name, c.fill));
        QSvgRenderer svg(entry ? entry->resource : SymbolTable::fallback().resource);
        QImage expected(c.side, c.side, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined contents, and the SVG only paints over what is there.
        expected.fill(Qt::transparent);
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        QSizeF box = QSizeF(svg.defaultSize());
        // The glyph keeps its proportions and is centred: a default size of 20 x 10 at side 16
        // becomes 16 x 8, drawn from y = 4.
        box.scale(QSizeF(c.side, c.side), Qt::KeepAspectRatio);
        svg.render(&painter, QRectF((c.side - box.width()) / 2, (c.side - box.height()) / 2, box.width(), box.height()));
        // Source-in keeps the alpha already drawn and replaces the colour, so filling the whole
        // rectangle tints the glyph and leaves the empty area transparent.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(expected.rect(), c.color);
        // The painter has to be finished with the image before it is compared.
        painter.end();
        EXPECT_EQ(provider.render(name, c.color, c.fill, QSize(c.side, c.side)), expected) << c.name << " at " << c.side;
    }
}

// A mask's tint worked out a pixel at a time is the raster engine's
// source-in fill, for every alpha and colours opaque and not.
TEST(SymbolImageProvider, TheMasksTintIsTheSourceInFill)
{
    // One byte for each possible alpha; the 256 values fill a 16 x 16 mask exactly.
    uchar ramp[256];
    for (int i = 0; i < 256; ++i)
        ramp[i] = static_cast<uchar>(i);
    QImage shape(16, 16, QImage::Format_ARGB32_Premultiplied);
    // Rows of 16 four-byte pixels have no padding, so the bits can be indexed as one array. Black
    // with alpha i is a valid premultiplied pixel for every i, and the loop writes all 256,
    // leaving nothing undefined.
    for (int i = 0; i < 256; ++i)
        reinterpret_cast<QRgb*>(shape.bits())[i] = QRgb(i) << 24;
    // Colours that are almost transparent or almost opaque bring out rounding differences: alpha 3
    // under a mask value of 128 gives 3 * 128 / 255, about 1.5, so the rounding decides between 1
    // and 2.
    for (const QColor& color : { QColor(0xe5, 0xe7, 0xeb), QColor(0x4b, 0x55, 0x63), QColor(Qt::white), QColor(Qt::black),
             QColor::fromRgbF(0.2F, 0.4F, 0.6F, 0.55F), QColor(255, 128, 1, 3), QColor(17, 200, 99, 254), QColor(Qt::transparent) }) {
        QImage expected = shape.copy();
        QPainter painter(&expected);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(expected.rect(), color);
        painter.end();
        EXPECT_EQ(SymbolImageProvider::tintedMask(ramp, QSize(16, 16), color), expected) << qPrintable(color.name(QColor::HexArgb));
    }
}

TEST(SymbolImageCache, SharesOneTintedImagePerKey)
{
    SymbolImageCache cache(SymbolTable::shared());
    const SymbolImageKey red { QStringLiteral("checkmark"), qRgb(255, 0, 0), false, 32 };
    const QImage first = cache.image(red);
    // QImage copies keep the same cacheKey only while they share their data, so an equal image
    // drawn a second time would not pass.
    EXPECT_EQ(cache.image(red).cacheKey(), first.cacheKey()) << "a second symbol with the key draws the same image";
    QRgb colour = 0;
    EXPECT_GT(opaquePixels(first, &colour), 20);
    EXPECT_EQ(QColor(colour), QColor(Qt::red));
    EXPECT_EQ(first.size(), QSize(32, 32));

    SymbolImageProvider provider(SymbolTable::shared());
    EXPECT_EQ(first, provider.render(red.name, Qt::red, false, QSize(32, 32))) << "the cache draws what the provider does";
    SymbolImageKey blue = red;
    blue.color = qRgb(0, 0, 255);
    EXPECT_NE(cache.image(blue), first);
    // An empty key gives no image at all, not the fallback glyph that an unknown name gets.
    EXPECT_TRUE(cache.image(SymbolImageKey {}).isNull());
    cache.clear();
    EXPECT_FALSE(cache.contains(red));
}

// The cache keeps what was drawn last up to its budget: a tint animating
// through a hundred colours would otherwise keep a hundred images.
TEST(SymbolImageCache, KeepsTheImagesDrawnLastWithinItsBudget)
{
    // 32 * 32 pixels of 4 bytes are 4096 bytes, so the budget below is 12288.
    const qsizetype one = QImage(32, 32, QImage::Format_ARGB32_Premultiplied).sizeInBytes();
    SymbolImageCache cache(SymbolTable::shared(), 3 * one);
    // Only the red channel differs between keys, so each number is an image of its own with the
    // same size in bytes.
    const auto key = [](int i, int side = 32) { return SymbolImageKey { QStringLiteral("checkmark"), qRgb(i, 0, 0), false, side }; };
    for (int i = 0; i < 3; ++i)
        (void)cache.image(key(i));
    (void)cache.image(key(0)); // drawn again: now the newest
    (void)cache.image(key(3));
    // After 0, 1, 2 and 0 again the order from oldest to newest is 1, 2, 0. Adding 3 exceeds the
    // budget by one image, and 1 makes room for it.
    EXPECT_EQ(cache.bytes(), 3 * one);
    EXPECT_TRUE(cache.contains(key(0)));
    EXPECT_FALSE(cache.contains(key(1))) << "the image drawn longest ago goes first";
    EXPECT_TRUE(cache.contains(key(3)));

    // 64 * 64 * 4 = 16384 bytes are more than the whole budget. The image is handed out but not
    // kept, and the three already there are not pushed out for it.
    const QImage large = cache.image(key(9, 64));
    EXPECT_EQ(large.size(), QSize(64, 64)) << "an image over the budget is still drawn";
    EXPECT_FALSE(cache.contains(key(9, 64)));
    EXPECT_EQ(cache.bytes(), 3 * one);
}

namespace {

// A symbol as QML makes it: its values set between the two calls.
std::unique_ptr<SymbolItem> madeSymbol(const QString& name, bool animatesReplace)
{
    auto symbol = std::make_unique<SymbolItem>();
    // QQuickItem declares these two calls protected; they are public through the QQmlParserStatus
    // interface.
    QQmlParserStatus* status = symbol.get();
    status->classBegin();
    symbol->setName(name);
    symbol->setPointSize(13);
    symbol->setColor(Qt::red);
    symbol->setAnimatesReplace(animatesReplace);
    // Until componentComplete the key stays empty, so half-set values never ask for an image.
    EXPECT_TRUE(symbol->imageKey().isNull()) << "nothing is asked while the values arrive";
    status->componentComplete();
    return symbol;
}

} // namespace

TEST(SymbolItem, ItsKeyFollowsEveryValueAndOnlyANewNameOrVariantCrossFades)
{
    const auto symbol = madeSymbol(QStringLiteral("star"), false);
    const int side = symbol->pixelSide();
    // The side is in device pixels, rounded up: 13 points give 13 at a ratio of 1 and 20 at 1.5.
    // The implicit width stays at 13, whatever the ratio.
    EXPECT_EQ(side, static_cast<int>(std::ceil(13 * symbol->devicePixelRatio())));
    EXPECT_EQ(symbol->imageKey(), (SymbolImageKey { QStringLiteral("star"), qRgb(255, 0, 0), false, side }));
    EXPECT_EQ(symbol->implicitWidth(), 13);

    struct Case {
        const char* what;
        void (*change)(SymbolItem&);
        SymbolImageKey (*expected)(SymbolImageKey);
        bool fades;
    };
    // Each case changes one value and states the key it should lead to. Only another name or
    // variant is a different glyph that may cross-fade; a new colour or size applies at once, and
    // so does removing the name.
    const Case cases[] = {
        { "colour", [](SymbolItem& s) { s.setColor(Qt::blue); },
            [](SymbolImageKey k) {
                k.color = qRgb(0, 0, 255);
                return k;
            },
            false },
        { "size", [](SymbolItem& s) { s.setPointSize(20); },
            [](SymbolImageKey k) {
                // Scales the old side from 13 points to 20, which carries the device pixel ratio
                // along: 13 becomes 20, and 26 becomes 40.
                k.side = static_cast<int>(std::ceil(20 * k.side / 13.0));
                return k;
            },
            false },
        { "name", [](SymbolItem& s) { s.setName(QStringLiteral("moon")); },
            [](SymbolImageKey k) {
                k.name = QStringLiteral("moon");
                return k;
            },
            true },
        { "fill", [](SymbolItem& s) { s.setFill(true); },
            [](SymbolImageKey k) {
                k.fill = true;
                return k;
            },
            true },
        { "no name", [](SymbolItem& s) { s.setName(QString()); }, [](SymbolImageKey) { return SymbolImageKey {}; }, false },
    };
    for (const bool animates : { false, true })
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (animates ? ", cross-fading" : ""));
            // A new item for each case, so that no change or running fade of one case reaches the
            // next.
            const auto item = madeSymbol(QStringLiteral("star"), animates);
            const SymbolImageKey before = item->imageKey();
            c.change(*item);
            EXPECT_EQ(item->imageKey(), c.expected(before));
            const bool fades = animates && c.fades;
            EXPECT_EQ(item->hasMotion(), fades) << "no moving parts are made for a symbol that does not move";
            // During a fade the old key is kept as the outgoing image, while the new one starts at
            // opacity 0. Without a fade there is no outgoing key and the front is fully visible at
            // once.
            EXPECT_EQ(item->fadingKey(), fades ? before : SymbolImageKey {});
            EXPECT_EQ(item->frontOpacity(), fades ? 0 : 1);
        }
}

// A window keeps one texture per key its symbols draw, and of those no
// symbol draws any more only the last few let go; the symbols still draw.
TEST(SymbolItem, AWindowKeepsTheTexturesItsSymbolsDrawAndAFewMore)
{
    // Declared before the symbols, so the symbols are destroyed first. setParentItem only places
    // them in the scene; the vector still owns them.
    QQuickWindow window;
    window.resize(200, 200);
    window.setColor(Qt::white);
    std::vector<std::unique_ptr<SymbolItem>> symbols;
    constexpr int many = 100;
    for (int i = 0; i < many; ++i) {
        auto symbol = madeSymbol(QStringLiteral("checkmark"), false);
        // A red value of its own gives each symbol its own key, and so its own texture.
        symbol->setColor(QColor(i, 0, 0));
        symbol->setSize(QSizeF(13, 13));
        // Ten to a row, 20 apart: symbol 37 sits at (140, 60), and all hundred fit the 200 x 200
        // window.
        symbol->setPosition(QPointF(i % 10 * 20, i / 10 * 20));
        symbol->setParentItem(window.contentItem());
        symbols.push_back(std::move(symbol));
    }
    window.show();
    // The counts below depend on frames being rendered; each grabWindow call renders one with the
    // current keys.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    (void)window.grabWindow();
    EXPECT_EQ(SymbolItem::textureCount(&window), many);

    for (const auto& symbol : symbols)
        symbol->setColor(Qt::blue);
    const QImage frame = window.grabWindow();
    // All 100 red tints are let go in one frame and the limit keeps 64 of them, next to the single
    // blue texture that every symbol now shares.
    EXPECT_EQ(SymbolItem::textureCount(&window), 1 + 64) << "the blue one and the 64 let go last";
    // Looks at the corner where the first symbol lies. The thresholds leave out pixels that
    // antialiasing has blended with the white background, and a few clearly blue ones are enough.
    int blue = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const QColor c = frame.pixelColor(x, y);
            blue += c.blue() > 200 && c.red() < 80 && c.green() < 80 ? 1 : 0;
        }
    EXPECT_GT(blue, 5);

    // A tint let go last and taken back is drawn from the texture kept.
    symbols.front()->setColor(Qt::green);
    (void)window.grabWindow();
    // Blue is still drawn by the other 99 symbols, so green comes on top and the 64 unused ones
    // stay.
    EXPECT_EQ(SymbolItem::textureCount(&window), 2 + 64);
    symbols.front()->setColor(Qt::blue);
    (void)window.grabWindow();
    // Green joins the unused textures as the newest, and the oldest of the then 65 is dropped.
    EXPECT_EQ(SymbolItem::textureCount(&window), 1 + 64);
    symbols.front()->setColor(Qt::green);
    (void)window.grabWindow();
    // Green moves from the unused textures back to the drawn ones, leaving 63. Had it been made
    // anew, 64 would still be unused.
    EXPECT_EQ(SymbolItem::textureCount(&window), 2 + 63);

    symbols.clear();
    (void)window.grabWindow();
    // With no symbols left, blue and green join the 63 unused ones, and the limit cuts those 65
    // down to 64.
    EXPECT_EQ(SymbolItem::textureCount(&window), 64);
}
