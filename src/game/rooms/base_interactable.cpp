#include "game/rooms/base_interactable.hpp"

#include "engine/engine.hpp"

namespace Verdalis
{

void BaseInteractable::Describe(Type<BaseInteractable>& type)
{
    type.Base<CoreBaseBehaviour>();
}

} // namespace Verdalis
