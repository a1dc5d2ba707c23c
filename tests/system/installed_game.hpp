// A copy of the real executable and its content, with a scene of the test's own among the shipped ones.
#pragma once

#include "engine/storage/files.hpp"
#include "tests/support/process.hpp"
#include "tests/support/temp_folder.hpp"

#include <filesystem>

namespace Testing
{

/// Gives the command that starts the copy in that scene. It saves in the folder's "saves", and takes a free port.
inline std::vector<std::string> InstallGame(const TempFolder& folder, std::string_view sceneText)
{
    namespace Fs = std::filesystem;
    Fs::copy(Vessa::Files::ExecutableFolder() + "/content", folder / "content", Fs::copy_options::recursive);
    folder.Write("content/scenes/Test.json", sceneText);

    std::vector<std::string> command = Process::Ours("verdalis", {});
    Fs::copy_file(command.back(), folder / "verdalis");
    command.back() = folder / "verdalis";
    command.insert(command.end(), {"--scene", "Test", "--save-dir", folder / "saves", "--port", "0", "--loopback"});
    return command;
}

} // namespace Testing
