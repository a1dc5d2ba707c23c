// Descriptions of the categories in the listing of commands. One per application, so they outlast every kernel; any
// thread may use it.
#pragma once

#include <map>
#include <mutex>
#include <string>

namespace Quor
{

class CommandsDecorator
{
public:
    static CommandsDecorator& Instance();

    void DescribeCategory(const std::string& category, std::string description);

    /// Empty for a category that nobody has described.
    std::string GetCategoryDescription(const std::string& category) const;

private:
    mutable std::mutex mutex;
    std::map<std::string, std::string> categoryDescriptions;
};

} // namespace Quor
