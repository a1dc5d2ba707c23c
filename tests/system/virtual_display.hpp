// An X server for the real executable's window. It keeps its screen in a file, in the XWD format.
#pragma once

#include "engine/core/math.hpp"
#include "tests/support/process.hpp"
#include "tests/support/temp_folder.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

namespace Testing
{

class VirtualDisplay
{
public:
    VirtualDisplay(int width, int height)
        // Its complaints are dropped, so that all it prints is the number of the display that it has found free.
        : server({"sh", "-c", R"(exec Xvfb -displayfd 1 -noreset -fbdir "$0" -screen 0 "$1" 2>/dev/null)",
                  folder.Path(), fmt::format("{}x{}x24", width, height)})
    {
        if (!server.WaitForOutput("\n"))
            throw std::runtime_error("Xvfb did not start");
    }

    ~VirtualDisplay()
    {
        server.Signal(SIGTERM);
        server.Wait();
    }

    std::string Variable() const { return fmt::format("DISPLAY=:{}", std::stoi(server.Output())); }

    void Xdotool(std::vector<std::string> arguments) const
    {
        arguments.insert(arguments.begin(), "xdotool");
        Process tool(arguments, {Variable()});
        EXPECT_EQ(tool.Wait(), 0) << tool.Output();
    }

    /// Another process is drawing, so here there is no clock to step.
    [[nodiscard]] bool WaitForPixel(Vessa::Vector2 point, std::uint32_t color) const
    {
        using namespace std::chrono_literals;
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (PixelAt(point) != color && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(10ms);
        return PixelAt(point) == color;
    }

    /// From the top left corner, as 0xRRGGBB.
    std::uint32_t PixelAt(Vessa::Vector2 point) const
    {
        std::ifstream file(folder / "Xvfb_screen0", std::ios::binary);
        const auto byteAt = [&](std::streamoff offset) { return static_cast<std::uint32_t>(file.seekg(offset).get()); };
        const auto field = [&](std::streamoff index) { return byteAt(index * 4 + 2) << 8 | byteAt(index * 4 + 3); };
        const std::streamoff headerBytes = field(0);
        const std::streamoff rowBytes = field(12);
        const std::streamoff paletteBytes = std::streamoff{field(19)} * 12;
        const std::streamoff pixel =
            headerBytes + paletteBytes + std::lround(point.y) * rowBytes + std::lround(point.x) * 4;
        return byteAt(pixel + 2) << 16 | byteAt(pixel + 1) << 8 | byteAt(pixel);
    }

private:
    TempFolder folder;
    Process server;
};

} // namespace Testing
