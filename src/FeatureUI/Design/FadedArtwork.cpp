/*
 * Turns a slot name into an image URL through the theme of the surrounding scope and lets
 * FadedImage load it. A change of theme, artwork group or slot ends in showName(), and the item's
 * visibility follows whether an image was loaded.
 */
#include "FeatureUI/Design/FadedArtwork.h"

#include "Theming/ThemeGroups.h"
#include "Theming/ThemeScope.h"

#include <QtQml/qqml.h>

namespace vantle {

FadedArtwork::FadedArtwork(QQuickItem* parent)
    : FadedImage(parent)
{
    setVisible(false);
    connect(this, &FadedImage::readyChanged, this, [this] { setVisible(isReady()); });
}

void FadedArtwork::setSlot(const QString& slot)
{
    if (m_slot == slot)
        return;
    m_slot = slot;
    if (isComponentComplete())
        showName();
    emit slotChanged();
}

void FadedArtwork::componentComplete()
{
    // The scope is looked for once the item has its place, as a binding on
    // ThemeScope.theme would be.
    m_scope = qobject_cast<ThemeScopeAttached*>(qmlAttachedPropertiesObject<ThemeScope>(this, true));
    if (m_scope)
        connect(m_scope, &ThemeScopeAttached::themeChanged, this, &FadedArtwork::followTheme);
    // Runs before the base call on purpose: until the item is complete setSource() only stores the
    // URL, and the base then loads it once.
    followTheme();
    FadedImage::componentComplete();
}

void FadedArtwork::followTheme()
{
    ThemeView* theme = m_scope ? m_scope->theme() : nullptr;
    ThemeArtworkGroup* artwork = theme ? theme->artwork() : nullptr;
    if (artwork != m_artwork) {
        // Without this the previous theme's group would go on triggering showName().
        if (m_artwork)
            disconnect(m_artwork, nullptr, this, nullptr);
        m_artwork = artwork;
        if (artwork)
            connect(artwork, &ThemeGroup::changed, this, &FadedArtwork::showName);
    }
    showName();
}

void FadedArtwork::showName()
{
    const QString name = m_artwork ? m_artwork->name(m_slot) : QString();
    // An empty URL clears the image, which hides the item through readyChanged.
    setSource(name.isEmpty() ? QUrl() : QUrl(QStringLiteral("image://artwork/") + name));
}

} // namespace vantle

#include "moc_FadedArtwork.cpp"
