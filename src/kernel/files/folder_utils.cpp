/*
 * Sorts each folder's entries and tests bare file names with fnmatch, adding hits to one list that
 * the recursion shares. A failure anywhere in the walk ends the whole listing.
 */
#include "kernel/files/folder_utils.hpp"

#include "engine/core/exceptions.hpp"
#include "engine/core/text.hpp"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>

namespace Quor::Utils::FolderUtils
{
namespace
{

namespace fs = std::filesystem;

void Collect(const fs::path& folder, const std::string& pattern, bool recursive, std::vector<std::string>& files)
{
    // The iterator gives entries in no fixed order, so they are all read and sorted first. Two
    // passes then put files ahead of folders: file z comes before a/x.
    std::vector<fs::directory_entry> entries(fs::directory_iterator(folder), {});
    std::ranges::sort(entries);
    for (const fs::directory_entry& entry : entries)
    {
        // The test follows links, so a link to a regular file is listed. FNM_NOESCAPE makes a
        // backslash an ordinary character.
        if (entry.is_regular_file() && fnmatch(pattern.c_str(), entry.path().filename().c_str(), FNM_NOESCAPE) == 0)
            files.push_back(entry.path());
    }
    for (const fs::directory_entry& entry : entries)
    {
        // A link may lead back up, and the walk would never end.
        if (recursive && entry.is_directory() && !entry.is_symlink())
            Collect(entry.path(), pattern, recursive, files);
    }
}

} // namespace

std::vector<std::string> ListFiles(const std::string& path, const std::string& filePattern, bool recursive)
{
    try
    {
        // "[[]" is how fnmatch spells a bracket that opens no set of letters.
        std::vector<std::string> files;
        // For example, "a[1].txt" becomes "a[[]1].txt", which matches just the name a[1].txt.
        Collect(path, Vessa::ReplaceAll(filePattern, "[", "[[]"), recursive, files);
        return files;
    }
    catch (const fs::filesystem_error& error)
    {
        throw Vessa::IOException("Cannot list " + error.path1().string() + ": " + error.code().message());
    }
}

} // namespace Quor::Utils::FolderUtils
