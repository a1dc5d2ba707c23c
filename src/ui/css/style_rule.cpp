/*
 * Picks the winning value among a rule's declarations of one property, and returns a view into
 * that declaration.
 */
#include "ui/css/style_rule.hpp"

namespace Quor::Css
{

std::string_view StyleRule::ValueOf(std::string_view property) const
{
    const Declaration* winner = nullptr;
    for (const Declaration& declaration : Declarations)
    {
        // Once an important declaration leads, only another important one replaces it: "red
        // !important", then "blue", gives red.
        if (declaration.Property == property && (!winner || !winner->IsImportant || declaration.IsImportant))
            winner = &declaration;
    }
    return winner ? std::string_view(winner->Value) : std::string_view();
}

} // namespace Quor::Css
