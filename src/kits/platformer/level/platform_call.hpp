// A trigger on an elevator's landing. While the player is in it and the elevator waits at its other end, it comes, and
// the lever on its object is thrown.
#pragma once

#include "kits/tools/feedback.hpp"

namespace Kits
{

class MovingPlatform;

class PlatformCall : public Component
{
public:
    Ref<MovingPlatform> Platform;
    Feedback Called;

    void OnContactEnter(Collider2D& other) override;
    void OnContactExit(Collider2D& other) override;
    void OnFixedTick() override;

    static void Describe(Type<PlatformCall>& type);

private:
    bool playerWaits = false;
};

} // namespace Kits
