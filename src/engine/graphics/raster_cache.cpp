/*
 * Hands out rasters by source and size, making them on first use. A sprite's entry holds a Job,
 * which either the main thread or a background worker completes; text is rasterised on the spot.
 * The map and the byte count belong to the main thread, while the queue and the jobs have locks of
 * their own. Each entry notes the trim count at its last use, from which Trim tells what has gone
 * unused.
 */
#include "engine/graphics/raster_cache.hpp"

#include "engine/core/console.hpp"
#include "engine/core/thread_pool.hpp"
#include "engine/graphics/sprite.hpp"

#include <algorithm>
#include <deque>
#include <mutex>

namespace Vessa
{
namespace
{

constexpr int MaxWorkers = 3;

/// More pixels than this take a good part of a frame to rasterise.
constexpr int LargePixels = 400 * 400;
// A sprite of 1200 by 600 is stood in for by one of 200 by 100, with a 36th of the pixels.
constexpr int StandInShrink = 6;

// Rounds sizes to eighths of a pixel, so that nearly equal ones share a raster: 12.3 gives 98
// steps, which is 12.25.
constexpr float TextSizesPerPixel = 8;

std::size_t BytesOf(int width, int height)
{
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * sizeof(Bitmap::Pixel);
}

} // namespace

/// One sprite at one size, made by whichever thread gets to it first.
class RasterCache::Job
{
public:
    Job(std::shared_ptr<const Sprite> sprite, int width, int height)
        : sprite(std::move(sprite)), width(width), height(height)
    {
    }

    bool IsDone() const { return done; }

    /// Makes it, or waits for the thread that is doing so. After a failure it is null.
    const std::shared_ptr<const Bitmap>& Finish()
    {
        // Checked again under the lock, as another thread may have finished it meanwhile. The
        // bitmap is written before done is set and not changed afterwards, so whoever sees done
        // may read it without the lock.
        if (!done)
        {
            const std::scoped_lock lock(mutex);
            if (!done)
                Log::Guard([&] { bitmap = std::make_shared<const Bitmap>(sprite->Rasterize(width, height)); });
            // Set after a failure too, so that it is not tried again in every frame.
            done = true;
        }
        return bitmap;
    }

    /// The most pressing need for which it has been queued. Main thread only.
    std::optional<RasterNeed> QueuedFor;

private:
    std::shared_ptr<const Sprite> sprite;
    int width;
    int height;
    std::mutex mutex;
    std::atomic<bool> done = false;
    std::shared_ptr<const Bitmap> bitmap;
};

/// Holds its jobs weakly, so that those which the cache has forgotten meanwhile are skipped.
class RasterCache::Queue : public std::enable_shared_from_this<Queue>
{
public:
    explicit Queue(ThreadPool& threads) : threads(threads) {}

    void Add(const std::shared_ptr<Job>& job, RasterNeed need)
    {
        // A job queued ahead that becomes Prompt passes this test and goes in a second time, at
        // the front. Its older place does no harm: whoever takes it finds the job done.
        if (job->IsDone() || job->QueuedFor == need || job->QueuedFor == RasterNeed::Prompt)
            return;
        job->QueuedFor = need;
        {
            const std::scoped_lock lock(mutex);
            jobs.insert(need == RasterNeed::Prompt ? jobs.begin() : jobs.end(), job);
            // Workers are counted under the same lock under which they retire, so a new job is
            // either seen by a running worker or gets a new one.
            if (workers == MaxWorkers)
                return;
            ++workers;
        }
        threads.Run(
            [self = shared_from_this(), stop = threads.StopToken()]
            {
                while (const std::shared_ptr<Job> next = self->TakeOrRetire(stop))
                    next->Finish();
            });
    }

    /// Giving the memory of a few backdrops back to the system can take longer than a frame.
    void Discard(std::vector<std::shared_ptr<Job>> forgotten)
    {
        if (!forgotten.empty())
            threads.Run([forgotten = std::move(forgotten)]() mutable { forgotten.clear(); });
    }

private:
    std::shared_ptr<Job> TakeOrRetire(const std::stop_token& stop)
    {
        const std::scoped_lock lock(mutex);
        while (!jobs.empty() && !stop.stop_requested())
        {
            // Locking the weak pointer also keeps the job alive while it is being made, should the
            // cache forget it meanwhile.
            std::shared_ptr<Job> job = jobs.front().lock();
            jobs.pop_front();
            if (job)
                return job;
        }
        --workers;
        return nullptr;
    }

