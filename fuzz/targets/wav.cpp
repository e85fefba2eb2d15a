// The WAV reader, and the sample converter on its own with a layout taken
// from the first bytes.
#include <span>

#include "audio/wav_convert.h"
#include "audio/wav_reader.h"
#include "core/error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> file(data, size);
    try {
        umo::read_wav(file, "s.wav");
    } catch (const umo::Error&) {
    }
    if (size >= 6) {
        umo::SampleLayout layout;
        layout.channels = 1 + data[0] % 8;
        layout.is_float = data[1] & 1;
        layout.bytes = layout.is_float ? (data[1] & 2 ? 8 : 4) : 1 + data[1] % 4;
        layout.channel_mask = uint32_t{data[2]} | uint32_t{data[3]} << 8;
        umo::convert_to_pcm16(file.subspan(4), layout);
    }
    return 0;
}
