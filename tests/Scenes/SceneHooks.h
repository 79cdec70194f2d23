#pragma once

#include <QString>

#include <functional>

namespace vantle {

class SceneFixture;

// A feature's scenes often need C++ objects of their own (a model over the
// mocks, a singleton the views read). A file tests/Scenes/<Feature>Scenes.cpp
// registers a hook with a static SceneHookRegistration; every hook runs once
// per scene, after the services are installed, with the scene's name so it can
// prepare only its own scenes. Hooks run in registration order, which across
// files is unspecified: a hook relies on the services, never on another hook.
// The hook files compile together in unity batches, so each names its
// registration (and any file-local helper) for its feature.
using SceneHook = std::function<void(SceneFixture& fixture, const QString& scene)>;

struct SceneHookRegistration {
    explicit SceneHookRegistration(SceneHook hook);
};

void runSceneHooks(SceneFixture& fixture, const QString& scene);

} // namespace vantle
