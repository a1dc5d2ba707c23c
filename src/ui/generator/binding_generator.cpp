/*
 * Writes C++ declarations that bind members of a view to the direct children of a scene object.
 * ExtractBindData pairs each child's name with the class of its most useful component, and Declare
 * turns the pairs into members and table entries. GeneratePlainBindings leaves these as text in
 * OutputBindings. GenerateFileBindings wraps them in a class with its includes and namespace, and
 * writes that beside the target script, provided the script already names the class as a public
 * base.
 */
#include "ui/generator/binding_generator.hpp"

#include "engine/core/text.hpp"
#include "engine/storage/files.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/layout_group.hpp"
#include "engine/widgets/marker_widgets.hpp"
#include "engine/widgets/slider.hpp"
#include "engine/widgets/text.hpp"
#include "kernel/components/core_base_behaviour.hpp"
#include "ui/generator/cpp_spelling.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace Quor
{
namespace
{

using BindInfos = std::vector<BindingGenerator::BindInfo>;

// Holds the function that gives the type, which is called only when a search reaches the entry.
struct BuiltinType
{
    TypeGetter Type;
    std::string_view Header;
};

/// The most useful one first.
constexpr BuiltinType BuiltinTypes[] = {
    {TypeOf<Button>, "engine/widgets/button.hpp"},
    {TypeOf<Text>, "engine/widgets/text.hpp"},
    {TypeOf<Dropdown>, "engine/widgets/marker_widgets.hpp"},
    {TypeOf<Image>, "engine/widgets/image.hpp"},
    {TypeOf<RawImage>, "engine/widgets/marker_widgets.hpp"},
    {TypeOf<InputField>, "engine/widgets/marker_widgets.hpp"},
    {TypeOf<Slider>, "engine/widgets/slider.hpp"},
    {TypeOf<Toggle>, "engine/widgets/marker_widgets.hpp"},
    {TypeOf<Scrollbar>, "engine/widgets/marker_widgets.hpp"},
    {TypeOf<Mask>, "engine/widgets/marker_widgets.hpp"},
    {TypeOf<RectMask2D>, "engine/widgets/marker_widgets.hpp"},
    {TypeOf<HorizontalLayoutGroup>, "engine/widgets/layout_group.hpp"},
    {TypeOf<VerticalLayoutGroup>, "engine/widgets/layout_group.hpp"},
    {TypeOf<GridLayoutGroup>, "engine/widgets/layout_group.hpp"},
    {TypeOf<RectTransform>, "engine/widgets/rect_transform.hpp"},
    {TypeOf<Transform>, "engine/scene/transform.hpp"},
};

/// The two halves of the children's declarations, one line for each child in either.
struct Declarations
{
    std::string Members;
    std::string TableEntries;
};

// The owner is the class that the member pointers name: the view itself for plain bindings, the
// generated base class for a file. Both halves keep the order of the children.
Declarations Declare(const BindInfos& children, std::string_view owner, std::string_view memberIndent = {},
                     std::string_view entryIndent = {})
{
    Declarations lines;
    CppSpelling::MemberNames names;
    for (const auto& child : children)
    {
        // Taken once for each child, so that the member and its table entry agree. The path keeps
        // the child's name from the scene.
        const std::string member = names.Take(child.SceneName);
        lines.Members += fmt::format("{}Vessa::Ref<Vessa::{}> {};\n", memberIndent, child.ComponentType, member);
        lines.TableEntries += fmt::format(
            "{0}type.Field(\"{1}\", &{2}::{1}, Quor::BindAttribute{{.Path = {3}}}, Vessa::NonPublic{{}});\n",
            entryIndent, member, owner, CppSpelling::StringLiteral(child.SceneName));
    }
    return lines;
}

std::string IncludesFor(const BindInfos& children)
{
    // A set, since widgets share headers: a Toggle and a Dropdown need marker_widgets.hpp just
    // once. It also sorts the lines, so that reordering the children does not change them.
    std::set<std::string_view> headers{"engine/types/type.hpp", "kernel/binding/binding_attributes.hpp"};
    for (const BuiltinType& builtin : BuiltinTypes)
    {
        if (std::ranges::count(children, builtin.Type().Name(), &BindingGenerator::BindInfo::ComponentType) > 0)
            headers.insert(builtin.Header);
    }
    std::string lines;
    for (const std::string_view header : headers)
        lines += fmt::format("#include \"{}\"\n", header);
    return lines;
}

// DescribeBindings is a template because the view that will derive from the class is not named
// here. Without children its body is empty, hence the maybe_unused.
std::string ClassText(const BindInfos& children, std::string_view name, const std::string& indent)
{
    const Declarations lines = Declare(children, name, indent + "\t", indent + "\t\t");
    return fmt::format("{0}class {1}\n"
                       "{0}{{\n"
                       "{0}protected:\n"
                       "{2}"
                       "{0}\ttemplate <class View>\n"
                       "{0}\tstatic void DescribeBindings([[maybe_unused]] Vessa::Type<View>& type)\n"
                       "{0}\t{{\n"
                       "{3}"
                       "{0}\t}}\n"
                       "{0}}};\n",
                       indent, name, children.empty() ? "" : lines.Members + "\n", lines.TableEntries);
}

std::string FileText(const BindInfos& children, std::string_view space, std::string_view className)
{
    const std::string head = "// Written by the binding generator, which replaces whatever is changed here.\n"
                             "#pragma once\n\n" +
                             IncludesFor(children) + "\n";
    if (space.empty())
        return head + ClassText(children, className, "");
    return fmt::format("{}namespace {}\n{{\n{}}}\n", head, space, ClassText(children, className, "\t"));
}

} // namespace

void BindingGenerator::GeneratePlainBindings()
{
    const Ref<CoreBaseBehaviour> view = GetComponent<CoreBaseBehaviour>();
    // Without such a component on the object, "View" fills in as the owner's name.
    const Declarations lines = Declare(ExtractBindData(GetObject()), view ? view->GetType().Name() : "View");
    OutputBindings = lines.Members.empty() ? "" : lines.Members + "\n" + lines.TableEntries;
}

void BindingGenerator::GenerateFileBindings(const TypeInfo& targetType) const
{
    // Turns a dotted name into a C++ one: "Game.Menu" becomes "Game::Menu".
    GenerateFileBindings(ReplaceAll(targetType.FullName(), ".", "::"));
}

void BindingGenerator::GenerateFileBindings(std::string_view qualifiedName) const
{
    constexpr std::string_view scope = "::";
    // The last "::" splits the name: "Game::Ui::Menu" gives the namespace "Game::Ui", the view
    // "Menu" and the class "MenuBindings". Without one, the namespace is empty and the whole name
    // is the view.
    const std::size_t lastScope = qualifiedName.rfind(scope);
    const bool hasNamespace = lastScope != std::string_view::npos;
    const std::string_view space = qualifiedName.substr(0, hasNamespace ? lastScope : 0);
    const std::string_view view = qualifiedName.substr(hasNamespace ? lastScope + scope.size() : 0);
    const std::string bindings = fmt::format("{}Bindings", view);

    const std::string source = Files::Read(TargetScript);
    // Made absolute so that a bare file name has a folder too; with an empty one the output path
    // would begin at the root.
    const std::filesystem::path script = std::filesystem::absolute(TargetScript);
    // A plain text search, for instance for "public MenuBindings". If it finds nothing, no file is
    // written, since the view would not inherit the generated members.
    if (source.find("public " + bindings) == std::string::npos)
    {
        Log::Error(fmt::format("[binding-generator] {} does not define a partial class. Please specify public partial "
                               "class {} (in C++, by the base class \"public {}\")",
                               script.filename().string(), view, bindings));
        return;
    }

    const BindInfos children = ExtractBindData(GetObject());
    const std::string folder = script.parent_path();
    const std::string extension = script.extension();
    Log::Message(fmt::format("File name: {} {}.{}", folder, script.filename().string(), extension));
    // The extension brings its own dot, so "menu.hpp" gives "menu.bindings.hpp". The script itself
    // is only read.
    Files::Replace(fmt::format("{}/{}.bindings{}", folder, script.stem().string(), extension),
                   FileText(children, space, bindings));
    Log::Message("[binging-generator] Binding file generated");
}

BindInfos BindingGenerator::ExtractBindData(const SceneObject& object)
{
    BindInfos children;
    // Goes one level deep: the children of a child get no entry.
    for (const Ref<SceneObject>& child : object.Children())
        children.push_back({child->Name(), GetHighestBindableComponent(*child).GetType().Name()});
    return children;
}

Component& BindingGenerator::GetHighestBindableComponent(const SceneObject& object)
{
    // The table is the outer loop, so its order decides, not that of the components: an object
    // with an Image followed by a Button gives the Button.
    for (const BuiltinType& builtin : BuiltinTypes)
    {
        for (const std::shared_ptr<Component>& component : object.Components())
        {
            // The class must be the very same; one derived from Button does not count as a Button.
            if (component->GetType() == builtin.Type())
            {
                Log::Message("Highest bindable component " + component->GetType().Name());
                return *component;
            }
        }
    }
    // Only a transform of a class that the table lacks gets here.
    return object.GetTransform();
}

void BindingGenerator::Describe(Type<BindingGenerator>& type)
{
    type.Base<Component>()
        .Field("TargetScript", &BindingGenerator::TargetScript)
        .Field("TargetScriptReference", &BindingGenerator::TargetScriptReference)
        .Field("OutputBindings", &BindingGenerator::OutputBindings);
}

} // namespace Quor
