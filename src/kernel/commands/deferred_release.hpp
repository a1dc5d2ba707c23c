// Takes shares of objects from other threads and lets go of them at the end of the frame, so that a component which a
// running command has outlived is destructed on the main thread, without that thread ever waiting for the command.
#pragma once

#include "foundation/quor.hpp"

#include <memory>
#include <mutex>
#include <vector>

namespace Vessa
{
class World;
} // namespace Vessa

namespace Quor
{

class DeferredRelease
{
public:
    /// The world's one instance. Main thread only.
    static std::shared_ptr<DeferredRelease> Of(World& world);

    /// From any thread.
    void Add(std::shared_ptr<const void> share);

private:
    void ReleaseAll();

    std::mutex mutex;
    std::vector<std::shared_ptr<const void>> shares;
    bool followsFrames = false;
};

} // namespace Quor
