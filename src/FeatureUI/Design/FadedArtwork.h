#pragma once

#include "FeatureUI/Design/FadedImage.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vantle {

class ThemeArtworkGroup;
class ThemeScopeAttached;

// The theme's artwork of one slot ("sidebar", "hero", "scenery" or
// "brandMark") of the scope it lies in (the sidebar's is the dark one),
// cropped as ArtworkImage crops it, with its edges faded and, with
// `maskRadius` set, cut to the rounded rectangle `maskRect` (FadedImage).
// Hidden while it has no image (illustrations off, or no file). An item of
// its own rather than a QML file: a window that shows artwork makes it with
// its first frame, and a type written in C++ loads and compiles nothing.
class FadedArtwork : public vantle::FadedImage
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString slot READ slot WRITE setSlot NOTIFY slotChanged REQUIRED FINAL)

public:
    explicit FadedArtwork(QQuickItem* parent = nullptr);

    [[nodiscard]] QString slot() const { return m_slot; }
    void setSlot(const QString& slot);

signals:
    void slotChanged();

protected:
    void componentComplete() override;

private:
    // The scope's theme, or its artwork, changed.
    void followTheme();
    void showName();

    QString m_slot;
    QPointer<ThemeScopeAttached> m_scope;
    QPointer<ThemeArtworkGroup> m_artwork;
};

} // namespace vantle
