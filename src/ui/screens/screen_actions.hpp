// Makes a screen's buttons dispatch its actions.
#pragma once

#include "engine/types/type.hpp"
#include "foundation/quor.hpp"

namespace Vessa
{
class Button;
}

namespace Quor
{

class CoreBaseScreen;

class ScreenActions
{
public:
    explicit ScreenActions(Ref<CoreBaseScreen> screen) : Screen(std::move(screen)) {}

    Ref<CoreBaseScreen> Screen;

    /// The target is the name of a button below the screen. Nothing happens when there is no such button.
    void OnClick(std::string_view target, const Value& action) const;
    void OnClick(const Ref<Button>& button, const Value& action) const;
};

} // namespace Quor
