// Reads whole files wherever the platform keeps them. A path that contains "://" is fetched by a web request; any other
// is a local file. Time-outs are in seconds, and only web requests have one.
//
//                   a local failure        a failed request
//     plain         throws IOException     throws IOException
//     ...Result     throws IOException     an ERROR result
//     ...Async      rejects                resolves with an ERROR result
#pragma once

#include "engine/scene/routine.hpp"
#include "foundation/promises/promise.hpp"
#include "foundation/results/result.hpp"
#include "kernel/files/execution_target.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Quor::Utils::FileUtils
{

using Bytes = std::vector<std::uint8_t>;

inline constexpr int DefaultTimeout = 5;

bool IsUrlLike(std::string_view path);

/// A path in the packaged data folder. An absolute path stays as it is.
std::string StreamingAssetsPath(const std::string& relativePath);

/// Texts come back in UTF-8. A byte-order mark names the file's encoding, and is dropped.
std::string ReadAllTextPlatformIndependent(const std::string& path);
Bytes ReadAllBytesPlatformIndependent(const std::string& path);

std::string ReadStreamingAssetsPlatformIndependent(const std::string& relativePath);
Bytes ReadBytesFromStreamingAssetsPlatformIndependent(const std::string& relativePath);

std::string ReadAllTextFromNetworkBlocking(const std::string& path, int timeout = DefaultTimeout);
Bytes ReadAllBytesFromNetworkBlocking(const std::string& path, int timeout = DefaultTimeout);

Result<std::string> ReadAllTextPlatformIndependentResult(const std::string& path, int timeout = DefaultTimeout);
Result<Bytes> ReadAllBytesPlatformIndependentResult(const std::string& path, int timeout = DefaultTimeout);

Result<std::string> ReadStreamingAssetsPlatformIndependentResult(const std::string& relativePath);
Result<Bytes> ReadBytesFromStreamingAssetsPlatformIndependentResult(const std::string& relativePath);

Result<std::string> ReadAllTextFromNetworkBlockingResult(const std::string& path, int timeout = DefaultTimeout);
Result<Bytes> ReadAllBytesFromNetworkBlockingResult(const std::string& path, int timeout = DefaultTimeout);

IPromise<Result<std::string>>
ReadAllTextPlatformIndependentAsync(const std::string& path,
                                    ExecutionTarget executionTarget = ExecutionTarget::CurrentThread,
                                    int timeout = DefaultTimeout);
IPromise<Result<Bytes>>
ReadAllBytesPlatformIndependentAsync(const std::string& path,
                                     ExecutionTarget executionTarget = ExecutionTarget::CurrentThread,
                                     int timeout = DefaultTimeout);

IPromise<Result<std::string>>
ReadStreamingAssetsPlatformIndependentAsync(const std::string& relativePath,
                                            ExecutionTarget executionTarget = ExecutionTarget::CurrentThread,
                                            int timeout = DefaultTimeout);
IPromise<Result<Bytes>>
ReadBytesFromStreamingAssetsPlatformIndependentAsync(const std::string& relativePath,
                                                     ExecutionTarget executionTarget = ExecutionTarget::CurrentThread,
                                                     int timeout = DefaultTimeout);

/// For the caller to start on a component. If the routine is stopped first, the promise never settles.
Routine ReadAllTextFromNetworkCoroutine(std::string path, IPendingPromise<Result<std::string>> promise,
                                        int timeout = DefaultTimeout);

/// Resolved already for a local path. A URL is asked from a routine on the engine component, so on the main thread; it
/// exists when the server answers with a status below 400.
IPromise<bool> ExistsPlatformIndependent(const std::string& path);

/// False for a folder, and for a path that cannot be tested.
bool ExistsLocally(const std::string& path);

/// True when someone else holds a lock on the file, or it is missing. Throws when it may not be opened at all.
bool IsFileLocked(const std::string& filePath);

} // namespace Quor::Utils::FileUtils
