/*
 * Reads whole files and replaces them so that a reader finds either the old content or the new.
 * Replace writes a temporary file beside the target, forces it to disk and renames it over the
 * target; RemoveLeftovers clears temporaries that an interrupted run left behind. System errors
 * surface as IOException.
 */
#include "engine/storage/files.hpp"

#include "engine/core/exceptions.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>

namespace Vessa::Files
{
namespace
{

// As a default argument, errno is read at the call, before formatting can change it.
[[noreturn]] void Fail(std::string_view action, const std::string& path, int error = errno)
{
    throw IOException(fmt::format("Could not {} \"{}\": {}", action, path, std::generic_category().message(error)));
}

class OpenFile
{
public:
    OpenFile(const std::string& path, int flags) : path(path)
    {
        // The system would stop reading the name at a NUL, and open another file than the one asked for.
        if (path.find('\0') != std::string::npos)
            Fail("open", path, EINVAL);
        descriptor = open(path.c_str(), flags | O_CLOEXEC, 0644);
        // Throwing here skips the destructor, so close never gets a negative descriptor.
        if (descriptor < 0)
            Fail("open", path);
    }
    ~OpenFile() { close(descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadAll() const
    {
        std::string bytes;
        std::array<char, 16384> buffer;
        // Only 0, the end of the file, ends the loop; -1 enters it, and an interrupted read is
        // tried again.
        while (const ssize_t count = read(descriptor, buffer.data(), buffer.size()))
        {
            if (count > 0)
                bytes.append(buffer.data(), static_cast<std::size_t>(count));
            else if (errno != EINTR)
                Fail("read", path);
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) const
    {
        while (!bytes.empty())
        {
            // May take only part: of 10000 bytes with 4096 written, the next round offers the
            // other 5904.
            const ssize_t count = write(descriptor, bytes.data(), bytes.size());
            if (count >= 0)
                bytes.remove_prefix(static_cast<std::size_t>(count));
            else if (errno != EINTR)
                Fail("write", path);
        }
    }

    void Sync() const
    {
        // EINVAL: this file system has nothing to synchronise.
        if (fsync(descriptor) != 0 && errno != EINVAL)
            Fail("write", path);
    }

private:
    std::string path;
    int descriptor = -1;
};

} // namespace

std::string Read(const std::string& path)
{
    return OpenFile(path, O_RDONLY).ReadAll();
}

void Replace(const std::string& path, std::string_view bytes)
{
    // Made absolute because a bare "prefs.json" has no parent path.
    const std::string folder = std::filesystem::absolute(path).parent_path();
    std::error_code error;
    if (std::filesystem::create_directories(folder, error); error)
        Fail("make the folder", folder, error.value());

    // Named after the thread, so that two writers never share one.
    const std::string temporary = fmt::format("{}.{}.tmp", path, gettid());
    try
    {
        const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(bytes);
        // Must come before the rename, or a power cut could leave the final name on incomplete
        // content.
        file.Sync();
        if (rename(temporary.c_str(), path.c_str()) != 0)
            Fail("replace", path);
    }
    catch (const IOException&)
    {
        // Does nothing if the temporary was never created.
        unlink(temporary.c_str());
        throw;
    }
    // Makes the rename itself durable. If this throws, the new content is already in place.
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
}

void RemoveLeftovers(const std::string& path)
{
    const std::filesystem::path file = std::filesystem::absolute(path);
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ignored))
    {
        // For "prefs.json.42.tmp" the two stems give "prefs.json.42" and then "prefs.json". The
        // thread number is not checked, so no other thread may be replacing this path meanwhile.
        if (entry.path().extension() == ".tmp" && entry.path().stem().stem() == file.filename())
            std::filesystem::remove(entry.path(), ignored);
    }
}

std::string ExecutableFolder()
{
    // On Linux this links to the running program, whatever the working directory.
    const std::string link = "/proc/self/exe";
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink(link, error);
    if (error)
        Fail("read", link, error.value());
    return executable.parent_path();
}

} // namespace Vessa::Files
