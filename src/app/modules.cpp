/*
 * Passes one registry through the registration function of each layer, the engine first and the
 * game last. RunApplication does this before it moves the registry into the world, so a new layer
 * must be added here.
 */
#include "app/modules.hpp"

#include "data/register_types.hpp"
#include "engine/register_types.hpp"
#include "foundation/register_types.hpp"
#include "game/register_types.hpp"
#include "kernel/register_types.hpp"
#include "kits/register_types.hpp"
#include "remote/register_types.hpp"
#include "ui/register_types.hpp"

namespace Verdalis
{

void RegisterModules(Vessa::TypeRegistry& types)
{
    Vessa::RegisterTypes(types);
    Quor::RegisterFoundationTypes(types);
    Quor::RegisterKernelTypes(types);
    Quor::RegisterDataTypes(types);
    Quor::RegisterUITypes(types);
    Quor::RegisterRemoteTypes(types);
    Kits::RegisterTypes(types);
    Verdalis::RegisterTypes(types);
}

} // namespace Verdalis
