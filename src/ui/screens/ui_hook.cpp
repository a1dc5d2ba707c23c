/*
 * Turns a class, an id or an element name into the hook's selector, where each call replaces the
 * one before.
 */
#include "ui/screens/ui_hook.hpp"

#include "engine/core/text.hpp"

namespace Quor
{
namespace
{

// Both "title" and ".title" become ".title".
std::string WithOneMark(char mark, std::string_view name)
{
    return mark + std::string(Trim(name, {&mark, 1}));
}

} // namespace

UIHook& UIHook::WithClass(std::string_view name)
{
    return WithElement(WithOneMark('.', name));
}

UIHook& UIHook::WithId(std::string_view name)
{
    return WithElement(WithOneMark('#', name));
}

UIHook& UIHook::WithElement(std::string_view name)
{
    Style = name;
    return *this;
}

} // namespace Quor
