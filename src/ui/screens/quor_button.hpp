// A button that plays its ":click" style before it delivers the click. The wait is game time, so while the game is
// paused an animated click is held back: a pause menu wants plain buttons.
#pragma once

#include "engine/widgets/button.hpp"
#include "foundation/quor.hpp"

namespace Quor
{

class StyleContext;

class QuorButton : public Button
{
public:
    void OnBegin() override;
    void OnPointerClick(const Pointer& pointer) override;

private:
    Ref<StyleContext> styleContext;
};

} // namespace Quor
