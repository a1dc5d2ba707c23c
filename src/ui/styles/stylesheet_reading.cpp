#include "ui/styles/stylesheet_reading.hpp"

#include "engine/core/text.hpp"
#include "engine/core/thread_pool.hpp"
#include "engine/scene/world.hpp"
#include "kernel/files/file_utils.hpp"
#include "ui/styles/style_parser.hpp"

#include <fmt/core.h>

namespace Quor::StylesheetReading
{
namespace
{

using Outcome = std::optional<ParsedStylesheets>;

constexpr std::string_view IndexName = "stylesheets.idx";
constexpr std::string_view Slashes = "/\\";

std::string PathIn(const std::string& folder, std::string_view file)
{
    return fmt::format("{}{}{}", folder, folder.ends_with('/') ? "" : "/", file);
}

IPromise<Result<std::string>> ReadOnNewThread(const std::string& path)
{
    return Utils::FileUtils::ReadAllTextPlatformIndependentAsync(path, ExecutionTarget::NewThread);
}

/// Never rejected: a file that cannot be read has an empty text.
IPromise<std::string> ReadSheet(const std::string& path)
{
    return ReadOnNewThread(path)
        .Then(
            [path](const Result<std::string>& read)
            {
                if (!read.IsOk())
                    Log::Error(fmt::format("[style-manager]: Error loading CSS file [{}]: {}", path, read.Message));
                return read.DataOrDefault();
            })
        .Catch(
            [](const std::exception_ptr& failure)
            {
                Log::Exception(failure);
                return std::string();
            });
}

IPromise<std::vector<std::string>> ReadListedSheets(const std::string& folder, const Result<std::string>& index)
{
    if (!index.IsOk())
        throw IOException(index.Message);

    const std::string lines = ReplaceAll(index.Data, "\r", "\n");
    std::vector<IPromise<std::string>> reads;
    for (const std::string_view line : Split(lines, '\n'))
    {
        if (!line.empty())
            reads.push_back(ReadSheet(PathIn(folder, Trim(line, Slashes))));
    }
    return Promise<std::string>::All(reads);
}

/// Reads that end quickly hand their texts to the thread that started them, so the parsing asks for its own.
IPromise<Outcome> ParseOnNewThread(const Css::Parser& parser, const std::vector<std::string>& texts)
{
    std::string joined;
    for (const std::string& text : texts)
        joined += text;

    const Promise<> onNewThread;
    const IPromise<Outcome> parsed = onNewThread.Then([parser, joined = std::move(joined), count = texts.size()]
                                                      { return Outcome(Parse(parser, joined, count)); });
    World::Current().Threads().Run([onNewThread] { onNewThread.Resolve(); });
    return parsed;
}

} // namespace

std::string IndexPath(const std::string& folder)
{
    return PathIn(folder, IndexName);
}

ParsedStylesheets Parse(const Css::Parser& parser, std::string_view text, std::size_t fileCount)
{
    const std::vector<Css::StyleRule> written = parser.Parse(text);
    return {StyleParser::ParseRules(written), written.size(), fileCount};
}

IPromise<Outcome> Read(const Css::Parser& parser, const std::string& folder)
{
    const auto readIfThere = [parser, folder](bool indexExists) -> IPromise<Outcome>
    {
        if (!indexExists)
            return Promise<Outcome>::Resolved(std::nullopt);
        return ReadOnNewThread(IndexPath(folder))
            .Then([folder](const Result<std::string>& index) { return ReadListedSheets(folder, index); })
            .Then([parser](const std::vector<std::string>& texts) { return ParseOnNewThread(parser, texts); });
    };
    return Utils::FileUtils::ExistsPlatformIndependent(IndexPath(folder)).Then(readIfThere);
}

} // namespace Quor::StylesheetReading
