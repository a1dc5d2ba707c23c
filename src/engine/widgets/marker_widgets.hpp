// Kinds of widget that tools must be able to tell apart, but that nothing shows yet: they have no look or behaviour.
#pragma once

#include "engine/widgets/widget.hpp"

namespace Vessa
{

class Dropdown : public Widget
{
};

class InputField : public Widget
{
};

class Mask : public Widget
{
};

class RawImage : public Widget
{
};

class RectMask2D : public Widget
{
};

class Scrollbar : public Widget
{
};

class Toggle : public Widget
{
};

} // namespace Vessa
