#include "SceneFixture.h"

namespace vantle {

void installSceneServices(SceneFixture&)
{
    // The design scenes need no services; the service container is added here.
}

} // namespace vantle
