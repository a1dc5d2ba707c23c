// Plays one clip at a time on the objects below it, in game time. Each clip is a state of the same name. It leaves
// alone whatever no clip mentions, and puts back to rest what only other clips do.
#pragma once

#include "engine/graphics/animated_part.hpp"

namespace Vessa
{

class Animator : public Component
{
public:
    /// Set them before the first frame.
    std::vector<std::shared_ptr<AnimationClip>> Clips;
    /// The state in which it begins; the first clip's when empty.
    std::string DefaultState;
    float Speed = 1;

    bool HasState(std::string_view name) const;

    /// Goes to a state, unless it is playing that one already. An unknown name is a warning and changes nothing.
    void Play(std::string_view name);
    /// The same, but always from the clip's start.
    void Restart(std::string_view name);

    /// Empty until one plays.
    const std::string& CurrentState() const { return state; }
    /// Seconds into the current clip.
    float Time() const { return time; }
    /// True once a clip that does not loop has reached its end.
    bool IsFinished() const { return finished; }

    void OnBegin() override;
    void OnLateTick() override;

    static void Describe(Type<Animator>& type);

private:
    std::shared_ptr<AnimationClip> FindClip(std::string_view name) const;
    void FindParts(const AnimationClip& owner);
    void Advance(float seconds);
    bool RaiseEvents(float from, float to, bool includesEnd);
    void Call(const std::string& method);

    std::vector<AnimatedPart> parts;
    std::shared_ptr<const AnimationClip> clip;
    std::string state;
    float time = 0;
    float fadeLeft = 0;
    bool finished = false;
    /// Counts the starts of clips, so that one made by an event is noticed.
    unsigned starts = 0;
};

} // namespace Vessa
