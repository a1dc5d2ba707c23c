// Zooms the camera rig on its object to suit the screen's shape, once: close on a long phone, wide on a tablet.
#pragma once

#include "game/verdalis.hpp"
#include "kernel/components/core_base_behaviour.hpp"

namespace Kits
{
class CameraRig;
}

namespace Verdalis
{

class VirtualCameraScaler : public CoreBaseBehaviour
{
public:
    static constexpr float MOBILE_ASPECT_RATIO = 2.16f;
    static constexpr float MOBILE_ORTHO_SIZE = 3.15f;
    static constexpr float TABLET_ASPECT_RATIO = 1.33f;
    static constexpr float TABLET_ORTHO_SIZE = 6.5f;

    void OnCreate() override;
    void OnBegin() override;

    static void Describe(Type<VirtualCameraScaler>& type);

private:
    Ref<CameraRig> vCamera;
};

} // namespace Verdalis
