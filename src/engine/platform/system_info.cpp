/*
 * Answers questions about the program and its machine from compiled-in values, environment
 * variables, the C library and text files that Linux provides. Nothing is kept between calls, so a
 * lookup reads its file again each time. Where a file gives no answer, the kernel's own names
 * stand in.
 */
#include "engine/platform/system_info.hpp"

#include "engine/core/text.hpp"

#include <fmt/format.h>
#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <thread>

namespace Vessa::SystemInfo
{
namespace
{

utsname Kernel()
{
    utsname names{};
    uname(&names);
    return names;
}

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// The rest of the first line of a file that begins with the prefix, without separators and quotes around it.
std::string Lookup(const char* file, std::string_view prefix, std::string otherwise)
{
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);)
    {
        // For PRETTY_NAME="Some Linux 12" the prefix ends at 11, the equals sign and the quote are
        // skipped, and the text from 13 up to the closing quote is returned. Without a closing
        // quote the rest of the line is taken.
        const std::size_t start = line.find_first_not_of("\t :=\"", prefix.size());
        if (line.starts_with(prefix) && start != std::string::npos)
            return line.substr(start, line.find('"', start) - start);
    }
    return otherwise;
}

/// The user's locale without its encoding and variant, such as "pt_BR"; empty when none is set.
std::string Locale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        // The first variable that is set and not empty wins, so LC_ALL overrides the other two.
        if (const std::string locale = Environment(variable); !locale.empty())
            return locale.substr(0, locale.find_first_of(".@"));
    }
    return {};
}

} // namespace

std::string ProductName()
{
    return VERDALIS_PRODUCT;
}

std::string ApplicationIdentifier()
{
    return "com.verdalis.game";
}

std::string ApplicationVersion()
{
    return VERDALIS_VERSION;
}

std::string DeviceName()
{
    return Kernel().nodename;
}

std::string DeviceModel()
{
    return Lookup("/sys/class/dmi/id/product_name", "", Kernel().machine);
}

std::string OperatingSystem()
{
    const utsname kernel = Kernel();
    return fmt::format("{} {}", Lookup("/etc/os-release", "PRETTY_NAME", kernel.sysname), kernel.release);
}

std::string ProcessorType()
{
    return Lookup("/proc/cpuinfo", "model name", Kernel().machine);
}

int ProcessorCount()
{
    // The standard library gives 0 when it cannot tell.
    return static_cast<int>(std::thread::hardware_concurrency());
}

int SystemMemoryMegabytes()
{
    // The shift applies to the whole product: 4194304 pages of 4096 bytes give 16384.
    return static_cast<int>(std::int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) >> 20);
}

std::uint64_t AllocatedBytes()
{
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped outside the heap's arenas and counted apart, so both figures are
    // needed.
    return std::uint64_t{heap.uordblks} + heap.hblkhd;
}

std::string LanguageCode()
{
    const std::string locale = Locale();
    const std::string language = locale.substr(0, locale.find('_'));
    // The locale "C" has a single letter and so gives "en", while "pt_BR" gives "pt".
    return language.size() == 2 ? ToLower(language) : "en";
}

std::string RegionCode()
{
    const std::string locale = Locale();
    const std::size_t separator = locale.find('_');
    return separator == std::string::npos ? std::string() : ToUpper(locale.substr(separator + 1));
}

std::string UserDataFolder()
{
    // A relative folder would move with the working directory, and so is no place for saves.
    std::string folder = Environment("XDG_DATA_HOME");
    if (!folder.starts_with('/'))
        folder = Environment("HOME").starts_with('/') ? Environment("HOME") + "/.local/share" : "";
    // An empty folder stays empty, since appending to it would name a place at the root of the
    // file system.
    return folder.empty() ? folder : folder + "/" + ToLower(ProductName());
}

} // namespace Vessa::SystemInfo
