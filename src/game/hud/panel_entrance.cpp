/*
 * Puts the group, and the card if there is one, into a starting state on each activation, then
 * tweens both to their normal look in real time.
 */
#include "game/hud/panel_entrance.hpp"

#include "engine/engine.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/widgets/canvas_group.hpp"

namespace Verdalis
{
namespace
{

constexpr float EntranceFadeSeconds = 0.15f;
constexpr float PopSeconds = 0.25f;
constexpr float PopStartScale = 0.9f;

} // namespace

void PanelEntrance::OnActivate()
{
    CanvasGroup& group = *GetComponent<CanvasGroup>();
    Tweens::Kill(group);
    // Set here and not left to the tween, so that the panel stays invisible during the delay.
    group.SetAlpha(0);
    Tweens::Fade(group, 1, EntranceFadeSeconds).SetDelay(Delay).UseRealTime();

    if (!Card)
        return;
    Tweens::Kill(*Card);
    Card->SetLocalScale(Vector3::One() * PopStartScale);
    // The ease overshoots full size before it settles, 0.1 seconds after the fade has ended.
    Tweens::Scale(*Card, Vector3::One(), PopSeconds).SetDelay(Delay).SetEase(Ease::OutBack).UseRealTime();
}

void PanelEntrance::Describe(Type<PanelEntrance>& type)
{
    type.Base<Component>().Field("Card", &PanelEntrance::Card).Field("Delay", &PanelEntrance::Delay);
}

} // namespace Verdalis
