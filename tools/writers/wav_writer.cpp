/*
 * Assembles WAV files in memory from chunks. write_wav_file covers the plain case, while
 * wav_fmt_body and write_riff_wave can be called directly to build unusual headers or chunk lists.
 */
#include "writers/wav_writer.h"

#include "writers/binary_writer.h"

namespace umo {

namespace {

void u16(BinaryWriter& out, uint16_t v) {
    out.u8(static_cast<uint8_t>(v & 0xFF));
    out.u8(static_cast<uint8_t>(v >> 8));
}

}  // namespace

std::vector<uint8_t> wav_fmt_body(uint16_t format_tag, uint16_t channels, uint32_t freq,
                                  uint16_t bits, const std::vector<uint8_t>& extension) {
    // Sample sizes round up to whole bytes: 12 bits take 2. Stereo at 16 bits gives 2 * 2 = 4, and
    // at 44100 Hz a byte rate of 176400.
    const uint32_t block_align = channels * ((bits + 7u) / 8u);
    BinaryWriter out;
    u16(out, format_tag);
    u16(out, channels);
    out.u32(freq);
    out.u32(freq * block_align);
    u16(out, static_cast<uint16_t>(block_align));
    u16(out, bits);
    out.bytes(extension.data(), extension.size());
    return out.data();
}

std::vector<uint8_t> write_riff_wave(const std::vector<RiffChunk>& chunks) {
    BinaryWriter body;
    body.bytes("WAVE", 4);
    for (const RiffChunk& c : chunks) {
        std::string id = c.id;
        id.resize(4, ' ');
        body.bytes(id.data(), 4);
        // A given size replaces only this field; the body is still written in full.
        body.i32(c.size.value_or(static_cast<int32_t>(c.body.size())));
        body.bytes(c.body.data(), c.body.size());
        // The pad byte is left out of the chunk's own size but counts in the RIFF size below.
        if (c.body.size() % 2 != 0) body.u8(0);
    }
    BinaryWriter out;
    out.bytes("RIFF", 4);
    // body starts with "WAVE", so those four bytes are included.
    out.u32(static_cast<uint32_t>(body.data().size()));
    out.bytes(body.data().data(), body.data().size());
    return out.data();
}

std::vector<uint8_t> write_wav_file(uint16_t channels, uint32_t freq, uint16_t bits,
                                    const std::vector<uint8_t>& samples) {
    return write_riff_wave(
        {{"fmt ", wav_fmt_body(1, channels, freq, bits), {}}, {"data", samples, {}}});
}

std::vector<uint8_t> pcm16_bytes(const std::vector<int16_t>& samples) {
    BinaryWriter out;
    for (int16_t s : samples) u16(out, static_cast<uint16_t>(s));
    return out.data();
}

}  // namespace umo
