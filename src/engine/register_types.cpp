/*
 * Fills a type registry with the engine's own classes. They are named as template arguments, so a
 * misspelt one does not compile, but one left out goes unnoticed by the compiler. A new class that
 * scene files may name needs its header included above and a place in one of the lists.
 */
#include "engine/register_types.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/graphics/animator.hpp"
#include "engine/graphics/backdrop.hpp"
#include "engine/graphics/collider.hpp"
#include "engine/graphics/font.hpp"
#include "engine/graphics/mesh.hpp"
#include "engine/graphics/particle_system.hpp"
#include "engine/graphics/sprite.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/graphics/tilemap.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/physics/tilemap_collider_2d.hpp"
#include "engine/scene/transform.hpp"
#include "engine/types/type.hpp"
#include "engine/types/type_registry.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/layout_group.hpp"
#include "engine/widgets/marker_widgets.hpp"
#include "engine/widgets/slider.hpp"
#include "engine/widgets/text.hpp"
#include "engine/widgets/text_mesh.hpp"
#include "engine/widgets/world_canvas.hpp"

namespace Vessa
{

// Nothing is remembered here: the classes go into the registry that is passed in, so a second
// registry needs a call of its own.
void RegisterTypes(TypeRegistry& types)
{
    types.Add<Transform>();

    types.Add<Camera, SortingGroup, SpriteRenderer, Tilemap, Sky, ParallaxLayer, Animator, ParticleSystem, MeshFilter,
              MeshRenderer, Collider>();

    types.Add<BoxCollider2D, TilemapCollider2D>();

    types.Add<RectTransform, Canvas, WorldCanvas, CanvasGroup, Image, Text, RichText, TextMesh, Button, Slider>();
    types.Add<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup>();
    types.Add<Dropdown, InputField, Mask, RawImage, RectMask2D, Scrollbar, Toggle>();

    types.Add<AudioClip, Font, Sprite>();
}

} // namespace Vessa
