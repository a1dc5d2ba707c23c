// A screen that frames others. A screen that is wired to it lies in its child "ContentContainer" while it is shown.
#pragma once

#include "ui/screens/core_base_screen.hpp"

namespace Quor
{

class CoreMasterScreen : public CoreBaseScreen
{
public:
    /// A master screen comes and goes at once, without transitions.
    void Show() override;
    void Hide() override;
    using CoreBaseScreen::Hide;

    /// A screen whose anchors stretch then fills the container.
    void Parent(const Ref<CoreBaseScreen>& screen);

    static void Describe(Type<CoreMasterScreen>& type);

private:
    Ref<Vessa::RectTransform> contentContainer;
};

template <class Model>
using CoreMasterScreenOf = TypedScreen<CoreMasterScreen, Model>;

} // namespace Quor
