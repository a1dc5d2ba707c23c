/*
 * Turns the arguments and one environment variable into Options, or into an exit code. The parser
 * writes straight into a local Options through references, whose initial values also serve as the
 * defaults in the help. Mistakes in an argument, including those found by ParseSize, travel as
 * CLI11 exceptions and are turned into exit codes at the end.
 */
#include "app/options.hpp"

#include "engine/core/parse_number.hpp"
#include "engine/platform/system_info.hpp"
#include "remote/http/listening_socket.hpp"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdlib>

namespace Verdalis
{
namespace
{

// Differs from the EXIT_FAILURE that main returns when the game itself fails.
constexpr int UsageExitCode = 2;
constexpr int LongestSide = 8192;
constexpr const char* KeyVariable = "VERDALIS_PRIVATE_KEY";

bool ParseSide(std::string_view text, int& side)
{
    // Text that is not a number becomes 0, which is below the range, so one check rejects both.
    side = Vessa::ParseNumber<int>(text).value_or(0);
    return side >= 1 && side <= LongestSide;
}

void ParseSize(std::string_view text, Options& options)
{
    // For "1280x720" the cross is at 4, which gives the sides "1280" and "720". The width is
    // stored before the height is checked, so a failure can leave half a size behind; ParseOptions
    // then returns an exit code and drops the options.
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos || !ParseSide(text.substr(0, cross), options.Width) ||
        !ParseSide(text.substr(cross + 1), options.Height))
        throw CLI::ValidationError("--size",
                                   fmt::format("\"{}\" is not WIDTHxHEIGHT, each from 1 to {}", text, LongestSide));
}

} // namespace

std::variant<Options, int> ParseOptions(int argc, const char* const* argv)
{
    namespace Info = Vessa::SystemInfo;
    Options options{.SaveFolder = Info::UserDataFolder()};

    CLI::App parser("Collect the litter, clear the monsters and bring eight species back to their nests.", "verdalis");
    parser.set_version_flag("--version", Info::ProductName() + " " + Info::ApplicationVersion());
    parser.add_option("--scene", options.Scene, "The scene to start in")->type_name("NAME")->capture_default_str();
    parser
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { ParseSize(text, options); }, "The picture's size in pixels")
        ->type_name("WxH")
        ->default_str(fmt::format("{}x{}", options.Width, options.Height));
    parser.add_option("--save-dir", options.SaveFolder, "Where progress is kept")
        ->type_name("DIR")
        ->capture_default_str();
    parser.add_flag("--headless", options.Headless, "Run without a window and without sound");
    parser.add_option("--port", options.Port, "The dashboard's port, in place of 8181; 0 takes a free one")
        ->type_name("N")
        ->check(CLI::Range(Quor::ListeningSocket::AnyPort, Quor::ListeningSocket::HighestPort).description(""));
    parser.add_flag("--loopback", options.LoopbackOnly, "Keep other machines away from the dashboard");

    // Never an option, because anyone on the machine can read a command line.
    parser.footer(fmt::format("The dashboard asks for the key in the environment variable {}.", KeyVariable));
    if (const char* key = std::getenv(KeyVariable))
        options.PrivateKey = key;

    // Success derives from ParseError, so its handler has to come first. Otherwise a request for
    // the help or the version would be reported as a mistake.
    try
    {
        parser.parse(argc, argv);
    }
    catch (const CLI::Success& request)
    {
        // Prints the help or the version that was asked for, and gives 0.
        return parser.exit(request);
    }
    catch (const CLI::ParseError& error)
    {
        fmt::print(stderr, "verdalis: {} (see --help)\n", error.what());
        return UsageExitCode;
    }
    return options;
}

} // namespace Verdalis
