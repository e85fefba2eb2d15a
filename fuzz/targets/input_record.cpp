// The input record reader (timedemo --input) on the input as the record's
// text. A record it accepts must write out, line by line as the recorder
// writes, to a text that reads back to the same record.
#include <cstdlib>
#include <string>

#include "core/error.h"
#include "platform/input_record.h"

namespace {

std::string text_of(const umo::InputRecord& r) {
    std::string text = umo::input_header_text(r.seed, r.width, r.height);
    for (const umo::InputEvent& e : r.events) text += umo::input_event_line(e) + "\n";
    return text;
}

bool same(const umo::InputEvent& a, const umo::InputEvent& b) {
    return a.kind == b.kind && a.tick == b.tick && a.cursor.x == b.cursor.x &&
           a.cursor.y == b.cursor.y && a.keys == b.keys && a.letters == b.letters;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    umo::InputRecord record;
    try {
        record = umo::parse_input_record(std::string(reinterpret_cast<const char*>(data), size),
                                         "fuzz.rec");
    } catch (const umo::Error&) {
        return 0;
    }
    const std::string text = text_of(record);
    const umo::InputRecord back = umo::parse_input_record(text, "written.rec");
    if (back.seed != record.seed || back.width != record.width || back.height != record.height ||
        back.events.size() != record.events.size()) {
        std::abort();
    }
    for (size_t i = 0; i < back.events.size(); ++i) {
        if (!same(back.events[i], record.events[i])) std::abort();
    }
    if (text_of(back) != text) std::abort();
    return 0;
}
