// The outlines of a TrueType file, measured in ems and rasterised in pixels.
#pragma once

#include "engine/graphics/font.hpp"

#include <memory>
#include <string>

namespace Vessa
{

class Typeface
{
public:
    /// Takes the bytes of the file, and throws FormatException when they are not a font.
    explicit Typeface(std::string file);
    ~Typeface();

    float Ascent() const { return ascent; }
    float Descent() const { return descent; }
    float Measure(std::string_view run) const;
    Font::Raster Rasterize(std::string_view run, float size, int outline) const;

private:
    class Face;

    std::string file;
    /// Changing a face's size empties its cache of glyphs, so the one that measures keeps its own.
    std::unique_ptr<Face> measuring;
    std::unique_ptr<Face> drawing;
    float ascent = 0;
    float descent = 0;
};

} // namespace Vessa
