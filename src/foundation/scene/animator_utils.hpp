// The clips of an animator, by name.
#pragma once

#include <memory>
#include <string_view>

namespace Vessa
{
class AnimationClip;
class Animator;
} // namespace Vessa

namespace AnimatorUtils
{

/// The first clip of exactly that name; null when there is none.
std::shared_ptr<Vessa::AnimationClip> GetClip(const Vessa::Animator& animator, std::string_view clipName);

} // namespace AnimatorUtils
