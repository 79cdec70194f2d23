#include "FeatureUI/Design/GlassColors.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

namespace vantle {

namespace {

// What a colour's channel reads as in QML (a float widened to a double),
// so the arithmetic below is the one a binding would do.
struct Channels {
    double r;
    double g;
    double b;
};

Channels channels(const QColor& color)
{
    return { double(color.redF()), double(color.greenF()), double(color.blueF()) };
}

float unit(double value)
{
    return float(qBound(0.0, value, 1.0));
}

QColor activeColor(QPalette::ColorRole role)
{
    return QGuiApplication::palette().color(QPalette::Active, role);
}

} // namespace

GlassColors::GlassColors(QObject* parent)
    : QObject(parent)
{
    // The application announces a palette change to itself.
    if (qGuiApp)
        qGuiApp->installEventFilter(this);
}

QColor GlassColors::window()
{
    return activeColor(QPalette::Window);
}

QColor GlassColors::windowText()
{
    return activeColor(QPalette::WindowText);
}

QColor GlassColors::fill()
{
    const Channels w = channels(window());
    return QColor::fromRgbF(unit(w.r), unit(w.g), unit(w.b), 0.72F);
}

QColor GlassColors::hairline(const QColor& foreground, const QColor& window)
{
    // 0.6624 is 0.72 × 0.92 and 0.7424 their sum, written out: the same
    // doubles the glass's formula has always used, so its colours stay.
    constexpr double ink = 0.08;
    constexpr double under = 0.6624;
    constexpr double alpha = 0.7424;
    const Channels f = channels(foreground);
    const Channels w = channels(window);
    return QColor::fromRgbF(unit((ink * f.r + under * w.r) / alpha), unit((ink * f.g + under * w.g) / alpha),
        unit((ink * f.b + under * w.b) / alpha), unit(alpha));
}

bool GlassColors::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == qGuiApp && event->type() == QEvent::ApplicationPaletteChange)
        emit paletteChanged();
    return QObject::eventFilter(watched, event);
}

} // namespace vantle

#include "moc_GlassColors.cpp"
