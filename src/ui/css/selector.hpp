// The selector of a style rule, in one normal spelling: no comments or escapes, no quotes around attribute values,
// pseudo-classes in lower case, and single spaces around combinators.
#pragma once

#include "ui/css/token.hpp"

#include <vector>

namespace Quor::Css
{

/// The pseudo-classes that are valid besides the standard ones, in lower case.
struct Vocabulary
{
    std::vector<std::string> PseudoClasses;
    /// Those that take one identifier in parentheses.
    std::vector<std::string> IdentifierPseudoClasses;
};

struct Selector
{
    std::string Text;
    /// The compound selectors that its combinators join. A list of selectors has none, and neither has an invalid one.
    std::vector<std::string> Compounds;

    bool IsComplex() const { return Compounds.size() > 1; }

    /// Never fails: an invalid selector keeps the text it was written with.
    static Selector Parse(std::span<const Token> tokens, const Vocabulary& vocabulary);
};

} // namespace Quor::Css
