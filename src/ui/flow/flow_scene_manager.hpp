// Loads the scenes of the application's flow, and tells through a promise when one is there.
#pragma once

#include "foundation/promises/promise.hpp"

namespace Quor
{

class CoreBaseBehaviour;

class FlowSceneManager
{
public:
    /// Replaces the loaded scenes, and reports its progress in each frame. Rejected for a missing or broken scene.
    IPromise<> LoadScene(const std::string& sceneName);

private:
    CoreBaseBehaviour& Proxy();

    /// Runs the loads, on an object that they do not replace.
    Ref<CoreBaseBehaviour> proxy;
};

} // namespace Quor
