/*
 * Connects a screen's buttons to DispatchAction.
 */
#include "ui/screens/screen_actions.hpp"

#include "engine/widgets/button.hpp"
#include "ui/screens/core_base_screen.hpp"

namespace Quor
{

void ScreenActions::OnClick(std::string_view target, const Value& action) const
{
    OnClick(Screen->GetSubComponentCached<Button>(target), action);
}

void ScreenActions::OnClick(const Ref<Button>& button, const Value& action) const
{
    // The action becomes text once, at registration, so each click sends the same id. Without a
    // button nothing is connected.
    if (button)
        button->Clicked.Add(*Screen, [screen = Screen, id = action.ToString()] { screen->DispatchAction(id); });
}

} // namespace Quor
