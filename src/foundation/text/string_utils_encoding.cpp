/*
 * Packs text as raw DEFLATE in Base64 and unpacks it again. CompressString runs Deflate and then
 * Base64Encode; DecompressString runs FromBase64, Inflate and AsText, and both directions share
 * the loop in Pump. The zlib helpers report failure as an empty string and FromBase64 throws, so
 * the two compression functions catch exceptions while the Base64 ones let them through.
 */
#include "engine/core/exceptions.hpp"
#include "foundation/text/string_utils.hpp"
#include "foundation/text/utf8.hpp"

#include <sodium.h>
#include <zlib.h>

#include <array>
#include <limits>
#include <memory>

namespace Quor::Utils::StringUtils
{
namespace
{

/// A negative window size asks zlib for a stream without header or checksum.
constexpr int RawWindowBits = -MAX_WBITS;
constexpr int DefaultMemoryLevel = 8;
constexpr std::size_t ChunkBytes = 16 * 1024;

/// Runs all of the input through a stream that has been set up, and ends the stream. Empty unless it ran to its end.
std::string Pump(z_stream& stream, std::string_view input, int (*step)(z_streamp, int), int flush,
                 int (*end)(z_streamp))
{
    // Ends the stream on every way out, also when append throws. The stream must have been
    // initialised, which the callers check first.
    const std::unique_ptr<z_stream, int (*)(z_streamp)> ending(&stream, end);
    // zlib counts input in a uInt, so a longer text would be cut short by the cast.
    if (input.size() > std::numeric_limits<uInt>::max())
        return {};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());

    std::string output;
    std::array<char, ChunkBytes> chunk;
    int status = Z_OK;
    // Z_OK means that more calls are needed. Input that breaks off early leaves inflate without
    // progress, which gives Z_BUF_ERROR and so ends the loop with an empty result.
    while (status == Z_OK)
    {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = ChunkBytes;
        status = step(&stream, flush);
        // Only the filled part of the chunk counts: 40,000 bytes arrive as 16,384, 16,384 and
        // 7,232.
        output.append(chunk.data(), ChunkBytes - stream.avail_out);
    }
    return status == Z_STREAM_END ? output : std::string();
}

std::string Deflate(std::string_view bytes)
{
    z_stream stream{};
    const int status =
        deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, RawWindowBits, DefaultMemoryLevel, Z_DEFAULT_STRATEGY);
    return status == Z_OK ? Pump(stream, bytes, deflate, Z_FINISH, deflateEnd) : std::string();
}

std::string Inflate(std::string_view bytes)
{
    z_stream stream{};
    const int status = inflateInit2(&stream, RawWindowBits);
    return status == Z_OK ? Pump(stream, bytes, inflate, Z_NO_FLUSH, inflateEnd) : std::string();
}

std::string FromBase64(std::string_view encoded)
{
    // libsodium would take a zero byte for white space, and some versions a byte beyond ASCII for a digit.
    std::string digits;
    for (const char character : encoded)
    {
        if (static_cast<unsigned char>(character) >= 0x80)
            throw FormatException("The text is not valid Base64");
        if (character != ' ' && character != '\t' && character != '\r' && character != '\n')
            digits += character;
    }

    // Large enough, since four digits hold at most three bytes.
    std::string bytes(digits.size(), '\0');
    std::size_t length = 0;
    // With no list of ignored characters and no end pointer, libsodium fails on the first
    // character that does not belong instead of stopping there with success.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), digits.data(), digits.size(),
                          nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0)
    {
        throw FormatException("The text is not valid Base64");
    }
    bytes.resize(length);
    return bytes;
}

std::string AsText(std::string_view bytes)
{
    return Utf8::Encode(Utf8::Decode(bytes));
}

} // namespace

std::string CompressString(std::string_view text)
{
    try
    {
        // An empty text is not a failure: its stream is the bytes 03 00, which gives "AwA=".
        return Base64Encode(Deflate(text));
    }
    catch (const std::exception&)
    {
        return {};
    }
}

std::string DecompressString(std::string_view compressed)
{
    try
    {
        return AsText(Inflate(FromBase64(compressed)));
    }
    catch (const std::exception&)
    {
        return {};
    }
}

std::string Base64Encode(std::string_view plainText)
{
    if (plainText.empty())
        return {};
    std::string encoded(sodium_base64_encoded_len(plainText.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(encoded.data(), encoded.size(), reinterpret_cast<const unsigned char*>(plainText.data()),
                      plainText.size(), sodium_base64_VARIANT_ORIGINAL);
    // The length counts the terminating zero.
    encoded.pop_back();
    return encoded;
}

std::string Base64Decode(std::string_view encoded)
{
    return AsText(FromBase64(encoded));
}

std::vector<std::uint8_t> Base64DecodeBytes(std::string_view encoded)
{
    const std::string bytes = FromBase64(encoded);
    // Keeps the bytes as they are, without the UTF-8 repair of Base64Decode.
    return {bytes.begin(), bytes.end()};
}

} // namespace Quor::Utils::StringUtils
