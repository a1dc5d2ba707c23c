#include "remote/scripting/lua_wrapper_generator.hpp"

#include "engine/core/console.hpp"
#include "engine/core/text.hpp"
#include "engine/storage/files.hpp"
#include "kernel/commands/generic_action_command.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace Quor
{
namespace
{

constexpr std::string_view Header = "--\n-- This script file is auto-generated. DO NOT MODIFY!\n--\n";

constexpr std::string_view Keywords[] = {"and",      "break",  "do",   "else", "elseif", "end",  "false", "for",
                                         "function", "goto",   "if",   "in",   "local",  "nil",  "not",   "or",
                                         "repeat",   "return", "then", "true", "until",  "while"};

bool IsDigit(char character)
{
    return character >= '0' && character <= '9';
}

bool IsLetter(char character)
{
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

/// One name that Lua cannot read would spoil its whole module. Modules' files are named by this too.
std::string Identifier(std::string name)
{
    std::ranges::replace_if(
        name, [](char character) { return !IsLetter(character) && !IsDigit(character); }, '_');
    const bool isUsable = !name.empty() && !IsDigit(name.front()) && std::ranges::count(Keywords, name) == 0;
    return isUsable ? name : "_" + name;
}

std::string Quoted(std::string_view text)
{
    std::string quoted = "'";
    for (const char character : text)
    {
        const auto code = static_cast<unsigned char>(character);
        if (code < ' ' || character == '\'' || character == '\\')
            quoted += fmt::format("\\{:03}", code);
        else
            quoted += character;
    }
    return quoted + "'";
}

/// "_p1,_p2" for two.
std::string Parameters(std::size_t count)
{
    std::string list;
    for (std::size_t number = 1; number <= count; ++number)
        list += fmt::format("{}_p{}", number > 1 ? "," : "", number);
    return list;
}

/// The module "core" is the one that all others require.
std::string ModuleOf(const std::string& bucket)
{
    return bucket == "core" ? "coreEngine" : bucket;
}

class ModuleWriter
{
public:
    ModuleWriter(const std::string& bucket, const std::vector<BucketEntry>& entries)
        : idPrefix(ModuleOf(bucket)), module(Identifier(idPrefix)), hasGlobalFunctions(bucket == DefaultBucket)
    {
        for (const BucketEntry& entry : entries)
        {
            if (!Trim(entry.Name).empty())
                (entry.Command->IsClass ? methods : functions).push_back({Identifier(entry.Name), entry.Command});
        }
    }

    const std::string& Module() const { return module; }

    std::string Write()
    {
        Line("{}", Header);
        Line("require 'core';\n");
        if (!methods.empty())
            WriteFactory();
        Line("{} = {{}};\n", module);
        for (const BucketEntry& function : functions)
        {
            if (function.Name != "_new" && function.Name != "_exists")
                WriteFunction(function.Name, *function.Command);
        }
        if (!methods.empty())
        {
            WriteLookup("get", "_exists");
            WriteLookup("new", "_new");
        }
        Line("return {};", module);
        return std::move(text);
    }

private:
    static std::string_view CallOf(const ICommand& command)
    {
        return command.ReturnsPromisedObject ? "waitCommand" : "command";
    }

    template <class... Arguments>
    void Line(fmt::format_string<Arguments...> pattern, Arguments&&... arguments)
    {
        text += fmt::format(pattern, std::forward<Arguments>(arguments)...) + '\n';
    }

    void WriteDescription(const ICommand& command, std::string_view indent)
    {
        const std::string lines = ReplaceAll(ReplaceAll(command.Description.value_or(""), "\r\n", "\n"), "\r", "\n");
        if (!lines.empty())
            Line("{}--\n-- {}\n--", indent, ReplaceAll(lines, "\n", "\n-- "));
    }

    void WriteFactory()
    {
        Line("function _{}_(_id)\n", module);
        Line("\tlocal self = {{id = _id}};\n");
        for (const BucketEntry& method : methods)
            WriteMethod(method.Name, *method.Command);
        Line("\treturn {{");
        for (const BucketEntry& method : methods)
            Line("\t\t{0} = {0}{1}", method.Name, &method == &methods.back() ? "" : ", ");
        Line("\t}}");
        Line("end\n");
    }

    void WriteMethod(const std::string& name, const GenericActionCommand& command)
    {
        // The first argument is the object's id.
        const std::size_t count = command.ArgumentCount().value_or(0);
        const std::string parameters = Parameters(count > 0 ? count - 1 : 0);
        WriteDescription(command, "\t");
        Line("\tlocal {} = function({})", name, parameters);
        Line("\t\treturn {}({}, self.id{}{});", CallOf(command), Quoted(command.Id()), parameters.empty() ? "" : ", ",
             parameters);
        Line("\tend\n");
    }

    void WriteFunction(const std::string& name, const GenericActionCommand& command)
    {
        const std::string parameters = Parameters(command.ArgumentCount().value_or(0));
        WriteDescription(command, "");
        Line("function {}{}({})", hasGlobalFunctions ? "" : module + ".", name, parameters);
        Line("\treturn {}({}{}{});", CallOf(command), Quoted(command.Id()), parameters.empty() ? "" : ",", parameters);
        Line("end\n");
    }

    void WriteLookup(std::string_view name, std::string_view command)
    {
        Line("function {}.{}(id)", module, name);
        Line("\tif hasCommand({0}) and command({0}, id) then ", Quoted(fmt::format("{}.{}", idPrefix, command)));
        Line("\t\treturn _{}_(id);", module);
        Line("\telse\n\t\treturn nil;\n\tend\nend\n");
    }

    std::string idPrefix;
    std::string module;
    bool hasGlobalFunctions;
    std::vector<BucketEntry> methods;
    std::vector<BucketEntry> functions;
    std::string text;
};

/// One definition for each number of parameters, of which the last one stays in effect.
std::string Definitions(fmt::format_string<std::string&> pattern)
{
    std::string text;
    std::string parameters = "id";
    for (std::size_t count = 0; count <= GenericActionCommand::MaxArguments; ++count)
    {
        text += fmt::format(pattern, parameters);
        parameters += fmt::format(", p{}", count + 1);
    }
    return text;
}

std::string CoreModule()
{
    std::string text = fmt::format("\n{}\n", Header);
    text += "function wait(t)\n\tlocal start = os.clock()\n\twhile os.clock() - start <= t do end\nend\n\n";
    text += "function log(s)\n\tengine.log(s)\nend\n\n";
    text += Definitions("function command({0})\n\treturn engine.ExecuteCommand({0})\nend\n\n");
    text += Definitions(
        "function waitCommand({0})\n\tlocal guid = engine.ExecuteCommand({0})\n\twaitForTrigger(guid)\nend\n\n");
    text += "function hasCommand(id)\n\treturn engine.HasCommand(id)\nend\n\n";
    text += "function waitForTrigger(guid)\n\twhile not engine.TryConsumeTrigger(guid) do end\nend\n";
    return ReplaceAll(text, "\n", "\r\n");
}

} // namespace

void GenerateLuaWrappers(const CommandManager& commands, const LuaWrapperGenerator& generator)
{
    generator.Generate(BuildCommandBuckets(commands));
}

} // namespace Quor

const std::string LuaWrapperGenerator::CORE_LUA_CONTENT = Quor::CoreModule();

void LuaWrapperGenerator::Generate(const Quor::CommandBuckets& buckets) const
{
    const auto write = [this](std::string_view module, std::string_view text)
    { Vessa::Log::Guard([&] { Vessa::Files::Replace(fmt::format("{}/{}.lua", OutputFolder, module), text); }); };

    for (const auto& [bucket, entries] : buckets)
    {
        Quor::ModuleWriter writer(bucket, entries);
        write(writer.Module(), writer.Write());
    }
    write("core", CORE_LUA_CONTENT);
}
