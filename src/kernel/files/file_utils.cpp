#include "kernel/files/file_utils.hpp"

#include "engine/core/thread_pool.hpp"
#include "engine/engine.hpp"
#include "engine/net/web_request.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/resources.hpp"
#include "foundation/promises/settle_with.hpp"
#include "kernel/files/text_decoding.hpp"
#include "kernel/startup/core_engine.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

namespace Quor::Utils::FileUtils
{
namespace
{

// Each way of reading is written once, for either kind of content: std::string or Bytes.

template <class Content>
constexpr std::string_view NounFor = std::same_as<Content, Bytes> ? "bytes" : "text";

template <class Content>
Content ContentOf(std::string bytes)
{
    if constexpr (std::same_as<Content, Bytes>)
        return Bytes(bytes.begin(), bytes.end());
    else
        return DecodeText(std::move(bytes));
}

template <class Content>
Result<Content> ResultOf(WebResponse response)
{
    if (!response.Succeeded())
        return {ResultStatus::ERROR, std::move(response.Error)};
    return Result<Content>(ContentOf<Content>(std::move(response.Body)));
}

WebRequest RequestFor(const std::string& url, int timeout, const char* method = "GET")
{
    return {.Url = url, .Method = method, .Timeout = std::chrono::seconds(std::max(timeout, 0))};
}

/// The system would cut the path at a zero byte, and open some other file.
bool IsWellFormed(const std::string& path)
{
    return path.find('\0') == std::string::npos;
}

void RequireWellFormed(const std::string& path)
{
    if (!IsWellFormed(path))
        throw ArgumentException("A path cannot hold a zero byte");
}

template <class Content>
Content ReadLocal(const std::string& path)
{
    RequireWellFormed(path);
    return ContentOf<Content>(Files::Read(path));
}

template <class Content>
Result<Content> FetchResult(const std::string& url, int timeout)
{
    const World* world = World::TryCurrent();
    return ResultOf<Content>(RequestFor(url, timeout).Send(world ? world->Threads().StopToken() : std::stop_token()));
}

template <class Content>
Content Fetch(const std::string& url, int timeout)
{
    Result<Content> result = FetchResult<Content>(url, timeout);
    if (result.IsOk())
        return std::move(result.Data);
    Log::Message("Error: " + result.Message);
    throw IOException(result.Message);
}

template <class Content>
Content Read(const std::string& path)
{
    return IsUrlLike(path) ? Fetch<Content>(path, DefaultTimeout) : ReadLocal<Content>(path);
}

template <class Content>
Result<Content> ReadResult(const std::string& path, int timeout)
{
    return IsUrlLike(path) ? FetchResult<Content>(path, timeout) : Result<Content>(ReadLocal<Content>(path));
}

Wait UntilDone(const WebOperation& operation)
{
    return Until([&operation] { return operation.IsDone(); });
}

template <class Content>
Routine FetchInRoutine(std::string url, IPendingPromise<Result<Content>> promise, int timeout)
{
    Log::Message(fmt::format("Loading {} from path [{}]", NounFor<Content>, url));
    const auto operation = RequestFor(url, timeout).SendAsync(World::Current());
    co_await UntilDone(*operation);

    if (operation->Response().Succeeded())
        Log::Message(fmt::format("Loaded {} from path [{}] successfully", NounFor<Content>, url));
    promise.Resolve(ResultOf<Content>(operation->Response()));
}

template <class Content>
IPromise<Result<Content>> ReadAsync(const std::string& path, ExecutionTarget target, int timeout)
{
    const Promise<Result<Content>> promise;
    const auto read = [promise, path, timeout]
    { PromiseHelpers::SettleWith(promise, [&] { return ReadResult<Content>(path, timeout); }); };
    try
    {
        if (target == ExecutionTarget::CurrentThread)
            read();
        else if (IsUrlLike(path) && World::Current().Options().Platform == PlatformKind::WebBrowser)
            CoreEngine::Instance()->StartRoutine(FetchInRoutine<Content>(path, promise, timeout));
        else
            World::Current().Threads().Run(read);
    }
    catch (...)
    {
        promise.Reject(std::current_exception());
    }
    return promise;
}

Routine ExistsOnNetworkCoroutine(std::string url, IPendingPromise<bool> promise)
{
    const auto operation = RequestFor(url, DefaultTimeout, "HEAD").SendAsync(World::Current());
    co_await UntilDone(*operation);
    promise.Resolve(operation->Response().Succeeded());
}

} // namespace

bool IsUrlLike(std::string_view path)
{
    return path.find("://") != std::string_view::npos;
}

std::string StreamingAssetsPath(const std::string& relativePath)
{
    return std::filesystem::path(World::Current().GetResources().DataFolder()) / relativePath;
}

std::string ReadAllTextPlatformIndependent(const std::string& path)
{
    return Read<std::string>(path);
}

Bytes ReadAllBytesPlatformIndependent(const std::string& path)
{
    return Read<Bytes>(path);
}

std::string ReadStreamingAssetsPlatformIndependent(const std::string& relativePath)
{
    return Read<std::string>(StreamingAssetsPath(relativePath));
}

Bytes ReadBytesFromStreamingAssetsPlatformIndependent(const std::string& relativePath)
{
    return Read<Bytes>(StreamingAssetsPath(relativePath));
}

std::string ReadAllTextFromNetworkBlocking(const std::string& path, int timeout)
{
    return Fetch<std::string>(path, timeout);
}

Bytes ReadAllBytesFromNetworkBlocking(const std::string& path, int timeout)
{
    return Fetch<Bytes>(path, timeout);
}

Result<std::string> ReadAllTextPlatformIndependentResult(const std::string& path, int timeout)
{
    return ReadResult<std::string>(path, timeout);
}

Result<Bytes> ReadAllBytesPlatformIndependentResult(const std::string& path, int timeout)
{
    return ReadResult<Bytes>(path, timeout);
}

Result<std::string> ReadStreamingAssetsPlatformIndependentResult(const std::string& relativePath)
{
    return ReadResult<std::string>(StreamingAssetsPath(relativePath), DefaultTimeout);
}

Result<Bytes> ReadBytesFromStreamingAssetsPlatformIndependentResult(const std::string& relativePath)
{
    return ReadResult<Bytes>(StreamingAssetsPath(relativePath), DefaultTimeout);
}

Result<std::string> ReadAllTextFromNetworkBlockingResult(const std::string& path, int timeout)
{
    return FetchResult<std::string>(path, timeout);
}

Result<Bytes> ReadAllBytesFromNetworkBlockingResult(const std::string& path, int timeout)
{
    return FetchResult<Bytes>(path, timeout);
}

IPromise<Result<std::string>> ReadAllTextPlatformIndependentAsync(const std::string& path,
                                                                  ExecutionTarget executionTarget, int timeout)
{
    return ReadAsync<std::string>(path, executionTarget, timeout);
}

IPromise<Result<Bytes>> ReadAllBytesPlatformIndependentAsync(const std::string& path, ExecutionTarget executionTarget,
                                                             int timeout)
{
    return ReadAsync<Bytes>(path, executionTarget, timeout);
}

IPromise<Result<std::string>> ReadStreamingAssetsPlatformIndependentAsync(const std::string& relativePath,
                                                                          ExecutionTarget executionTarget, int timeout)
{
    return ReadAsync<std::string>(StreamingAssetsPath(relativePath), executionTarget, timeout);
}

IPromise<Result<Bytes>> ReadBytesFromStreamingAssetsPlatformIndependentAsync(const std::string& relativePath,
                                                                             ExecutionTarget executionTarget,
                                                                             int timeout)
{
    return ReadAsync<Bytes>(StreamingAssetsPath(relativePath), executionTarget, timeout);
}

Routine ReadAllTextFromNetworkCoroutine(std::string path, IPendingPromise<Result<std::string>> promise, int timeout)
{
    return FetchInRoutine<std::string>(std::move(path), std::move(promise), timeout);
}

IPromise<bool> ExistsPlatformIndependent(const std::string& path)
{
    if (!IsUrlLike(path))
        return Promise<bool>::Resolved(ExistsLocally(path));
    const Promise<bool> promise;
    CoreEngine::Instance()->StartRoutine(ExistsOnNetworkCoroutine(path, promise));
    return promise;
}

bool ExistsLocally(const std::string& path)
{
    std::error_code untestable;
    return IsWellFormed(path) && std::filesystem::is_regular_file(path, untestable);
}

bool IsFileLocked(const std::string& filePath)
{
    RequireWellFormed(filePath);
    const int file = open(filePath.c_str(), O_RDWR | O_CLOEXEC);
    if (file < 0)
    {
        const int cause = errno;
        if (cause == EACCES || cause == EPERM || cause == EISDIR || cause == EROFS)
            throw std::system_error(cause, std::generic_category(), "Cannot open " + filePath);
        return true;
    }
    const bool isLocked = flock(file, LOCK_EX | LOCK_NB) != 0;
    close(file);
    return isLocked;
}

} // namespace Quor::Utils::FileUtils
