#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vantle {

// The colours of the glass backing small floating controls (VantleGlass):
// the system palette's active window colour at 72 %, and the hairline on
// its rim, 8 % of a foreground over that fill. One object per engine, read
// by every glass, in place of a SystemPalette and its colour arithmetic in
// each: the glass's bindings read two colours and make no object.
class GlassColors : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // The palette's active window and window text colours.
    Q_PROPERTY(QColor window READ window NOTIFY paletteChanged FINAL)
    Q_PROPERTY(QColor windowText READ windowText NOTIFY paletteChanged FINAL)
    // The glass's fill: the window colour at 72 %.
    Q_PROPERTY(QColor fill READ fill NOTIFY paletteChanged FINAL)

public:
    explicit GlassColors(QObject* parent = nullptr);

    [[nodiscard]] static QColor window();
    [[nodiscard]] static QColor windowText();
    [[nodiscard]] static QColor fill();
    // The hairline as it shows over the fill: 8 % of `foreground` over the
    // 72 % `window`, as one colour of 74.24 % drawn on the rim.
    Q_INVOKABLE static QColor hairline(const QColor& foreground, const QColor& window);

signals:
    void paletteChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace vantle
