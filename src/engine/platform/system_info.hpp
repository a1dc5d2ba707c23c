// What the application is, and what it is running on. Any thread may ask.
#pragma once

#include <cstdint>
#include <string>

namespace Vessa::SystemInfo
{

std::string ProductName();

/// The name of its package.
std::string ApplicationIdentifier();

/// "major.minor.build", from the project's one version number.
std::string ApplicationVersion();

std::string DeviceName();
std::string DeviceModel();
std::string OperatingSystem();
std::string ProcessorType();
int ProcessorCount();
int SystemMemoryMegabytes();

/// What the program has allocated and not yet freed.
std::uint64_t AllocatedBytes();

/// The user's language as two lower-case letters; "en" when the system does not say.
std::string LanguageCode();

/// The region of that language, such as "TW"; empty when the system does not say.
std::string RegionCode();

/// Where this application keeps the user's data; empty when the user has no such place.
std::string UserDataFolder();

} // namespace Vessa::SystemInfo
