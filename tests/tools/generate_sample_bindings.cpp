// Plays the editor's part for the tests: runs the binding generator for SampleView, whose header is the argument.
#include "tests/support/test_world.hpp"
#include "tests/ui/generator/sample_objects.hpp"
#include "ui/generator/binding_generator.hpp"
#include "ui/register_types.hpp"

#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 2)
        return EXIT_FAILURE;

    Testing::TestWorld world({.Types = Quor::RegisterUITypes});
    world.LoadObjects(Testing::SampleViewObjects);
    const auto generator = world.Scenes().Find("Menu")->AddComponent<Quor::BindingGenerator>();
    generator->TargetScript = argv[1];
    generator->GenerateFileBindings("Testing::Views::SampleView");
    return world.Logged(Vessa::LogType::Error).empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
