// A selector with its declarations, whether or not their properties and values mean anything.
#pragma once

#include "ui/css/selector.hpp"

namespace Quor::Css
{

struct Declaration
{
    /// In lower case.
    std::string Property;
    /// Without comments and "!important", and with each run of white space as one space.
    std::string Value;
    bool IsImportant = false;
};

struct StyleRule
{
    Css::Selector Selector;
    std::vector<Declaration> Declarations;

    /// Of the last important declaration of the property, or else the last one. Empty when there is none.
    std::string_view ValueOf(std::string_view property) const;
};

} // namespace Quor::Css
