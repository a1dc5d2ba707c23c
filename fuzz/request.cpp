// The input is the target of a request that carries the key, put to the game in its main menu.
#include "fuzz/target.hpp"
#include "remote/http/firmware_router.hpp"
#include "tests/system/game_world.hpp"

namespace
{

// Try searches each response body for this text. The files inside the folder hold only "Public",
// so finding it means that the path led outside.
constexpr std::string_view Secret = "This lies outside the dashboard's folder";

/// The live picture is painted for every few requests.
void ShrinkScreen(Vessa::WorldOptions& options)
{
    options.ScreenWidth = 32;
    options.ScreenHeight = 18;
}

struct MenuWorld : Testing::GameWorld
{
    MenuWorld() : GameWorld(ShrinkScreen)
    {
        for (const char* file : {"index.html", "app.js", "pictures/logo.png"})
            AddFile(std::string("data/Webserver/firmware/") + file, "Public");
        // One copy lies at each level above the firmware folder, so a target that climbs one, two
        // or three levels finds a secret.txt.
        for (const char* file : {"secret.txt", "data/secret.txt", "data/Webserver/secret.txt"})
            AddFile(file, Secret);
        StartInMenu();
    }
};

} // namespace

void Fuzzing::Try(std::string_view input)
{
    using namespace Quor;
    auto& world = Lasting<MenuWorld>();
    const HttpRequest request{.Method = "GET", .Target = std::string(input)};
    Require(std::ranges::all_of(request.Url(), [](char letter) { return letter >= ' ' && letter <= '~'; }),
            "what is logged of a request is printable");

    const auto context = std::make_shared<HttpContext>(request, [](const HttpResponse&) {});
    // Success and failure both count as an answer. The callbacks hold a reference to this local,
    // so they must have run before Try returns; the wait below aborts the process otherwise.
    bool isSettled = false;
    FirmwareRouter().ProcessRequest(context).Then([&] { isSettled = true; },
                                                  [&](const std::exception_ptr&) { isSettled = true; });
    // Frames run here even if the command has already settled, so that what it started in the game
    // is exercised by the same input.
    if (FirmwareRouter::RouteOf(request.LocalPath()) == FirmwareRouter::Route::Command)
        world.RunFrames();
    Require(world.RunUntil([&] { return isSettled; }), "every request is answered");
    Require(context->Response.Body.find(Secret) == std::string::npos, "only the dashboard's files are served");
    world.TakeErrors();
}
