// The toast: one line that says why litter cannot be collected or an animal cannot be placed.
#pragma once

#include "game/verdalis.hpp"
#include "kernel/components/core_base_behaviour.hpp"

namespace Vessa
{
class RichText;
}

namespace Verdalis
{

class GameplayNotifier : public CoreBaseBehaviour
{
public:
    /// Replaces the message that is on the screen.
    void ShowMessage(std::string text);

    void OnNotUnlocked();
    void OnAreaNotClean(int count);
    void OnAreaNotSafe(int count);
    void OnWrongAnimal();
    void OnAreaSafe();
    void OnAreaClean();
    void OnAnimalPlaced();

    void OnBegin() override;

    static void Describe(Type<GameplayNotifier>& type);

private:
    Ref<RichText> missingContainerMessage;
};

} // namespace Verdalis
