/*
 * Switches a framing screen on and off at once, and moves the screens that it frames into its
 * container.
 */
#include "ui/screens/core_master_screen.hpp"

#include "engine/widgets/rect_transform.hpp"

namespace Quor
{

void CoreMasterScreen::Show()
{
    IsScreenActive = true;
    if (ViewModel)
        ViewModel->NotifyDirty();
    RectTransform()->SetAnchoredPosition({});

    // If this is its first activation, the creation hook must not hide it again.
    WasHiddenInStart = true;
    GetObject().SetActive(true);
}

void CoreMasterScreen::Hide()
{
    CoreBaseScreen::Hide();
    // Switched off here directly, since no out-transition has to play first.
    GetObject().SetActive(false);
}

void CoreMasterScreen::Parent(const Ref<CoreBaseScreen>& screen)
{
    if (!contentContainer || !screen)
        return;
    // Must come before SetParent, or the container itself would be noted as the parent to return
    // to.
    screen->RememberParent();
    screen->GetObject().SetParent(&contentContainer->GetObject());
    screen->RectTransform()->SetSizeDelta({});
}

void CoreMasterScreen::Describe(Type<CoreMasterScreen>& type)
{
    type.Base<CoreBaseScreen>().Field("contentContainer", &CoreMasterScreen::contentContainer,
                                      BindAttribute{"ContentContainer"}, NonPublic{});
}

} // namespace Quor
