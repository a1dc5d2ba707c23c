// The choices of one presentation. What is left empty is the screen's own choice, or else the manager's.
#pragma once

#include "ui/transitions/transition.hpp"

#include <string_view>
#include <vector>

namespace Quor
{

struct ShowScreenOptions
{
    std::shared_ptr<Transition> InTransition;
    /// For the screen that leaves.
    std::shared_ptr<Transition> OutTransition;
    /// For the presented screen's own use.
    std::vector<std::string> Tags;

    ShowScreenOptions& WithInTransition(std::shared_ptr<Transition> transition);
    ShowScreenOptions& WithOutTransition(std::shared_ptr<Transition> transition);
    ShowScreenOptions& WithTag(std::string tag);
    ShowScreenOptions& WithTags(const std::vector<std::string>& tags);
    bool HasTag(std::string_view tag) const;
};

} // namespace Quor
