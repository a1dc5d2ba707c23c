/*
 * Passes reads of the packaged data folder on to FileUtils; Exists alone decides something itself,
 * choosing its test by the kind of path.
 */
#include "kernel/files/streaming_assets.hpp"

namespace Quor::StreamingAssets
{

namespace FileUtils = Utils::FileUtils;

bool Exists(const std::string& relativePath)
{
    try
    {
        const std::string path = FileUtils::StreamingAssetsPath(relativePath);
        // The Result form reports a failed request as an error value, so IsOk can answer for a URL
        // without an exception.
        return FileUtils::IsUrlLike(path) ? FileUtils::ReadAllBytesPlatformIndependentResult(path).IsOk()
                                          : FileUtils::ExistsLocally(path);
    }
    catch (const std::exception&)
    {
        // False therefore also covers a path that could not be built or tested, not just a missing
        // file.
        return false;
    }
}

std::string ReadAllText(const std::string& relativePath)
{
    return FileUtils::ReadStreamingAssetsPlatformIndependent(relativePath);
}

FileUtils::Bytes ReadAllBytes(const std::string& relativePath)
{
    return FileUtils::ReadBytesFromStreamingAssetsPlatformIndependent(relativePath);
}

Result<std::string> ReadAllTextResult(const std::string& relativePath)
{
    return FileUtils::ReadStreamingAssetsPlatformIndependentResult(relativePath);
}

Result<FileUtils::Bytes> ReadAllBytesResult(const std::string& relativePath)
{
    return FileUtils::ReadBytesFromStreamingAssetsPlatformIndependentResult(relativePath);
}

} // namespace Quor::StreamingAssets
