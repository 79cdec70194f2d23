#include "FeatureUI/NoteEditor/NoteParagraphHost.h"

#include "Theming/Theme.h"

namespace vantle {

NoteRunRendering::Look NoteParagraphHost::look() const
{
    return NoteRunRendering::Look::from(Theme::instance()->tokens());
}

} // namespace vantle
