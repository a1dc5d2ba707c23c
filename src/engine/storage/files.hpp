// Whole files, read and written. Every failure is an IOException that names the file and the cause.
#pragma once

#include <string>
#include <string_view>

namespace Vessa::Files
{

std::string Read(const std::string& path);

/// Makes missing folders, and replaces the file in one step once the bytes are on the disk: whatever happens, a reader
/// finds all of the old content or all of the new.
void Replace(const std::string& path, std::string_view bytes);

/// Removes what a process that was killed in the middle of a Replace has left beside the file. Never fails.
void RemoveLeftovers(const std::string& path);

/// The folder of the running executable.
std::string ExecutableFolder();

} // namespace Vessa::Files
