/*
 * Turns each outcome into an exit status: the code from ParseOptions if nothing is to run, success
 * after a quit, failure for an exception.
 */
#include "app/application.hpp"

#include <fmt/format.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    try
    {
        const auto parsed = Verdalis::ParseOptions(argc, argv);
        if (const int* exitCode = std::get_if<int>(&parsed))
            return *exitCode;
        Verdalis::RunApplication(std::get<Verdalis::Options>(parsed));
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "verdalis: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
