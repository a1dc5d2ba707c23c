/*
 * Looks Key up once, at creation, passing the text already on the object as the fallback, and
 * writes the result back.
 */
#include "game/menus/localized_text.hpp"

#include "engine/widgets/text.hpp"

namespace Verdalis
{

void LocalizedText::OnCreate()
{
    CoreBaseBehaviour::OnCreate();
    const Ref<TextGraphic> text = GetComponent<TextGraphic>();
    text->SetText(T(Key, text->GetText()));
}

void LocalizedText::Describe(Type<LocalizedText>& type)
{
    type.Base<CoreBaseBehaviour>().Field("Key", &LocalizedText::Key);
}

} // namespace Verdalis
