// build's JSON reader on the input, taken as the JSON of each kind of file.
// Whatever builds must dump to JSON that builds to the same bytes again and
// prints the same: the round trip the README promises for an unchanged file.
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/binary_reader.h"
#include "core/error.h"
#include "core/random.h"
#include "tools/level_build.h"
#include "tools/level_json.h"

namespace {

// dump's JSON of a file held in memory.
std::string dump_text(const std::vector<uint8_t>& bytes, const std::string& ext) {
    umo::Random random(0);
    umo::BinaryReader in(bytes.data(), bytes.size(), "built." + ext);
    umo::Json j;
    if (ext == "umg") {
        j = umo::game_file_json(umo::read_game_file(in, random));
    } else if (ext == "umo") {
        umo::TObjekt o(random);
        o.load(in);
        j = umo::object_file_json(o);
    } else {
        umo::TAnimation a(random);
        a.load(in);
        j = umo::animation_file_json(a);
    }
    std::ostringstream out;
    umo::write_level_json(out, j);
    return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    umo::Json doc;
    try {
        doc = umo::parse_json(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const umo::Error&) {
        return 0;
    }
    for (const std::string ext : {"umg", "umo", "anim"}) {
        std::vector<uint8_t> built;
        try {
            built = umo::build_file_bytes(doc, ext);
        } catch (const umo::Error&) {
            continue;
        }
        // From here on nothing may fail: the file was written by build itself.
        const std::string text = dump_text(built, ext);
        const std::vector<uint8_t> again = umo::build_file_bytes(umo::parse_json(text), ext);
        if (again != built) std::abort();
        if (dump_text(again, ext) != text) std::abort();
    }
    return 0;
}
