// The text-lines reader of messages.txt, and each line on to the HUD's and
// the writers' conversions.
#include <span>

#include "core/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const std::string& line : umo::text_lines(std::span<const uint8_t>(data, size))) {
        umo::utf8_to_utf16(line);
        umo::utf8_to_cp1252(line);
    }
    return 0;
}
