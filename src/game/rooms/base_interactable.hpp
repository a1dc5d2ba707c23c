// Something that the player uses with the interact button: a nest, a chest or a shop item. Its object has a trigger
// and the tag "Interactable" or "Nest".
#pragma once

#include "game/verdalis.hpp"
#include "kernel/components/core_base_behaviour.hpp"

namespace Verdalis
{

class BaseInteractable : public CoreBaseBehaviour
{
public:
    virtual void Interact() = 0;

    static void Describe(Type<BaseInteractable>& type);
};

} // namespace Verdalis
