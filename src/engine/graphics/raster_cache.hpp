// Keeps sprites and runs of text at the sizes in which they have been drawn, and makes sprites in the background when
// there is time for that. Main thread only.
#pragma once

#include "engine/graphics/draw_list.hpp"
#include "engine/graphics/font.hpp"

#include <unordered_map>

namespace Vessa
{

class ThreadPool;

class RasterCache
{
public:
    /// Nothing is rasterised wider or higher; every graphics card takes a texture of this size.
    static constexpr int MaxSide = 4096;

    explicit RasterCache(ThreadPool& threads);

    /// Null when the need is Ahead. A stand-in, or what is too large, is smaller than was asked for.
    std::shared_ptr<const Bitmap> Get(const Sprite& sprite, int width, int height, RasterNeed need);
    std::shared_ptr<const Font::Raster> Get(const Font& font, std::string_view run, float size, int outline);

    /// Forgets what has gone unused for longest, until the rest fits the budget. What has been asked for since the
    /// last call stays in any case.
    void Trim(std::size_t budgetBytes);
    void Clear();

    /// How many it holds, and the memory that they take once they are made.
    std::size_t Count() const { return entries.size(); }
    std::size_t Bytes() const { return bytes; }

private:
    class Job;
    class Queue;

    struct Key
    {
        std::shared_ptr<const Asset> Source;
        /// A sprite's width and height; a run's size and outline.
        int First = 0;
        int Second = 0;
        std::string Run;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash
    {
        std::size_t operator()(const Key& key) const;
    };

    struct Entry
    {
        std::shared_ptr<Job> Picture;
        std::shared_ptr<const Font::Raster> Text;
        std::size_t Bytes = 0;
        /// How many trims there had been when it was last asked for.
        std::uint64_t LastUse = 0;
    };

    std::shared_ptr<Job> JobFor(const Sprite& sprite, int width, int height);

    std::shared_ptr<Queue> queue;
    std::unordered_map<Key, Entry, KeyHash> entries;
    std::size_t bytes = 0;
    std::uint64_t trims = 0;
};

} // namespace Vessa
