// What the command line and the environment ask for.
#pragma once

#include <optional>
#include <string>
#include <variant>

namespace Verdalis
{

struct Options
{
    std::string Scene = "MainMenuScene";
    int Width = 1280;
    int Height = 720;
    std::string SaveFolder;
    bool Headless = false;

    /// Of the web server. Without these two, the packaged configuration holds.
    std::optional<int> Port;
    std::optional<std::string> PrivateKey;
    bool LoopbackOnly = false;
};

/// Gives an exit code instead when there is nothing to run: after the help, the version, or one line about a mistake.
std::variant<Options, int> ParseOptions(int argc, const char* const* argv);

} // namespace Verdalis
