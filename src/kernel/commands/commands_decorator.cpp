#include "kernel/commands/commands_decorator.hpp"

#include "engine/scene/world.hpp"

namespace Quor
{

CommandsDecorator& CommandsDecorator::Instance()
{
    return Vessa::World::Current().Get<CommandsDecorator>();
}

void CommandsDecorator::DescribeCategory(const std::string& category, std::string description)
{
    const std::lock_guard lock(mutex);
    categoryDescriptions[category] = std::move(description);
}

std::string CommandsDecorator::GetCategoryDescription(const std::string& category) const
{
    if (category.empty())
        return "Uncategorized commands";
    const std::lock_guard lock(mutex);
    const auto found = categoryDescriptions.find(category);
    return found == categoryDescriptions.end() ? std::string() : found->second;
}

} // namespace Quor
