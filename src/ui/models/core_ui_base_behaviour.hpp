// A scene element that is a piece of user interface: it can be shown and hidden, and sets the sprites of its images.
#pragma once

#include "data/elements/base_element.hpp"

namespace Vessa
{
class Sprite;
}

namespace Quor
{

class CoreUIBaseBehaviour : public BaseElement
{
public:
    virtual bool IsVisible() const { return isVisible; }
    /// Only notes it: SetVisibility also switches the object.
    virtual void SetIsVisible(bool value) { isVisible = value; }

    virtual const std::string& ParentTag() const { return parentTag; }
    virtual void SetParentTag(std::string value) { parentTag = std::move(value); }

    virtual void SetVisibility(bool visible);

    /// On the first image of that name, ignoring case, at or below this object. Nothing happens when there is none.
    void SetSprite(std::string_view subComponentName, std::string_view path);
    void SetSprite(std::string_view subComponentName, std::shared_ptr<Sprite> sprite);

    /// The resource path of an icon; of the empty icon when there is no name.
    static std::string IconFullPath(std::string_view icon);

private:
    bool isVisible = true;
    std::string parentTag;
};

} // namespace Quor
