// Where a piece of asynchronous work runs.
#pragma once

namespace Quor
{

enum class ExecutionTarget
{
    /// On the thread pool; the promise settles there too.
    NewThread = 0,
    /// On the calling thread, before the call returns.
    CurrentThread = 1,
};

} // namespace Quor
