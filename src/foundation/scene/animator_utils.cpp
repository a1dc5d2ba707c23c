#include "foundation/scene/animator_utils.hpp"

#include "engine/graphics/animator.hpp"

#include <algorithm>

namespace AnimatorUtils
{

std::shared_ptr<Vessa::AnimationClip> GetClip(const Vessa::Animator& animator, std::string_view clipName)
{
    const auto found =
        std::ranges::find_if(animator.Clips, [&](const auto& clip) { return clip && clip->Name() == clipName; });
    return found == animator.Clips.end() ? nullptr : *found;
}

} // namespace AnimatorUtils
