/*
 * Builds one frame's draw list: the background, the scene through the main camera from back to
 * front, then the overlays. Active renderers sit in an array of no particular order, so DrawScene
 * sorts those that touch the view in each frame. A window's frames first pass through
 * PrepareWindowFrame, which now and then trims the raster cache and draws a wider area into a list
 * that is thrown away, just to have its sprites queued. Both lists use the same cache, which is
 * where the real one finds what was made ahead.
 */
#include "engine/graphics/graphics.hpp"

#include "engine/graphics/raster_cache.hpp"
#include "engine/scene/world.hpp"

#include <algorithm>

namespace Vessa
{
namespace
{

// Counted in window frames: at 60 a second it looks ahead four times a second.
constexpr int FramesPerLookAhead = 15;
/// How far beyond each side of the view sprites are rasterised ahead, in views.
constexpr float LookAheadViews = 1;

/// The cache may keep this many screens' worth of pixels beyond what is in use, and never less than the bytes below.
constexpr std::size_t CachedScreens = 8;
constexpr std::size_t LeastCacheBytes = std::size_t{24} << 20;

struct Visible
{
    /// The order and age of its group, then its own.
    std::tuple<int, std::int64_t, int, std::int64_t> Depth;
    const Renderer* Subject;
    Affine ToWorld;
    bool Grouped;
};

// Walks up to the root and lets each enabled group replace the one before, so the last one found
// is the outermost.
const SortingGroup* OutermostGroup(const Renderer& renderer)
{
    const SortingGroup* outermost = nullptr;
    for (const SceneObject* object = &renderer.GetObject(); object; object = object->Parent())
    {
        if (const Ref<SortingGroup> group = object->GetComponent<SortingGroup>(); group && group->Enabled())
            outermost = group.Get();
    }
    return outermost;
}

// Without a group a renderer repeats its own order and id, so both kinds compare in one sort. A
// renderer of order -1 in a group of order 5 lands among the fives; its -1 counts only within the
// group, whose id keeps the members together.
Visible Place(const Renderer& renderer, const Affine& toWorld)
{
    const SortingGroup* group = OutermostGroup(renderer);
    return {{group ? group->SortingOrder : renderer.SortingOrder, group ? group->InstanceId() : renderer.InstanceId(),
             renderer.SortingOrder, renderer.InstanceId()},
            &renderer,
            toWorld,
            group != nullptr};
}

Rect Grown(const Rect& rect, float factor)
{
    return Rect::Around(rect.Center(), rect.Size() * factor);
}

Rect ScreenOf(const World& world)
{
    return Rect::FromCorners({}, world.ScreenSize());
}

std::size_t CacheBudget(const World& world)
{
    const auto pixels = static_cast<std::size_t>(world.ScreenSize().x * world.ScreenSize().y);
    return std::max(pixels * sizeof(Bitmap::Pixel) * CachedScreens, LeastCacheBytes);
}

} // namespace

Graphics::Graphics(World& world) : world(world), rasters(std::make_unique<RasterCache>(world.Threads())) {}

Graphics::~Graphics() = default;

DrawList Graphics::Compose(RasterNeed need)
{
    if (std::exchange(composedSize, world.ScreenSize()) != world.ScreenSize())
        rasters->Clear();

    const Ref<Camera> camera = Camera::Main(world);
    // Only Prompt is replaced. Other needs trim here just until a window has asked; from then on
    // its frames do the trimming.
    if (need == RasterNeed::Prompt)
        need = PrepareWindowFrame(camera);
    else if (!hasWindow)
        rasters->Trim(CacheBudget(world));

    DrawList list(*rasters, PixelRect::Nearest(ScreenOf(world)), need);
    const Rect shown = Camera::ScreenArea(world);
    if (shown != ScreenOf(world))
        list.FillPixels(list.Clip(), Color::Black());
    list.FillPixels(PixelRect::Nearest(shown), camera ? camera->BackgroundColor.WithAlpha(1) : Color::Black());
    if (camera)
    {
        list.PushClip(shown);
        DrawScene(list, camera->DrawnView());
        list.PopClip();
    }
    // The clip is gone by now, and these settings replace whatever the last renderer left behind.
    list.SetRestingScale(1);
    list.SetSnapping(true);
    Overlays.Raise(list);
    return list;
}

RasterNeed Graphics::PrepareWindowFrame(const Ref<Camera>& camera)
{
    // The first picture of a scene is worth waiting for; the background threads share the work.
    const bool isFirst = !std::exchange(hasWindow, true) || shownCamera != camera;
    shownCamera = camera;
    if (isFirst || --framesUntilLookAhead <= 0)
    {
        framesUntilLookAhead = FramesPerLookAhead;
        rasters->Trim(CacheBudget(world));
        // Jobs made ahead join the end of the queue, so the view itself goes in before its
        // surroundings: the workers start on what Compose is about to wait for.
        if (camera && isFirst)
            LookAhead(camera->DrawnView(), 0);
        if (camera)
            LookAhead(camera->DrawnView(), LookAheadViews);
    }
    return isFirst ? RasterNeed::Exact : RasterNeed::Prompt;
}

void Graphics::LookAhead(const View& view, float views)
{
    // One view on each side makes the area three views wide and high; 0 leaves just the view.
    const float growth = 1 + 2 * views;
    const Rect area = Grown(view.Area, growth);
    DrawList list(*rasters, PixelRect::Nearest(Grown(ScreenOf(world), growth)), RasterNeed::Ahead);
    for (const Ref<Renderer>& renderer : world.Scenes().FindComponents<Renderer>(Include::Inactive))
    {
        const Affine toWorld = Affine::Drawn(renderer->GetTransform());
        if (renderer->Touches(area, toWorld))
            Draw(*renderer, list, view, toWorld, OutermostGroup(*renderer) != nullptr);
    }
}

void Graphics::DrawScene(DrawList& list, const View& view) const
{
    std::vector<Visible> visible;
    for (const Renderer* renderer : renderers)
    {
        const Affine toWorld = Affine::Drawn(renderer->GetTransform());
        if (renderer->Touches(view.Area, toWorld))
            visible.push_back(Place(*renderer, toWorld));
    }
    std::ranges::sort(visible, {}, &Visible::Depth);
    for (const Visible& each : visible)
        Draw(*each.Subject, list, view, each.ToWorld, each.Grouped);
}

void Graphics::Draw(const Renderer& renderer, DrawList& list, const View& view, const Affine& toWorld, bool grouped)
{
    // A renderer that has not begun, such as an inactive one met by LookAhead, has no resting
    // scale yet; its present one stands in.
    const Vector2 scale = renderer.restingScale ? *renderer.restingScale : toWorld.Scales();
    const float largest = std::max(scale.x, scale.y);
    // A scale of (2, 1) at 100 pixels per unit gives 200 and the proportions (1, 0.5).
    list.SetRestingScale(view.PixelsPerUnit * largest, scale / largest);
    list.SetSnapping(!grouped);
    Log::Guard([&] { renderer.Draw(list, view, toWorld); });
}

void Graphics::Add(Renderer& renderer)
{
    if (renderer.slot)
        return;
    renderer.slot = renderers.size();
    renderers.push_back(&renderer);
}

void Graphics::Remove(Renderer& renderer)
{
    if (!renderer.slot)
        return;
    // The last renderer fills the gap, so its slot has to follow it. When the one removed is
    // itself the last, these lines change nothing, and its slot is still cleared below.
    renderers[*renderer.slot] = renderers.back();
    renderers.back()->slot = renderer.slot;
    renderers.pop_back();
    renderer.slot.reset();
}

} // namespace Vessa
