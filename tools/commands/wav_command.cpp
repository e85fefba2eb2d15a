/*
 * Reads one WAV file and prints its format, rate, data size and a hash of its data as JSON. A
 * refused file puts the reader's reason on err and returns 1.
 */
#include "audio/wav_reader.h"
#include "commands/commands.h"
#include "json/json_io.h"
#include "tools/sha256.h"

namespace umo {

// What the WAV reader hands to the audio library, as JSON.
int command_wav(const ToolOptions& args, std::ostream& out, std::ostream& err) {
    const std::string& path = args.positional()[0];
    const WavResult result = read_wav_file(path, path);
    if (!result.sound) {
        err << result.refusal.text << "\n";
        return 1;
    }
    const WavSound& s = *result.sound;
    Json j;
    j["format"] = wav_format_name(s.format);
    j["channels"] = s.channels;
    j["bits"] = s.bits;
    j["freq"] = s.freq;
    j["size"] = s.data.size();
    // The hash lets two results be compared without printing the samples.
    j["sha256"] = sha256_hex(s.data);
    write_json(out, j);
    out << "\n";
    return 0;
}

}  // namespace umo
