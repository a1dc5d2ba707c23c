// The game speaks the vocabulary of the engine, the framework and the kits without qualifying it.
#pragma once

#include "foundation/quor.hpp"
#include "kits/kits.hpp"

namespace Verdalis
{
using namespace Vessa;
using namespace Quor;
using namespace Kits;
} // namespace Verdalis
