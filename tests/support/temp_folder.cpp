/*
 * Makes a folder of a unique name, puts files in it on request and removes it with all it holds at
 * the end.
 */
#include "tests/support/temp_folder.hpp"

#include "engine/core/exceptions.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Testing
{

TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "verdalis-XXXXXX")
{
    // Replaces the X's in place, so path holds the real name from here on.
    if (!mkdtemp(path.data()))
        throw Vessa::IOException("Could not make " + path);
}

TempFolder::~TempFolder()
{
    // With an error code to fill, remove_all reports a failed removal there instead of throwing
    // out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string TempFolder::Write(std::string_view name, std::string_view content) const
{
    const std::filesystem::path file = *this / name;
    std::filesystem::create_directories(file.parent_path());
    // The flush brings write errors out before the stream is tested.
    if (!(std::ofstream(file, std::ios::binary) << content << std::flush))
        throw Vessa::IOException("Could not write " + file.string());
    return file;
}

} // namespace Testing
