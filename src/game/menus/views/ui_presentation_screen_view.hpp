// The elements of the presentation screen, each bound by its path below the view's object.
#pragma once

#include "engine/widgets/text.hpp"
#include "game/menus/views/menu_view.hpp"

namespace Verdalis
{

class UIPresentationScreenViewGenerated : public MenuView
{
public:
    struct Id
    {
        static constexpr const char* TextQirn = "TitleText";
    };

    Ref<RichText> TextQirn;

    static void Describe(Type<UIPresentationScreenViewGenerated>& type);
};

class UIPresentationScreenView : public UIPresentationScreenViewGenerated
{
};

} // namespace Verdalis
