/*
 * Reads one WAV file and prints its properties and a hash of its sound data as one JSON object. It
 * returns 2 for a wrong number of arguments, 1 with the reader's refusal on err, and 0 on success;
 * out stays untouched on both failures.
 */
#include "audio/wav_reader.h"
#include "commands.h"
#include "json_writer.h"
#include "sha256.h"

namespace umo {

// What the WAV reader hands to the audio library, as JSON.
int command_wav(const ToolArgs& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "usage: umo-tool wav FILE\n";
        return 2;
    }
    const WavResult result = read_wav_file(args[0], args[0]);
    if (!result.sound) {
        err << result.refusal.text << "\n";
        return 1;
    }
    const WavSound& s = *result.sound;
    JsonWriter j(out);
    j.begin_object();
    j.field("format", wav_format_name(s.format));
    j.field("channels", s.channels);
    j.field("bits", s.bits);
    j.field("freq", s.freq);
    j.field("size", static_cast<int64_t>(s.data.size()));
    // The hash covers s.data alone, so a change of frequency does not alter it.
    j.field("sha256", sha256_hex(s.data));
    j.end_object();
    out << "\n";
    return 0;
}

}  // namespace umo
