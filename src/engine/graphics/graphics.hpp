// Knows the world's cameras and renderers, and turns what they show into a draw list when a window or a capture asks
// for one. A world that nobody looks at draws and rasterises nothing. Get it with `world.Get<Graphics>()`.
#pragma once

#include "engine/core/event.hpp"
#include "engine/graphics/draw_list.hpp"
#include "engine/graphics/renderer.hpp"

namespace Vessa
{

class Graphics
{
public:
    explicit Graphics(World& world);
    ~Graphics();

    /// Raised after the camera's picture, for what lies over it. A listener sets the list's resting scale and draws.
    Event<DrawList&> Overlays;

    /// The world as it stands, at the size of its screen. A window asks with Prompt in every frame, which also has the
    /// surroundings of the view rasterised in the background.
    DrawList Compose(RasterNeed need);

    const RasterCache& Rasters() const { return *rasters; }

private:
    friend class Camera;
    friend class Renderer;

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void DrawScene(DrawList& list, const View& view) const;
    RasterNeed PrepareWindowFrame(const Ref<Camera>& camera);
    void LookAhead(const View& view, float views);
    static void Draw(const Renderer& renderer, DrawList& list, const View& view, const Affine& toWorld, bool grouped);

    World& world;
    std::unique_ptr<RasterCache> rasters;
    std::vector<Renderer*> renderers;
    std::vector<Ref<Camera>> cameras;
    Vector2 composedSize;
    bool hasWindow = false;
    /// The one through which the window's last frame was drawn.
    Ref<Camera> shownCamera;
    int framesUntilLookAhead = 0;
};

} // namespace Vessa
