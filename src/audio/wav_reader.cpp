#include "audio/wav_reader.h"

#include <cstdint>
#include <cstring>

#include "audio/wav_convert.h"
#include "core/error.h"
#include "core/file_io.h"
#include "core/little_endian.h"

namespace umo {

namespace {

constexpr uint16_t kTagPcm = 1;
constexpr uint16_t kTagFloat = 3;
constexpr uint16_t kTagExtensible = 0xFFFE;
constexpr size_t kFmtSize = 16;
constexpr size_t kExtensibleFmtSize = 40;
// The tail of the sub-format GUID every PCM and float extension shares.
constexpr uint8_t kSubFormatTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                        0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

bool is_id(std::span<const uint8_t> id, const char* text) {
    return std::memcmp(id.data(), text, 4) == 0;
}

struct FmtChunk {
    std::span<const uint8_t> bytes;
    size_t offset = 0;  // in the file, for messages
};

struct Chunks {
    std::optional<FmtChunk> fmt;
    std::optional<std::span<const uint8_t>> data;
};

bool is_riff_wave(std::span<const uint8_t> file) {
    return file.size() >= 12 && is_id(file.subspan(0, 4), "RIFF") &&
           is_id(file.subspan(8, 4), "WAVE");
}

// Walks every chunk after the RIFF header; a later chunk of a kind replaces
// an earlier one. Other programs leave cut-off chunks behind the samples (a
// tag, a truncated list) and write "data" sizes larger than what follows:
// a chunk that runs past the end ends the walk, a "data" chunk keeping the
// bytes that are there. Sizes are unsigned, as those programs write them.
Chunks walk_chunks(std::span<const uint8_t> file) {
    Chunks chunks;
    size_t at = 12;
    while (file.size() - at >= 8) {
        const auto id = file.subspan(at, 4);
        const uint32_t size = le32_at(file, at + 4);
        at += 8;
        const bool cut_off = size > file.size() - at;
        const auto body = file.subspan(at, cut_off ? file.size() - at : size_t{size});
        if (is_id(id, "data")) chunks.data = body;
        if (is_id(id, "fmt ")) chunks.fmt = FmtChunk{body, at - 8};
        if (cut_off) break;
        at += size_t{size};
        if (size % 2 != 0 && at < file.size()) ++at;  // pad byte
    }
    return chunks;
}

struct Format {
    SampleLayout layout;
    int32_t freq = 0;
};

WavResult refuse(const std::string& name, const std::string& reason) {
    return {std::nullopt, {"WAV File Error", "Couldn't load \"" + name + "\". " + reason}};
}

// The sample format the fmt chunk describes, or the reason it cannot play.
std::optional<std::string> read_format(std::span<const uint8_t> fmt, Format& out) {
    uint16_t tag = le16_at(fmt, 0);
    const uint16_t channels = le16_at(fmt, 2);
    const uint32_t rate = le32_at(fmt, 4);
    const uint16_t bits = le16_at(fmt, 14);
    if (tag == kTagExtensible) {
        if (fmt.size() < kExtensibleFmtSize) return "Its format extension is incomplete.";
        if (std::memcmp(fmt.data() + 26, kSubFormatTail, sizeof kSubFormatTail) != 0) {
            return "Its sample format is not supported.";
        }
        out.layout.channel_mask = le32_at(fmt, 20);
        tag = le16_at(fmt, 24);
    }
    if (tag != kTagPcm && tag != kTagFloat) {
        return "Compressed sound (format tag " + std::to_string(tag) + ") is not supported.";
    }
    if (channels == 0) return "It has no channels.";
    if (rate == 0 || rate > uint32_t{INT32_MAX}) return "Its sample rate is not valid.";
    const bool is_float = tag == kTagFloat;
    const bool bits_ok = is_float ? (bits == 32 || bits == 64) : (bits >= 1 && bits <= 32);
    if (!bits_ok) {
        return std::to_string(bits) + "-bit samples are not supported.";
    }
    out.layout.channels = channels;
    out.layout.bytes = (bits + 7) / 8;
    out.layout.is_float = is_float;
    out.freq = static_cast<int32_t>(rate);
    return std::nullopt;
}

WavFormat format_of(int32_t channels, int32_t bits) {
    if (channels == 1) return bits == 8 ? WavFormat::MONO8 : WavFormat::MONO16;
    return bits == 8 ? WavFormat::STEREO8 : WavFormat::STEREO16;
}

// 8- and 16-bit mono and stereo go as they are; everything else becomes 16-bit.
WavSound make_sound(const Format& f, std::span<const uint8_t> data) {
    const SampleLayout& l = f.layout;
    const bool as_is = !l.is_float && l.channels <= 2 && l.bytes <= 2;
    WavSound s;
    s.freq = f.freq;
    s.channels = l.channels <= 2 ? l.channels : 2;
    s.bits = as_is ? l.bytes * 8 : 16;
    s.format = format_of(s.channels, s.bits);
    if (as_is) {
        const size_t whole = data.size() / frame_bytes(l) * frame_bytes(l);
        s.data.assign(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(whole));
    } else {
        s.data = convert_to_pcm16(data, l);
    }
    return s;
}

}  // namespace

const char* wav_format_name(WavFormat format) {
    switch (format) {
        case WavFormat::MONO8:
            return "MONO8";
        case WavFormat::MONO16:
            return "MONO16";
        case WavFormat::STEREO8:
            return "STEREO8";
        case WavFormat::STEREO16:
            return "STEREO16";
    }
    return "";
}

WavResult read_wav(std::span<const uint8_t> file, const std::string& name) {
    if (!is_riff_wave(file)) return refuse(name, "It is not a RIFF WAVE file.");
    const Chunks chunks = walk_chunks(file);
    if (!chunks.fmt) return refuse(name, "It has no \"fmt \" chunk.");
    if (chunks.fmt->bytes.size() < kFmtSize) {
        return refuse(name, "Its \"fmt \" chunk at byte " + std::to_string(chunks.fmt->offset) +
                                " is shorter than 16 bytes.");
    }
    Format format;
    if (const auto reason = read_format(chunks.fmt->bytes, format)) return refuse(name, *reason);
    return {make_sound(format, chunks.data.value_or(std::span<const uint8_t>{})), {}};
}

WavResult read_wav_file(const std::string& path, const std::string& shown_name) {
    std::vector<uint8_t> bytes;
    try {
        bytes = read_file_bytes(path);
    } catch (const Error&) {
        throw file_open_error(shown_name);
    }
    return read_wav(bytes, shown_name);
}

}  // namespace umo
