// The declarations by which a class opens itself to Lua scripts.
#pragma once

namespace Quor
{

/// On a registered class: scripts may hold its objects, and use the public members and methods of its table.
struct ExposedToScripts
{
};

/// On a method whose last parameter is a vector of Values: it receives all of a script's remaining arguments.
struct RestArguments
{
};

} // namespace Quor
