// Spells the names of scene objects, which may be any text, so that generated C++ compiles and means what it should.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

namespace Quor::CppSpelling
{

/// With its quotes.
std::string StringLiteral(std::string_view text);

/// The members of one class.
class MemberNames
{
public:
    /// "Play Button" gives "playButton". What an identifier cannot hold is dropped; one that is then reserved, or does
    /// not begin with a letter, gets "child" in front, and one that is taken gets a number behind.
    std::string Take(std::string_view objectName);

private:
    std::unordered_set<std::string> taken;
};

} // namespace Quor::CppSpelling
