// Puts the layers together into a world, and runs it from the real clock.
#pragma once

#include "app/options.hpp"

namespace Verdalis
{

/// Returns once the user or a signal has asked to quit and the quit hooks have run. Throws when it cannot start.
void RunApplication(const Options& options);

} // namespace Verdalis
