// A tool for edit time. Put on a view's object, it writes the C++ that binds each child of that object to a member.
//
// C++ has no partial classes, so the generated part of a view is a base class. For "pause_menu.hpp":
//
//     #include "pause_menu.bindings.hpp"
//
//     class PauseMenu : public CoreBaseBehaviour, public PauseMenuBindings
//     {
//     public:
//         static void Describe(Type<PauseMenu>& type) { DescribeBindings(type.Base<CoreBaseBehaviour>()); }
//     };
#pragma once

#include "engine/scene/component.hpp"
#include "engine/types/value.hpp"
#include "foundation/quor.hpp"

namespace Quor
{

class BindingGenerator : public Component
{
public:
    struct BindInfo
    {
        /// The name of the child.
        std::string SceneName;
        /// The simple name of the class of its chosen component.
        std::string ComponentType;

        friend bool operator==(const BindInfo&, const BindInfo&) = default;
    };

    /// The path of the view's header.
    std::string TargetScript;
    /// An editor's own handle to that file.
    Value TargetScriptReference;
    std::string OutputBindings;

    /// Fills OutputBindings with text to copy: the members, an empty line, and the lines for the view's Describe.
    void GeneratePlainBindings();

    /// Writes "<name>.bindings.<extension>" beside TargetScript. It only logs an error if that file does not derive the
    /// view from its bindings, and throws IOException when a file cannot be read or written.
    void GenerateFileBindings(const TypeInfo& targetType) const;

    /// For the first time, when the view cannot be compiled yet. Takes a name such as "Verdalis::PauseMenu".
    void GenerateFileBindings(std::string_view qualifiedName) const;

    /// One for each direct child, in their order.
    static std::vector<BindInfo> ExtractBindData(const SceneObject& object);

    /// The most useful of the object's components, from a button down to its transform. Subclasses do not count.
    static Component& GetHighestBindableComponent(const SceneObject& object);

    static void Describe(Type<BindingGenerator>& type);
};

} // namespace Quor
