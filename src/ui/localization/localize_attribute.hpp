// On a member: the key of its text, and the text to use without a translation. It is for tools: the framework does not
// read it.
#pragma once

#include <string>

namespace Quor
{

struct LocalizeAttribute
{
    std::string Key;
    std::string Default;
};

} // namespace Quor
