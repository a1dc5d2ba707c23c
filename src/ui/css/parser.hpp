// Reads the style rules of a sheet. No text makes it fail: it recovers from errors as CSS Syntax Level 3 prescribes, in
// time that is linear in the text and without recursion. Any thread may use it.
#pragma once

#include "ui/css/style_rule.hpp"

namespace Quor::Css
{

class Parser
{
public:
    explicit Parser(Vocabulary vocabulary = {}) : vocabulary(std::move(vocabulary)) {}

    /// In document order. At-rules are passed over, with the rules inside them.
    std::vector<StyleRule> Parse(std::string_view sheet) const;

private:
    Vocabulary vocabulary;
};

} // namespace Quor::Css
