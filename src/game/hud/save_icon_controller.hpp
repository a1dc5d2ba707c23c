// Shows the save icon for a moment whenever the game has been saved.
#pragma once

#include "game/verdalis.hpp"
#include "kernel/components/core_base_behaviour.hpp"

namespace Vessa
{
class Image;
}

namespace Verdalis
{

class SaveIconController : public CoreBaseBehaviour
{
public:
    /// Seconds, each way.
    static constexpr float ANIMATION_DURATION = 0.75f;

    void FlashSaveIcon();

    void OnCreate() override;

    static void Describe(Type<SaveIconController>& type);

private:
    Ref<Image> gameSaveIcon;
};

} // namespace Verdalis
