/*
 * Turns HUD topics into sentences, which all go through ShowMessage to one shared label. That
 * fades the label in, holds it, fades it out and hides it. There is no queue: the latest message
 * wins, even over one that has just appeared.
 */
#include "game/hud/gameplay_notifier.hpp"

#include "engine/engine.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/widgets/text.hpp"
#include "game/startup/topics.hpp"

#include <fmt/format.h>

namespace Verdalis
{
namespace
{

constexpr float ToastFadeSeconds = 0.25f;
constexpr float ToastHoldSeconds = 2;

} // namespace

void GameplayNotifier::OnBegin()
{
    CoreBaseBehaviour::OnBegin();
    Subscribe(Topics::HUD::NOT_UNLOCKED, [this] { OnNotUnlocked(); });
    // This topic carries a number, so the payload type is named here; topics without one take a
    // handler with no argument.
    Subscribe<int>(Topics::HUD::AREA_NOT_CLEAN, [this](int count) { OnAreaNotClean(count); });
    Subscribe<int>(Topics::HUD::AREA_NOT_SAFE, [this](int count) { OnAreaNotSafe(count); });
    Subscribe(Topics::HUD::WRONG_ANIMAL, [this] { OnWrongAnimal(); });
    Subscribe(Topics::HUD::AREA_SAFE, [this] { OnAreaSafe(); });
    Subscribe(Topics::HUD::AREA_CLEAN, [this] { OnAreaClean(); });
    Subscribe(Topics::HUD::ANIMAL_PLACED, [this] { OnAnimalPlaced(); });
}

void GameplayNotifier::ShowMessage(std::string text)
{
    RichText& message = *missingContainerMessage;
    // Must come before the new sequence: the old one, if left running, would hide the label in the
    // middle of the new message.
    Tweens::Kill(message);
    Display(missingContainerMessage);
    // Starts the first fade from nothing, wherever the last message was cut off.
    message.Color = Color::White().WithAlpha(0);
    Tweens::StartSequence(message)
        .Append(Tweens::Fade(message, 1, ToastFadeSeconds))
        .AppendInterval(ToastHoldSeconds)
        .Append(Tweens::Fade(message, 0, ToastFadeSeconds))
        .OnComplete(*this, [this] { Hide(missingContainerMessage); });
    // Moves the text away, so it must not be read after this line.
    message.SetText(std::move(text));
}

void GameplayNotifier::OnNotUnlocked()
{
    ShowMessage("You don't have a container for this plastic type!");
}

void GameplayNotifier::OnAreaNotClean(int count)
{
    ShowMessage(fmt::format("Animals need a CLEAN environment. {0} pieces of litter left to pick up!", count));
}

void GameplayNotifier::OnAreaNotSafe(int count)
{
    ShowMessage(fmt::format("Animals need a SAFE environment. Destroy the remaining {0} monsters!", count));
}

void GameplayNotifier::OnWrongAnimal()
{
    ShowMessage("A different animal lives here!");
}

void GameplayNotifier::OnAreaSafe()
{
    ShowMessage("The nearby animal nest is now safe!");
}

void GameplayNotifier::OnAreaClean()
{
    ShowMessage("The current area is now clean!");
}

void GameplayNotifier::OnAnimalPlaced()
{
    ShowMessage("Yeehaw!");
}

void GameplayNotifier::Describe(Type<GameplayNotifier>& type)
{
    type.Base<CoreBaseBehaviour>().Field("missingContainerMessage", &GameplayNotifier::missingContainerMessage);
}

} // namespace Verdalis
