/*
 * Turns rendered sound into the bytes of a sound file, built up in memory and returned as a
 * string. The WAV path writes a fixed header and then one 16-bit sample per frame. The Ogg path
 * gives the frames to the Vorbis encoder in portions; its packets go into an Ogg stream, and the
 * finished pages are appended to the result.
 */
#include "score/encoding.hpp"

#include "score/voice.hpp"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <stdexcept>

namespace Scores
{
namespace
{

/// From 0 to 1; this gives about 130 kbit/s.
constexpr float VorbisQuality = 0.6f;
constexpr std::size_t FramesPerWrite = 4096;

// The type of the value decides how many bytes are written, lowest first on any machine: 36 as a
// 32-bit integer becomes 24 00 00 00 in hex.
template <class Integer>
void AppendLittleEndian(std::string& bytes, Integer value)
{
    for (std::size_t i = 0; i < sizeof value; ++i)
        bytes += static_cast<char>(value >> (8 * i));
}

// Good for one call of Encode, which ends the stream and moves the bytes out.
class OggEncoder
{
public:
    OggEncoder()
    {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, std::tuple_size_v<Frame>, SampleRate, VorbisQuality) != 0)
            throw std::runtime_error("the Vorbis encoder cannot be started");
        vorbis_analysis_init(&analysis, &info);
        vorbis_block_init(&analysis, &block);
        ogg_stream_init(&stream, 1);
    }

    // Frees in the reverse order of the setup, because the block refers to the analysis state and
    // that refers to the info.
    ~OggEncoder()
    {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&analysis);
        vorbis_info_clear(&info);
    }

    // The library's structs point to one another and own memory, so a copy would free it twice.
    OggEncoder(const OggEncoder&) = delete;
    OggEncoder& operator=(const OggEncoder&) = delete;

    std::string Encode(std::span<const Frame> frames)
    {
        WriteHeaders();
        // 10000 frames go in as 4096, 4096 and 1808. With no frames at all the loop is skipped,
        // and the headers and the end are still written.
        for (std::size_t start = 0; start < frames.size(); start += FramesPerWrite)
            Write(frames.subspan(start, std::min(FramesPerWrite, frames.size() - start)));
        // No frames is how the encoder is told of the end.
        Write({});
        FlushPages();
        return std::move(bytes);
    }

private:
    void WriteHeaders()
    {
        vorbis_comment comment{};
        std::array<ogg_packet, 3> headers{};
        vorbis_analysis_headerout(&analysis, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers)
            ogg_stream_packetin(&stream, &header);
        // The sound must begin on a new page after the three header packets, so the pages are
        // forced out here.
        FlushPages();
    }

    void Write(std::span<const Frame> frames)
    {
        float** sides = vorbis_analysis_buffer(&analysis, static_cast<int>(frames.size()));
        for (std::size_t i = 0; i < frames.size(); ++i)
        {
            sides[0][i] = frames[i][0];
            sides[1][i] = frames[i][1];
        }
        // Tells the encoder how much of the buffer was filled, which may be nothing.
        vorbis_analysis_wrote(&analysis, static_cast<int>(frames.size()));

        // A portion can complete several blocks or none; what is left over stays in the encoder
        // for the next call.
        while (vorbis_analysis_blockout(&analysis, &block) == 1)
        {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            for (ogg_packet packet{}; vorbis_bitrate_flushpacket(&analysis, &packet) == 1;)
                ogg_stream_packetin(&stream, &packet);
        }
    }

    void FlushPages()
    {
        // Flushing gives out pages that are not full as well. A page points into the stream's own
        // memory, so it is copied before the next call.
        for (ogg_page page{}; ogg_stream_flush(&stream, &page) != 0;)
            bytes.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
    }

    vorbis_info info{};
    vorbis_dsp_state analysis{};
    vorbis_block block{};
    ogg_stream_state stream{};
    std::string bytes;
};

} // namespace

std::string EncodeWav(const Sound& sound)
{
    // What follows the size field, apart from the samples: 4 bytes for "WAVE", 8 + 16 for the
    // format chunk and 8 for the head of the data chunk.
    constexpr std::uint32_t HeaderRestSize = 36;
    constexpr std::uint32_t FormatSize = 16;
    constexpr std::uint16_t PcmFormat = 1;
    constexpr std::uint16_t Channels = 1;
    constexpr std::uint16_t SampleSize = sizeof(std::int16_t);
    const auto dataSize = static_cast<std::uint32_t>(sound.size() * SampleSize);

    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, HeaderRestSize + dataSize);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, FormatSize);
    AppendLittleEndian(bytes, PcmFormat);
    AppendLittleEndian(bytes, Channels);
    // The type is spelled out because the field must be four bytes wide, whatever type SampleRate
    // has.
    AppendLittleEndian<std::uint32_t>(bytes, SampleRate);
    AppendLittleEndian<std::uint32_t>(bytes, SampleRate * SampleSize);
    AppendLittleEndian(bytes, SampleSize);
    AppendLittleEndian<std::uint16_t>(bytes, 8 * SampleSize);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize);
    // The two sides are averaged: 0.5 and 0.25 give 0.375 * 32767, rounded to 12288. The average
    // must lie within -1 and 1 to fit, which the peak limit in Render ensures.
    for (const Frame& frame : sound)
        AppendLittleEndian(bytes, static_cast<std::int16_t>(std::lround((frame[0] + frame[1]) / 2 * INT16_MAX)));
    return bytes;
}

std::string EncodeOgg(const Sound& sound)
{
    return OggEncoder().Encode(sound);
}

} // namespace Scores
