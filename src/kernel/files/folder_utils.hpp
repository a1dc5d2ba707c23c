// Lists the files of a local folder.
#pragma once

#include <string>
#include <vector>

namespace Quor::Utils::FolderUtils
{

/// The paths of the files whose names match the pattern, in which "*" and "?" are wild. A folder's own files come
/// before those below it, each lot sorted by name. Throws IOException for a folder that cannot be listed.
std::vector<std::string> ListFiles(const std::string& path, const std::string& filePattern = "*",
                                   bool recursive = false);

} // namespace Quor::Utils::FolderUtils
