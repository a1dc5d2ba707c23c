/*
 * Describes the colour and pointer blocking that graphics add to Widget.
 */
#include "engine/widgets/graphic.hpp"

#include "engine/types/type.hpp"

namespace Vessa
{

void Graphic::Describe(Type<Graphic>& type)
{
    type.Base<Widget>().Field("Color", &Graphic::Color).Field("BlocksPointer", &Graphic::BlocksPointer);
}

} // namespace Vessa
