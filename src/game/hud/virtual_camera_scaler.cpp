/*
 * Sets the camera's orthographic size once, at the start, from how near the screen's aspect ratio
 * lies to a phone's and to a tablet's. OnCreate must have fetched the rig before OnBegin adjusts
 * it.
 */
#include "game/hud/virtual_camera_scaler.hpp"

#include "engine/engine.hpp"
#include "engine/graphics/camera.hpp"
#include "kits/tools/camera_rig.hpp"

#include <fmt/format.h>

#include <cmath>

namespace Verdalis
{
namespace
{

// Cuts toward zero and does not round: 1.777 becomes 1.77.
float TruncateToHundredths(float value)
{
    const float hundredths = value * 100;
    return std::trunc(hundredths) / 100;
}

} // namespace

void VirtualCameraScaler::OnCreate()
{
    CoreBaseBehaviour::OnCreate();
    vCamera = GetComponent<CameraRig>();
}

void VirtualCameraScaler::OnBegin()
{
    CoreBaseBehaviour::OnBegin();
    // A window taller than wide shows the world in a wide band, and that band's shape is what counts.
    const Vector2 screen = Camera::ScreenArea(GetWorld()).Size();
    const float aspect = TruncateToHundredths(screen.x / screen.y);
    const float toMobile = TruncateToHundredths(std::abs(MOBILE_ASPECT_RATIO - aspect));
    const float toTablet = TruncateToHundredths(std::abs(TABLET_ASPECT_RATIO - aspect));

    const bool isInEditor = GetWorld().Options().Platform == PlatformKind::Editor;
    if (isInEditor)
    {
        Log(fmt::format("Current aspect ratio = {}", aspect));
        Log(fmt::format("Diff to Mobile = {}", toMobile));
        Log(fmt::format("Diff to Tablet = {}", toTablet));
    }
    // At an equal distance from both, the rig keeps the size it already has.
    if (toMobile == toTablet)
        return;

    const bool isMobile = toMobile < toTablet;
    if (isInEditor)
        Log(isMobile ? "Mobile" : "Tablet");
    // The factor runs from 0 at the mobile ratio to 1 at the tablet ratio. A 16:9 screen gives
    // 1.77, about 0.39 from mobile, and so a size of about 4.4; 1.6 is about 0.27 from tablet, and
    // so gets about 5.6.
    const float factor = isMobile ? toMobile : 1 - toTablet;
    vCamera->SetOrthographicSize(Lerp(MOBILE_ORTHO_SIZE, TABLET_ORTHO_SIZE, Clamp01(factor)));
}

void VirtualCameraScaler::Describe(Type<VirtualCameraScaler>& type)
{
    type.Base<CoreBaseBehaviour>();
}

} // namespace Verdalis
