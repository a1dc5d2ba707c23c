// The standard libraries as our scripts get them: without what could end, block or crash the application.
#pragma once

struct lua_State;

namespace Quor::Lua
{

/// Fills a new state's globals. It may raise a Lua error.
void OpenLibraries(lua_State* state);

} // namespace Quor::Lua
