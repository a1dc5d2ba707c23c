#include "remote/http/firmware_router.hpp"

#include "engine/core/text.hpp"
#include "engine/engine.hpp"
#include "engine/types/serialization.hpp"
#include "foundation/text/string_utils.hpp"
#include "kernel/commands/command_table.hpp"
#include "kernel/facade/main_thread_queue.hpp"
#include "kernel/facade/shared_services.hpp"
#include "kernel/facade/vessa_service.hpp"
#include "kernel/files/streaming_assets.hpp"
#include "kernel/startup/base_engine.hpp"
#include "remote/automation/sequence_launcher.hpp"
#include "remote/http/mime_types.hpp"
#include "remote/http/web_context_extensions.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

namespace Quor
{
namespace
{

using WebContextExtensions::OutputBinary;
using WebContextExtensions::OutputUtf8;

constexpr std::string_view CommandMark = "/api/";
constexpr std::string_view SequenceMark = "/sequence/";
constexpr std::string_view LiveMark = "/live";
constexpr const char* FirmwareFolder = "Webserver/firmware";
constexpr const char* IndexFile = "Webserver/firmware/index.html";
constexpr std::string_view JsonType = "text/json";
constexpr std::string_view HtmlType = "text/html";

std::string IdIn(std::string_view localPath, std::string_view mark)
{
    const std::string rest = ReplaceAll(localPath, mark, "");
    return rest.substr(0, rest.find_first_of("?/"));
}

/// An exception may well quote the request, so it must not reach a browser as markup.
void OutputExceptionText(HttpContext& context, const std::exception_ptr& error)
{
    const std::string text =
        ReplaceAll(ReplaceAll(ReplaceAll(ToString(error), "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
    OutputUtf8(context, text, HtmlType);
}

void OutputExceptionJson(HttpContext& context, const std::exception_ptr& error)
{
    OutputUtf8(context, WriteJson({{"ClassName", TypeNameOf(error)}, {"Message", MessageOf(error)}}), JsonType);
}

/// On some devices the packaged data folder is an address, where "%", "?" and "#" would be read once more.
bool StaysInsideFolder(std::string_view localPath)
{
    const auto isUnsafe = [](unsigned char byte)
    { return byte < ' ' || byte == '\\' || byte == '%' || byte == '?' || byte == '#'; };
    const auto segments = Split(localPath, '/');
    return localPath.starts_with('/') && localPath.find("//") == std::string_view::npos &&
           std::ranges::none_of(localPath, isUnsafe) && std::ranges::find(segments, "..") == segments.end();
}

/// A local file that cannot be read throws, and one behind an address gives an error result: here both give nothing.
template <class Content>
std::optional<Content> TryRead(Result<Content> (*read)(const std::string&), const std::string& path)
{
    try
    {
        Result<Content> result = read(path);
        return result.IsOk() ? std::optional<Content>(std::move(result.Data)) : std::nullopt;
    }
    catch (const IOException&)
    {
        return std::nullopt;
    }
}

void ServeIndex(HttpContext& context, const Promise<>& outcome)
{
    if (auto text = TryRead(StreamingAssets::ReadAllTextResult, IndexFile))
    {
        OutputUtf8(context, std::move(*text), HtmlType);
        return outcome.Resolve();
    }
    Log::Error("[firmware-router]: Failed to load index.html");
    outcome.Reject(Exception("Failed to load index.html"));
}

void RejectAsset(const std::string& kind, const std::string& path, const Promise<>& outcome)
{
    Log::Error("[firmware-router]: Failed to load " + kind + " asset at path [" + path + "]");
    outcome.Reject(Exception("Failed to load " + kind + " asset at path[" + path + "]"));
}

} // namespace

/// What a route is given. The route settles the outcome, now or later.
struct FirmwareRouter::Call
{
    std::shared_ptr<HttpContext> Context;
    std::string LocalPath;
    QueryDictionary Query;
    Promise<> Outcome;
};

FirmwareRouter::Route FirmwareRouter::RouteOf(std::string_view localPath)
{
    if (localPath.find(CommandMark) != std::string_view::npos)
        return Route::Command;
    if (localPath.starts_with(SequenceMark))
        return Route::Sequence;
    return localPath.starts_with(LiveMark) ? Route::Live : Route::Asset;
}

IPromise<> FirmwareRouter::ProcessRequest(const std::shared_ptr<HttpContext>& context) const
{
    const Call call{.Context = context, .LocalPath = context->Request.LocalPath(), .Query = context->Request.Query()};
    switch (RouteOf(call.LocalPath))
    {
    case Route::Command:
        ResolveAPIRequest(call);
        break;
    case Route::Sequence:
        ResolveSequenceRequest(call);
        break;
    case Route::Live:
        ResolveLiveRequest(call);
        break;
    case Route::Asset:
        ResolveAsset(call);
        break;
    }
    return call.Outcome;
}

void FirmwareRouter::ResolveAPIRequest(const Call& call)
{
    const std::string id = IdIn(call.LocalPath, CommandMark);
    const auto& services = World::Current().Get<SharedServices>();
    const auto commands = services.Commands.Get();
    if (!commands || !commands->IsCommandRegistered(id))
    {
        OutputUtf8(*call.Context, "Command not found", "text/plain");
        return call.Outcome.Resolve();
    }

    const auto answer = [outcome = call.Outcome](const Utils::Tuple<Value, Value>& result)
    {
        const auto context = result.Item2.As<std::shared_ptr<HttpContext>>();
        try
        {
            OutputUtf8(*context, WriteJson(result.Item1.ToJson()), JsonType);
        }
        catch (const std::exception&)
        {
            Log::Exception(std::current_exception());
            OutputExceptionJson(*context, std::current_exception());
        }
        outcome.Resolve();
    };
    const auto fail = [context = call.Context, outcome = call.Outcome](const std::exception_ptr& error)
    {
        OutputExceptionJson(*context, error);
        outcome.Reject(error);
    };

    const auto execute = [call, commands, id, answer, fail]
    {
        IPromise<Utils::Tuple<Value, Value>> execution;
        try
        {
            execution = commands->ExecuteCommandWithContext(call.Context, id, {call.Query});
        }
        catch (...)
        {
            OutputExceptionText(*call.Context, std::current_exception());
            return call.Outcome.Reject(std::current_exception());
        }
        execution.Then(answer, fail);
    };

    // The result of a command for the main thread may lead into the scene. Asked for from here, it could be ready
    // before the answer is attached, which would then read it on this thread.
    if (const auto queue = commands->RequiresMainThread(id) ? services.Queue.Get() : nullptr)
        queue->RunOnMainThread(execute, fail);
    else
        execute();
}

void FirmwareRouter::ResolveSequenceRequest(const Call& call)
{
    const std::string id = IdIn(call.LocalPath, SequenceMark);
    const auto launcher = World::Current().Get<SequenceLauncher::Slot>().Get();
    try
    {
        if (launcher && launcher->IsSequenceRegistered(id))
            OutputUtf8(*call.Context, Serialize(launcher->ExecuteSequence(id)), JsonType);
        else
            OutputUtf8(*call.Context, "Sequence not found", HtmlType);
    }
    catch (...)
    {
        OutputExceptionText(*call.Context, std::current_exception());
        return call.Outcome.Reject(std::current_exception());
    }
    call.Outcome.Resolve();
}

void FirmwareRouter::ResolveLiveRequest(const Call& call)
{
    const auto& services = World::Current().Get<SharedServices>();
    const auto frame = services.FrameBufferArray.Get();
    if (const auto queue = services.Queue.Get())
    {
        queue->RunOnMainThread(
            []
            {
                if (const Ref<VessaService> facade = BaseEngine::Instance()->Vessa())
                    facade->StartFrameCapturing();
            });
    }

    constexpr std::string_view JpegType = "image/jpeg";
    if (frame)
        OutputBinary(*call.Context, *frame, JpegType);
    else
        OutputBinary(*call.Context, Utils::StringUtils::Base64DecodeBytes(ImageNotReady), JpegType);
    call.Outcome.Resolve();
}

void FirmwareRouter::ResolveAsset(const Call& call)
{
    const std::string path = FirmwareFolder + call.LocalPath;
    const std::string extension = std::filesystem::path(path).extension();
    if (!StaysInsideFolder(call.LocalPath) || extension.empty() || !StreamingAssets::Exists(path))
        return ServeIndex(*call.Context, call.Outcome);

    const std::string type = MimeTypes::Of(extension);
    if (type.starts_with("text/"))
    {
        auto text = TryRead(StreamingAssets::ReadAllTextResult, path);
        if (!text)
            return RejectAsset("text", path, call.Outcome);
        OutputUtf8(*call.Context, std::move(*text), type);
    }
    else
    {
        const auto bytes = TryRead(StreamingAssets::ReadAllBytesResult, path);
        if (!bytes)
            return RejectAsset("binary", path, call.Outcome);
        OutputBinary(*call.Context, *bytes, type);
    }
    call.Outcome.Resolve();
}

} // namespace Quor
