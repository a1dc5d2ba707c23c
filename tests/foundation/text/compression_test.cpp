// GNU gzip has a DEFLATE implementation of its own, which makes it the judge of ours in both directions.
#include "foundation/text/string_utils.hpp"
#include "tests/support/process.hpp"
#include "tests/support/temp_folder.hpp"

#include <gmock/gmock.h>

namespace Quor::Utils::StringUtils
{
namespace
{

// The header is this short as long as it carries no file name, which --no-name sees to. The
// trailer holds a checksum and the length of the text.
constexpr std::size_t GzipHeaderBytes = 10;
constexpr std::size_t GzipTrailerBytes = 8;

std::string Gzip(const std::string& mode, const std::string& input)
{
    const Testing::TempFolder folder;
    const std::string path = folder.Write("input", input);
    Testing::Process gzip({"gzip", mode, "--no-name", "--stdout", path});
    // A failed run is recorded without ending the test, and its output is returned all the same,
    // for the caller to compare.
    EXPECT_EQ(gzip.Wait(), 0) << gzip.Output();
    return gzip.Output();
}

TEST(Compression, AgreesWithGzipInBothDirections)
{
    // Far longer than the 32 KiB that DEFLATE can look back over. The largest square, 9999 * 9999,
    // still fits an int.
    std::string longText;
    for (int i = 0; i < 10'000; ++i)
        longText += std::to_string(i * i) + " eggs; ";

    // The length of 11 bytes is given because the text holds a zero byte, at which the constructor
    // would otherwise stop.
    for (const std::string& text : {std::string(), std::string("Café 猫\0!", 11), longText})
    {
        const std::string theirs = Gzip("--best", text);
        const std::size_t streamBytes = theirs.size() - GzipHeaderBytes - GzipTrailerBytes;
        EXPECT_EQ(DecompressString(Base64Encode(theirs.substr(GzipHeaderBytes, streamBytes))), text);

        const std::vector<std::uint8_t> ours = Base64DecodeBytes(CompressString(text));
        std::string spliced = theirs;
        // Puts our stream between gzip's own header and trailer. The trailer was made from the
        // same text, so gzip checks our stream against its checksum and length.
        spliced.replace(GzipHeaderBytes, streamBytes, std::string(ours.begin(), ours.end()));
        EXPECT_EQ(Gzip("--decompress", spliced), text);
    }
}

TEST(Compression, WhatIsNotAWholeStreamGivesTheEmptyText)
{
    const std::string whole = "C0stSknMySy2Uji8UuF5z2o9hTAiRAA=";
    EXPECT_EQ(DecompressString(whole), "Verdalis: é 猫. Verdalis: é 猫. Verdalis: é 猫. ");
    // The first 24 characters are six whole groups of four: valid Base64, but a stream cut short.
    // "////" is valid Base64 too, yet its bytes are no stream.
    for (const std::string& broken :
         {whole.substr(0, 24), std::string("not Base64!"), std::string("////"), std::string()})
        EXPECT_EQ(DecompressString(broken), "") << broken;
}

} // namespace
} // namespace Quor::Utils::StringUtils
