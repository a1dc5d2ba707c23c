/*
 * Fills in and queries the options of a presentation. Each setter returns the same object, so
 * calls can be chained; a second transition replaces the first, while tags add up.
 */
#include "ui/screens/show_screen_options.hpp"

#include <algorithm>

namespace Quor
{

ShowScreenOptions& ShowScreenOptions::WithInTransition(std::shared_ptr<Transition> transition)
{
    InTransition = std::move(transition);
    return *this;
}

ShowScreenOptions& ShowScreenOptions::WithOutTransition(std::shared_ptr<Transition> transition)
{
    OutTransition = std::move(transition);
    return *this;
}

ShowScreenOptions& ShowScreenOptions::WithTag(std::string tag)
{
    Tags.push_back(std::move(tag));
    return *this;
}

ShowScreenOptions& ShowScreenOptions::WithTags(const std::vector<std::string>& tags)
{
    Tags.insert(Tags.end(), tags.begin(), tags.end());
    return *this;
}

// Compares whole tags, case included. Repeated tags are kept but make no difference here.
bool ShowScreenOptions::HasTag(std::string_view tag) const
{
    return std::ranges::find(Tags, tag) != Tags.end();
}

} // namespace Quor
