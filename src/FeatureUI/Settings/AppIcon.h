#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPainter>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class QJSEngine;
class QQmlEngine;

namespace vantle {

class ThemeEngine;
class UserDefaults;

// The five colours of one icon variant: the tile's gradient, the building,
// its roof, and its windows (none: cut out, so the gradient shows).
struct VantleIconPalette {
    QColor top;
    QColor bottom;
    QColor body;
    QColor roof;
    std::optional<QColor> windows;
    bool operator==(const VantleIconPalette&) const = default;
};

// The twelve variants of the application's icon, by their stored names.
namespace AppIconChoice {

[[nodiscard]] const QStringList& all();
// The variant an exact stored text names; nothing for any other text.
[[nodiscard]] std::optional<QString> fromRawValue(const QString& text);
[[nodiscard]] QString title(const QString& choice);
// `automatic` draws the dark or light variant; `accent` and `accentTile` take
// the accent (the tile's lower end 65 % accent, 35 % black).
[[nodiscard]] VantleIconPalette palette(const QString& choice, const QColor& accent, bool isDark);

} // namespace AppIconChoice

// Draws the icon in a square: the tile (824/1024 of the side, corners of
// 0.225 × the tile, a soft shadow below it) and on it the building.
namespace VantleIconPainter {

void paint(QPainter& painter, const QRectF& area, const VantleIconPalette& palette);
// A side × side image of the icon.
[[nodiscard]] QImage render(const VantleIconPalette& palette, int side);

} // namespace VantleIconPainter

// The chosen application icon ("appearance.appIcon"): drawn once per
// palette at 1024 × 1024 and set as the icon of the application's windows;
// `automatic` sets the installed icon again. It follows the accent and the
// light or dark appearance from start() on, with one apply per change.
// Main thread only.
class AppIconModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes its icon model")

    Q_PROPERTY(QString choice READ choice WRITE setChoice NOTIFY choiceChanged FINAL)
    Q_PROPERTY(QStringList choices READ choices CONSTANT FINAL)

public:
    using Renderer = std::function<QImage(const VantleIconPalette&)>;
    // Sets the windows' icon: the image, or the installed icon for none.
    using Applier = std::function<void(const std::optional<QImage>&)>;

    AppIconModel(ThemeEngine& theme, UserDefaults& defaults, Renderer renderer = {}, Applier applier = {}, QObject* parent = nullptr);

    [[nodiscard]] QString choice() const { return m_choice; }
    // A different choice is stored and applied; the same one does nothing.
    void setChoice(const QString& choice);
    [[nodiscard]] QStringList choices() const { return AppIconChoice::all(); }

    // The palette of the current choice under the current theme.
    [[nodiscard]] VantleIconPalette palette() const;
    Q_INVOKABLE [[nodiscard]] QString title(const QString& choice) const { return AppIconChoice::title(choice); }

    // Draws (or reuses) the icon and sets it.
    void apply();
    // Applies, then follows the theme. Once per run.
    void start();

    // The installed icon's pixmaps, and the sizes a render is scaled to.
    static void applyToWindows(const std::optional<QImage>& image);

signals:
    void choiceChanged();

private:
    ThemeEngine& m_theme;
    UserDefaults& m_defaults;
    Renderer m_renderer;
    Applier m_applier;
    QString m_choice;
    std::optional<std::pair<VantleIconPalette, QImage>> m_applied;
    bool m_applyQueued = false;
    bool m_started = false;
};

// The icon drawn live for a choice, in the current accent and appearance:
// the picker's tiles.
class VantleIcon : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString choice READ choice WRITE setChoice NOTIFY choiceChanged FINAL)
    Q_PROPERTY(QColor accent READ accent WRITE setAccent NOTIFY accentChanged FINAL)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged FINAL)

public:
    explicit VantleIcon(QQuickItem* parent = nullptr);

    [[nodiscard]] QString choice() const { return m_choice; }
    void setChoice(const QString& choice);
    [[nodiscard]] QColor accent() const { return m_accent; }
    void setAccent(const QColor& accent);
    [[nodiscard]] bool dark() const { return m_dark; }
    void setDark(bool dark);

    void paint(QPainter* painter) override;

signals:
    void choiceChanged();
    void accentChanged();
    void darkChanged();

private:
    QString m_choice = QStringLiteral("automatic");
    QColor m_accent;
    bool m_dark = false;
};

} // namespace vantle
