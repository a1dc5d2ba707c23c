/*
 * Collects the icons and their alphas once, then uses the game manager's life count as an index to
 * find the icon to fade out. Filling the lives undoes both effects of a loss, the faded alpha and
 * the disabled image.
 */
#include "game/hud/lives_state_controller.hpp"

#include "engine/engine.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/widgets/image.hpp"
#include "kits/platformer/level/game_manager.hpp"

namespace Verdalis
{
namespace
{

constexpr float LifeFadeSeconds = 0.75f;

} // namespace

void LivesStateController::OnCreate()
{
    CoreBaseBehaviour::OnCreate();
    livesImages = GetComponentsInChildren<Image>();
    // Both lists share one index, so they must keep the same length and order.
    for (const Ref<Image>& icon : livesImages)
        shownAlphas.push_back(icon->Color.a);
}

void LivesStateController::OnLifeLost()
{
    const Ref<Image> icon = IconOfLostLife();
    if (!icon)
        return;
    Tweens::Fade(*icon, 0, LifeFadeSeconds)
        .OnComplete(*this,
                    [this]
                    {
                        if (const Ref<Image> latest = IconOfLostLife())
                            latest->SetEnabled(false);
                    });
}

void LivesStateController::OnLivesFilled()
{
    for (std::size_t index = 0; index < livesImages.size(); ++index)
    {
        const Ref<Image>& icon = livesImages[index];
        if (!icon)
            continue;
        // A fade still under way would otherwise hide the icon again when it ends.
        Tweens::Kill(*icon);
        // The fade leaves the alpha at 0, so enabling the image alone would show nothing.
        icon->Color.a = shownAlphas[index];
        icon->SetEnabled(true);
    }
}

Ref<Image> LivesStateController::IconOfLostLife() const
{
    const Ref<GameManager> game = GameManager::Instance(GetWorld());
    // A count equal to the number of icons has no lost icon: with three icons, only counts from 0
    // to 2 pass. The comparison is one that takes a signed and an unsigned number by value.
    if (!game || game->CurrentLives < 0 || std::cmp_greater_equal(game->CurrentLives, livesImages.size()))
        return nullptr;
    // The count after the loss is the index: going from 3 lives to 2 picks livesImages[2], the
    // last of three.
    return livesImages[static_cast<std::size_t>(game->CurrentLives)];
}

void LivesStateController::Describe(Type<LivesStateController>& type)
{
    type.Base<CoreBaseBehaviour>();
}

} // namespace Verdalis
