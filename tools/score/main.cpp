// render_score SCORE OUTPUT: renders a text score to a .wav or .ogg file.
#include "score/encoding.hpp"
#include "score/renderer.hpp"
#include "score/score_parser.hpp"

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace
{

void RenderFile(const std::string& input, const std::string& output)
{
    std::ifstream text(input);
    if (!text)
        throw std::runtime_error(input + ": cannot be read");
    const Scores::Sound sound = Scores::Render(Scores::ParseScore(text, input));
    // Any other ending gives a WAV file, so main checks the ending first.
    const std::string bytes = output.ends_with(".ogg") ? Scores::EncodeOgg(sound) : Scores::EncodeWav(sound);
    // Flushing inside the condition makes a failed write show before the temporary stream is gone.
    if (!(std::ofstream(output, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error(output + ": cannot be written");
}

} // namespace

int main(int argc, char** argv)
{
    try
    {
        const std::vector<std::string> arguments(argv, argv + argc);
        // The program's own name counts as the first of the three. The size is tested first, so
        // that arguments[2] exists when its ending is read.
        if (arguments.size() != 3 || !(arguments[2].ends_with(".wav") || arguments[2].ends_with(".ogg")))
            throw std::runtime_error("usage: render_score SCORE OUTPUT.wav|OUTPUT.ogg");
        RenderFile(arguments[1], arguments[2]);
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        // Errors from reading, parsing, rendering and writing all end here, as one message and a
        // failing exit code.
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
