// A real folder that lasts as long as a test.
#pragma once

#include <string>
#include <string_view>

namespace Testing
{

class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path; }
    std::string operator/(std::string_view name) const { return path + "/" + std::string(name); }

    /// Makes the folders on the way, and gives the file's full path.
    std::string Write(std::string_view name, std::string_view content) const;

private:
    std::string path;
};

} // namespace Testing
