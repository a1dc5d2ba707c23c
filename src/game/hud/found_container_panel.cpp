/*
 * Each activation hides the button and starts a wait that brings it back. From then on a click or
 * a key closes the panel, by deactivating the whole object.
 */
#include "game/hud/found_container_panel.hpp"

#include "engine/engine.hpp"
#include "engine/widgets/button.hpp"

namespace Verdalis
{

void FoundContainerPanel::OnCreate()
{
    CloseButton->Clicked.Add(*this, [this] { GetObject().SetActive(false); });
}

void FoundContainerPanel::OnActivate()
{
    // This silences the keys as well, since OnTick heeds them only while the button has the focus.
    CloseButton->GetObject().SetActive(false);
    StartRoutine(ListenLater());
}

Routine FoundContainerPanel::ListenLater()
{
    co_await RealSeconds(DeafTime);
    CloseButton->GetObject().SetActive(true);
}

void FoundContainerPanel::OnTick()
{
    // Under the pause panel the button has lost the focus.
    const Input& input = GetWorld().Get<Input>();
    if (CloseButton->HasFocus() && (input.BackWentDown() || input.WentDown(Key::E)))
        CloseButton->OnSubmit();
}

void FoundContainerPanel::Describe(Type<FoundContainerPanel>& type)
{
    type.Base<Component>().Field("CloseButton", &FoundContainerPanel::CloseButton);
}

} // namespace Verdalis
