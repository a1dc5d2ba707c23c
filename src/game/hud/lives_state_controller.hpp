// The row of life icons: every active image on its object and below it is one life.
#pragma once

#include "game/verdalis.hpp"
#include "kernel/components/core_base_behaviour.hpp"

namespace Vessa
{
class Image;
}

namespace Verdalis
{

class LivesStateController : public CoreBaseBehaviour
{
public:
    /// Call it after the game manager has taken the life.
    void OnLifeLost();
    /// Shows every icon again, at once; call it after the game manager has filled the lives.
    void OnLivesFilled();

    void OnCreate() override;

    static void Describe(Type<LivesStateController>& type);

private:
    Ref<Image> IconOfLostLife() const;

    std::vector<Ref<Image>> livesImages;
    /// Each icon's alpha as it was made.
    std::vector<float> shownAlphas;
};

} // namespace Verdalis
