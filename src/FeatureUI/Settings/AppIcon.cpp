/*
 * Draws the application icon from a palette, keeps the user's choice of variant and puts the
 * result on the windows. AppIconChoice::palette() turns a choice into colours, and
 * VantleIconPainter::paint() draws them at any size, for the VantleIcon item as well as for the
 * model's image. AppIconModel::apply() renders that image, or reuses the last one while the
 * palette is equal, and hands it to the applier; "automatic" skips rendering. After start(), theme
 * changes run apply() again.
 */
#include "FeatureUI/Settings/AppIcon.h"

#include "Platform/UserDefaults.h"
#include "Theming/ThemeEngine.h"

#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QMutex>
#include <QPainterPath>
#include <QTimer>
#include <QWindow>

#include <cmath>

namespace vantle {

namespace {

const QString kStorageKey = QStringLiteral("appearance.appIcon");

QColor hex(const char* text)
{
    return QColor(QLatin1String(text));
}

// raw is the name that is stored and matched, title the one shown. Changing a raw name makes a
// stored choice fall back to "automatic".
struct Variant {
    const char* raw;
    const char* title;
};

const QList<Variant>& variants()
{
    static const QList<Variant> list {
        { "automatic", "Automatic" },
        { "light", "Light" },
        { "dark", "Dark" },
        { "accent", "Accent" },
        { "accentTile", "Accent Tile" },
        { "midnight", "Midnight" },
        { "nightLights", "Night Lights" },
        { "terracotta", "Terracotta" },
        { "kleinBlue", "Klein Blue" },
        { "forest", "Forest" },
        { "plum", "Plum" },
        { "mono", "Mono" },
    };
    return list;
}

// A box blur of the alpha channel, three passes each way: close to a
// Gaussian of the given radius.
QImage blurredAlpha(const QImage& source, double radius)
{
    QImage image = source.convertToFormat(QImage::Format_Alpha8);
    const int w = image.width();
    const int h = image.height();
    // The largest blur paint() asks for is about 1.91, which gives box 1: each pass averages three
    // pixels. A box of 0 would blur nothing, hence the lower limit.
    const int box = std::max(1, int(std::lround(radius / 1.73)));
    uchar* bits = image.bits();
    // Image rows are padded, so the step down a column is the stride, not the width.
    const qsizetype stride = image.bytesPerLine();
    std::vector<int> line(size_t(std::max(w, h)));
    const auto pass = [&](bool horizontal) {
        const int count = horizontal ? h : w;
        const int length = horizontal ? w : h;
        const qsizetype step = horizontal ? 1 : stride;
        for (int i = 0; i < count; ++i) {
            uchar* start = horizontal ? bits + i * stride : bits + i;
            // The line is copied first because the results overwrite pixels the window still has
            // to read.
            for (int j = 0; j < length; ++j)
                line[size_t(j)] = start[j * step];
            int sum = 0;
            // Beyond the ends the edge pixel is repeated, so the sum always holds 2 * box + 1
            // values.
            for (int j = -box; j <= box; ++j)
                sum += line[size_t(std::clamp(j, 0, length - 1))];
            for (int j = 0; j < length; ++j) {
                start[j * step] = uchar(sum / (2 * box + 1));
                // Slides the window by one pixel. With box 1 and j = 5 the sum covers 4 to 6;
                // adding pixel 7 and taking off pixel 4 makes it 5 to 7.
                sum += line[size_t(std::min(j + box + 1, length - 1))] - line[size_t(std::max(j - box, 0))];
            }
        }
    };
    for (int n = 0; n < 3; ++n) {
        pass(true);
        pass(false);
    }
    return image;
}

// The tile's shadow at one size; made once per size. Drawing may run on
// the scene graph's thread: the cache is locked.
QImage shadowImage(double small, double radius, double blur, int margin)
{
    static QMutex lock;
    static QHash<QString, QImage> cache;
    // Every tile of 128 or more is reduced to the same values, "128.00/28.80/1.909", and shares
    // one entry. The margin is not in the key because paint() derives it from the blur.
    const QString key = QStringLiteral("%1/%2/%3").arg(small, 0, 'f', 2).arg(radius, 0, 'f', 2).arg(blur, 0, 'f', 3);
    // Held while the image is made too, so a second thread wanting the same size waits and then
    // finds it.
    const QMutexLocker locked(&lock);
    if (const auto found = cache.constFind(key); found != cache.constEnd())
        return *found;
    // The margin on each side gives the blur room to spread; without it the shadow would be cut
    // off at the edge.
    QImage mask(int(std::ceil(small)) + 2 * margin, int(std::ceil(small)) + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the mask is read.
        QPainter shape(&mask);
        shape.setRenderHint(QPainter::Antialiasing);
        shape.setPen(Qt::NoPen);
        shape.setBrush(Qt::black);
        shape.drawRoundedRect(QRectF(margin, margin, small, small), radius, radius);
    }
    const QImage alpha = blurredAlpha(mask, blur);
    QImage shadow(alpha.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.fill(QColor(0, 0, 0, int(0.28 * 255)));
    {
        QPainter tint(&shadow);
        // DestinationIn multiplies the flat black, alpha 71 of 255, by the blurred mask: full
        // coverage keeps 71, half coverage about 35.
        tint.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        tint.drawImage(0, 0, alpha);
    }
    // A handful of sizes are ever drawn; a runaway resize does not grow it.
    if (cache.size() >= 32)
        cache.clear();
    cache.insert(key, shadow);
    return shadow;
}

QPainterPath windowsPath()
{
    QPainterPath path;
    for (const double left : { 36.0, 46.5, 57.0 }) {
        path.moveTo(left, 72);
        path.lineTo(left, 57.5);
        // The arc's box spans y 54 to 61, so its middle, 57.5, meets the end of the straight side.
        // Starting at 180° and sweeping by -180° leads over the top to the right side.
        path.arcTo(QRectF(left, 54, 7, 7), 180, -180);
        path.lineTo(left + 7, 72);
        path.closeSubpath();
    }
    return path;
}

} // namespace

namespace AppIconChoice {

const QStringList& all()
{
    static const QStringList list = [] {
        QStringList names;
        for (const Variant& variant : variants())
            names << QString::fromLatin1(variant.raw);
        return names;
    }();
    return list;
}

std::optional<QString> fromRawValue(const QString& text)
{
    if (all().contains(text))
        return text;
    return std::nullopt;
}

QString title(const QString& choice)
{
    for (const Variant& variant : variants()) {
        if (choice == QLatin1String(variant.raw))
            return QString::fromLatin1(variant.title);
    }
    return {};
}

// Only "automatic" looks at isDark, and only "accent" and "accentTile" use the accent. For the
// other names a theme change gives an equal palette, which lets apply() reuse its image.
VantleIconPalette palette(const QString& choice, const QColor& accent, bool isDark)
{
    if (choice == QLatin1String("automatic"))
        return palette(isDark ? QStringLiteral("dark") : QStringLiteral("light"), accent, isDark);
    if (choice == QLatin1String("dark"))
        return { hex("#1B2A23"), hex("#101913"), hex("#EDE6D6"), hex("#6FB59A"), std::nullopt };
    if (choice == QLatin1String("accent"))
        return { hex("#1C212B"), hex("#0F1218"), hex("#F3EEE4"), accent, std::nullopt };
    if (choice == QLatin1String("accentTile")) {
        // 65 % accent, 35 % black, channel by channel; an invalid accent stays flat.
        QColor darkened = accent;
        if (accent.isValid()) {
            const QColor rgb = accent.toRgb();
            darkened = QColor::fromRgbF(rgb.redF() * 0.65f, rgb.greenF() * 0.65f, rgb.blueF() * 0.65f, rgb.alphaF());
        }
        return { accent, darkened, hex("#FFFBF4"), hex("#FFFFFF"), std::nullopt };
    }
    if (choice == QLatin1String("midnight"))
        return { hex("#1D2A44"), hex("#0E1424"), hex("#F3EEE4"), hex("#F2A541"), std::nullopt };
    if (choice == QLatin1String("nightLights"))
        return { hex("#1D2A44"), hex("#0E1424"), hex("#F3EEE4"), hex("#F2A541"), hex("#FFD166") };
    if (choice == QLatin1String("terracotta"))
        return { hex("#D4704A"), hex("#B5532F"), hex("#F7EDE3"), hex("#0E1424"), std::nullopt };
    if (choice == QLatin1String("kleinBlue"))
        return { hex("#3563FF"), hex("#1A3FD6"), hex("#FFFFFF"), hex("#FFD166"), std::nullopt };
    if (choice == QLatin1String("forest"))
        return { hex("#1E3A2C"), hex("#122219"), hex("#EDE6D6"), hex("#D9B26A"), std::nullopt };
    if (choice == QLatin1String("plum"))
        return { hex("#3A1C30"), hex("#22101B"), hex("#F6ECE8"), hex("#E4A08A"), std::nullopt };
    if (choice == QLatin1String("mono"))
        return { hex("#2A2A2C"), hex("#0B0B0C"), hex("#FFFFFF"), hex("#9A9AA0"), std::nullopt };
    // Serves "light" and also any name not matched above.
    return { hex("#F6F2EA"), hex("#EFE9DD"), hex("#1E2A24"), hex("#5E9F86"), std::nullopt };
}

} // namespace AppIconChoice

namespace VantleIconPainter {

void paint(QPainter& painter, const QRectF& area, const VantleIconPalette& palette)
{
    const double side = std::min(area.width(), area.height());
    // An empty area would make the tile 0, and the scale below divides by it.
    if (side <= 0)
        return;
    // A side of 1024 gives a tile of 824 with 100 free all round, which leaves space for the
    // shadow.
    const double tile = side * 824.0 / 1024.0;
    const QRectF tileRect(area.center().x() - tile / 2, area.center().y() - tile / 2, tile, tile);
    const double radius = 0.225 * tile;
    QPainterPath tileShape;
    tileShape.addRoundedRect(tileRect, radius, radius);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The shadow: the tile's shape blurred, black at 0.28, 0.01 × side lower.
    // A soft shape: it is blurred at no more than 128 pixels a side, drawn
    // scaled up, and kept per size (the picker draws twelve alike).
    const double scale = std::min(1.0, 128.0 / tile);
    // Blur and margin are in reduced pixels. For a side of 1024 the scale is about 0.155, the blur
    // 1.91 and the margin 6 + 1 = 7.
    const double blur = 0.012 * side * scale;
    const int margin = int(std::ceil(blur * 3)) + 1;
    const QImage shadow = shadowImage(tile * scale, radius * scale, blur, margin);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double unscaled = 1.0 / scale;
    // The margin is scaled back as well, so the shape inside the image lies under the tile: 7
    // pixels become about 45 at a side of 1024.
    painter.drawImage(QRectF(tileRect.x() - margin * unscaled, tileRect.y() - margin * unscaled + 0.01 * side, shadow.width() * unscaled,
                          shadow.height() * unscaled),
        shadow);

    QLinearGradient gradient(tileRect.topLeft(), tileRect.bottomLeft());
    gradient.setColorAt(0, palette.top);
    gradient.setColorAt(1, palette.bottom);
    painter.fillPath(tileShape, gradient);

    // The building, in units of a hundredth of the tile.
    painter.translate(tileRect.topLeft());
    // From here on 0 to 100 spans the tile, and the spire's pen width scales along with the
    // coordinates.
    painter.scale(tile / 100.0, tile / 100.0);
    QPainterPath building;
    building.addRect(26, 76, 48, 5);
    building.addRect(31, 49, 38, 27);
    building.addRect(28, 45, 44, 4);
    const QPainterPath windows = windowsPath();
    if (palette.windows) {
        building.setFillRule(Qt::WindingFill);
        painter.fillPath(building, palette.body);
        painter.fillPath(windows, *palette.windows);
    } else {
        // With no window colour the windows become holes. They lie wholly inside the wall
        // rectangle, so the odd-even rule leaves them unpainted and the gradient shows through.
        // The three rectangles touch but do not overlap, so no other holes appear.
        building.addPath(windows);
        building.setFillRule(Qt::OddEvenFill);
        painter.fillPath(building, palette.body);
    }
    QPainterPath roof;
    // The right slope mirrors the left about x = 50, control point 34 matching 66, so points have
    // to be changed in pairs.
    roof.moveTo(30, 45);
    roof.cubicTo(34, 42.06, 38, 38.07, 42, 31.98);
    roof.cubicTo(45, 27.99, 47, 26.1, 50, 24);
    roof.cubicTo(53, 26.1, 55, 27.99, 58, 31.98);
    roof.cubicTo(62, 38.07, 66, 42.06, 70, 45);
    roof.closeSubpath();
    painter.fillPath(roof, palette.roof);
    QPen spire(palette.roof, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
    spire.setMiterLimit(10);
    painter.setPen(spire);
    painter.drawLine(QPointF(50, 24), QPointF(50, 17));
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette.roof);
    // Centred on (50, 16) with radius 2.6, the ball covers the spire's upper end at 17.
    painter.drawEllipse(QRectF(47.4, 13.4, 5.2, 5.2));
    painter.restore();
}

QImage render(const VantleIconPalette& palette, int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, and paint() does not cover the area around the tile.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter, QRectF(0, 0, side, side), palette);
    return image;
}

} // namespace VantleIconPainter

// Empty functions are replaced by the defaults, so apply() can call both unchecked. The
// constructor only restores the choice; no icon is set before start() or setChoice().
AppIconModel::AppIconModel(ThemeEngine& theme, UserDefaults& defaults, Renderer renderer, Applier applier, QObject* parent)
    : QObject(parent)
    , m_theme(theme)
    , m_defaults(defaults)
    , m_renderer(renderer ? std::move(renderer) : [](const VantleIconPalette& p) { return VantleIconPainter::render(p, 1024); })
    , m_applier(applier ? std::move(applier) : &AppIconModel::applyToWindows)
{
    const DefaultsValue<QString> stored = m_defaults.stringValue(kStorageKey);
    // A missing or unknown stored name becomes "automatic" and is not written back.
    m_choice = (stored.found() ? AppIconChoice::fromRawValue(*stored.value) : std::nullopt).value_or(QStringLiteral("automatic"));
}

void AppIconModel::setChoice(const QString& choice)
{
    if (choice == m_choice || !AppIconChoice::fromRawValue(choice))
        return;
    m_choice = choice;
    emit choiceChanged();
    m_defaults.setString(kStorageKey, choice);
    apply();
}

VantleIconPalette AppIconModel::palette() const
{
    return AppIconChoice::palette(
        m_choice, m_theme.accentSwatch(m_theme.accentText()), m_theme.effectiveAppearance() == ThemeDocument::Appearance::Dark);
}

void AppIconModel::apply()
{
    if (m_choice == QLatin1String("automatic")) {
        // Drops the kept image too, so going back to a drawn variant renders it anew.
        m_applied.reset();
        m_applier(std::nullopt);
        return;
    }
    const VantleIconPalette wanted = palette();
    if (m_applied && m_applied->first == wanted) {
        m_applier(m_applied->second);
        return;
    }
    QImage image = m_renderer(wanted);
    // A failed render leaves the shown icon and the kept pair as they were, so the next apply()
    // tries again.
    if (image.isNull())
        return;
    m_applied = std::make_pair(wanted, std::move(image));
    m_applier(m_applied->second);
}

void AppIconModel::start()
{
    // A second call returns here, which keeps the theme signals connected once.
    if (std::exchange(m_started, true))
        return;
    apply();
    // Several changes in one turn (a mode switch moves both) apply once.
    const auto follow = [this] {
        if (std::exchange(m_applyQueued, true))
            return;
        QTimer::singleShot(0, this, [this] {
            // Cleared before apply(), so a change raised during it queues another turn instead of
            // being lost.
            m_applyQueued = false;
            apply();
        });
    };
    connect(&m_theme, &ThemeEngine::accentChanged, this, follow);
    connect(&m_theme, &ThemeEngine::effectiveAppearanceChanged, this, follow);
}

void AppIconModel::applyToWindows(const std::optional<QImage>& image)
{
    QIcon icon;
    if (image) {
        // Window managers take every size offered; a 1024² one alone is 4 MiB.
        for (const int size : { 16, 24, 32, 48, 64, 128, 256 })
            icon.addPixmap(QPixmap::fromImage(image->scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    } else {
        icon = QIcon::fromTheme(QStringLiteral("com.vantle.app"), QIcon(QStringLiteral(":/icons/com.vantle.app.svg")));
    }
    QGuiApplication::setWindowIcon(icon);
    // A window takes the application's icon as its own at the first change
    // and would keep it: every open window is told again.
    for (QWindow* window : QGuiApplication::topLevelWindows())
        window->setIcon(icon);
}

VantleIcon::VantleIcon(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

// Unlike AppIconModel::setChoice(), this takes any text; an unknown name is drawn in the light
// palette.
void VantleIcon::setChoice(const QString& choice)
{
    if (choice == m_choice)
        return;
    m_choice = choice;
    emit choiceChanged();
    update();
}

void VantleIcon::setAccent(const QColor& accent)
{
    if (accent == m_accent)
        return;
    m_accent = accent;
    emit accentChanged();
    update();
}

void VantleIcon::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    emit darkChanged();
    update();
}

// In an item that is not square the painter uses the shorter side and centres the tile.
void VantleIcon::paint(QPainter* painter)
{
    VantleIconPainter::paint(*painter, QRectF(0, 0, width(), height()), AppIconChoice::palette(m_choice, m_accent, m_dark));
}

} // namespace vantle

#include "moc_AppIcon.cpp"