    ThreadPool& threads;
    std::mutex mutex;
    std::deque<std::weak_ptr<Job>> jobs;
    int workers = 0;
};

RasterCache::RasterCache(ThreadPool& threads) : queue(std::make_shared<Queue>(threads)) {}

std::shared_ptr<const Bitmap> RasterCache::Get(const Sprite& sprite, int width, int height, RasterNeed need)
{
    width = std::clamp(width, 1, MaxSide);
    height = std::clamp(height, 1, MaxSide);
    const std::shared_ptr<Job> job = JobFor(sprite, width, height);
    if (need == RasterNeed::Ahead)
    {
        queue->Add(job, need);
        return nullptr;
    }
    if (need == RasterNeed::Prompt && !job->IsDone() && width * height > LargePixels)
    {
        queue->Add(job, need);
        return Get(sprite, width / StandInShrink, height / StandInShrink, RasterNeed::Exact);
    }
    // A small sprite is made right here, even for Prompt; if a worker has already started on it,
    // this waits.
    return job->Finish();
}

std::shared_ptr<const Font::Raster> RasterCache::Get(const Font& font, std::string_view run, float size, int outline)
{
    const int steps = std::max(static_cast<int>(std::lround(size * TextSizesPerPixel)), 1);
    // The key owns the font, so its address cannot pass to another asset while the entry lives.
    Entry& entry = entries[{font.shared_from_this(), steps, outline, std::string(run)}];
    entry.LastUse = trims;
    if (!entry.Text)
    {
        entry.Text = std::make_shared<const Font::Raster>(
            font.Rasterize(run, static_cast<float>(steps) / TextSizesPerPixel, outline));
        entry.Bytes = BytesOf(entry.Text->Pixels.Width(), entry.Text->Pixels.Height());
        bytes += entry.Bytes;
    }
    return entry.Text;
}

std::shared_ptr<RasterCache::Job> RasterCache::JobFor(const Sprite& sprite, int width, int height)
{
    Entry& entry = entries[{sprite.shared_from_this(), width, height}];
    entry.LastUse = trims;
    if (!entry.Picture)
    {
        entry.Picture = std::make_shared<Job>(sprite.shared_from_this(), width, height);
        // Counted when the job is created, not when it is done, so the budget covers what is still
        // queued.
        entry.Bytes = BytesOf(width, height);
        bytes += entry.Bytes;
    }
    return entry.Picture;
}

void RasterCache::Trim(std::size_t budgetBytes)
{
    std::vector<decltype(entries)::iterator> unused;
    for (auto entry = entries.begin(); bytes > budgetBytes && entry != entries.end(); ++entry)
    {
        // Whatever was asked for since the last trim carries the current count and is not a
        // candidate.
        if (entry->second.LastUse < trims)
            unused.push_back(entry);
    }
    std::ranges::sort(unused, {}, [](const auto& entry) { return entry->second.LastUse; });
    std::vector<std::shared_ptr<Job>> forgotten;
    for (const auto& entry : unused)
    {
        if (bytes <= budgetBytes)
            break;
        bytes -= entry->second.Bytes;
        // An entry for text has no picture and hands over a null; its raster is freed by the erase
        // below.
        forgotten.push_back(std::move(entry->second.Picture));
        // Erasing from an unordered_map leaves the iterators to other entries valid, so the rest
        // of the list can still be used.
        entries.erase(entry);
    }
    queue->Discard(std::move(forgotten));
    ++trims;
}

void RasterCache::Clear()
{
    // Jobs still waiting in the queue expire with their entries, and the workers pass over them.
    entries.clear();
    bytes = 0;
}

std::size_t RasterCache::KeyHash::operator()(const Key& key) const
{
    std::size_t hash = std::hash<const Asset*>()(key.Source.get());
    // Multiplying at each step makes the order count, so 200 by 100 and 100 by 200 hash
    // differently.
    for (const std::size_t part :
         {static_cast<std::size_t>(key.First), static_cast<std::size_t>(key.Second), std::hash<std::string>()(key.Run)})
        hash = hash * 31 + part;
    return hash;
}

} // namespace Vessa
