#include "FeatureUI/Design/SymbolImageProvider.h"
#include "FeatureUI/Design/SymbolTable.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace vantle;

namespace {

// Counts the unknown-symbol warnings while it lives.
class WarningCounter
{
public:
    WarningCounter()
    {
        s_count = 0;
        m_previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString&) {
            if (type == QtWarningMsg && QByteArray(context.category) == "com.vantle.app.Design.Symbols")
                ++s_count;
        });
    }
    ~WarningCounter() { qInstallMessageHandler(m_previous); }
    [[nodiscard]] int count() const { return s_count; }

private:
    static inline int s_count = 0;
    QtMessageHandler m_previous;
};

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
    const SymbolTable table = SymbolTable::fromJson(R"({"flag": {"file": "flag"}, "flag.fill": {"file": "flag-fill"},
        "hourglass": {"file": "hourglass"}, "broken": {}})");
    EXPECT_EQ(table.resolvedName(QStringLiteral("flag"), true), QStringLiteral("flag.fill"));
    EXPECT_EQ(table.resolvedName(QStringLiteral("flag"), false), QStringLiteral("flag"));
    EXPECT_EQ(table.resolvedName(QStringLiteral("hourglass"), true), QStringLiteral("hourglass"));
    EXPECT_EQ(table.resolvedName(QStringLiteral("flag.fill"), true), QStringLiteral("flag.fill"));
    EXPECT_FALSE(table.contains(QStringLiteral("broken")));
}

TEST(SymbolImageProvider, RendersTintedAtTheRequestedSize)
{
    SymbolImageProvider provider(SymbolTable::shared());
    QSize size;
    const QImage image = provider.requestImage(QStringLiteral("checkmark?color=%23ff0000"), &size, QSize(32, 32));
    EXPECT_EQ(size, QSize(32, 32));
    QRgb colour = 0;
    EXPECT_GT(opaquePixels(image, &colour), 20);
    EXPECT_EQ(QColor(colour), QColor(Qt::red));
}

TEST(SymbolImageProvider, FillDrawsTheFillVariant)
{
    SymbolImageProvider provider(SymbolTable::shared());
    const QImage plain = provider.requestImage(QStringLiteral("flag?color=%23000000"), nullptr, QSize(48, 48));
    const QImage filled = provider.requestImage(QStringLiteral("flag?color=%23000000&fill=1"), nullptr, QSize(48, 48));
    EXPECT_GT(opaquePixels(filled), opaquePixels(plain));
    // Without a fill variant the plain glyph is drawn.
    const QImage glass = provider.requestImage(QStringLiteral("magnifyingglass?color=%23000000"), nullptr, QSize(48, 48));
    const QImage glassFilled = provider.requestImage(QStringLiteral("magnifyingglass?color=%23000000&fill=1"), nullptr, QSize(48, 48));
    EXPECT_EQ(glass, glassFilled);
}

TEST(SymbolImageProvider, UnknownNameDrawsTheFallbackAndWarnsOnce)
{
    WarningCounter warnings;
    SymbolImageProvider provider(SymbolTable::shared());
    const QImage first = provider.requestImage(QStringLiteral("no.such.symbol?color=%23000000"), nullptr, QSize(24, 24));
    provider.requestImage(QStringLiteral("no.such.symbol?color=%23ff0000"), nullptr, QSize(24, 24));
    provider.requestImage(QStringLiteral("no.such.symbol?color=%23000000"), nullptr, QSize(40, 40));
    EXPECT_EQ(warnings.count(), 1);
    EXPECT_GT(opaquePixels(first), 100); // a visible, filled square glyph
    provider.requestImage(QStringLiteral("..%2F..%2Fetc%2Fpasswd?color=%23000000"), nullptr, QSize(24, 24));
    EXPECT_EQ(warnings.count(), 2);
}
