// The engine's classes that scene files may name.
#pragma once

#include "engine/core/type_fwd.hpp"

namespace Vessa
{

void RegisterTypes(TypeRegistry& types);

} // namespace Vessa
