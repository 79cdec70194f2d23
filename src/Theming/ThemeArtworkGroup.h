#pragma once

#include "Theming/ResolvedArtwork.h"
#include "Theming/ThemeGroup.h"

namespace vantle {

// Theme.artwork: the image name of each slot, "" when the slot shows nothing.
class ThemeArtworkGroup : public ThemeGroup
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit ThemeArtworkGroup(QObject* parent = nullptr)
        : ThemeGroup(this, parent)
    { }

    void setArtwork(const ResolvedArtwork& artwork);
    // "sidebar", "hero", "scenery" or "brandMark".
    Q_INVOKABLE QString name(const QString& slot) const;

private:
    ResolvedArtwork m_artwork;
};

} // namespace vantle
