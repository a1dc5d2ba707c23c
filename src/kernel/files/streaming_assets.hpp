// The short way to read the packaged data folder, from any thread. Failures are those of FileUtils.
#pragma once

#include "kernel/files/file_utils.hpp"

namespace Quor::StreamingAssets
{

/// Never throws. Where the folder is URL-like, it reads the whole file to find out.
bool Exists(const std::string& relativePath);

std::string ReadAllText(const std::string& relativePath);
Utils::FileUtils::Bytes ReadAllBytes(const std::string& relativePath);
Result<std::string> ReadAllTextResult(const std::string& relativePath);
Result<Utils::FileUtils::Bytes> ReadAllBytesResult(const std::string& relativePath);

} // namespace Quor::StreamingAssets
