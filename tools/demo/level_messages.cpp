/*
 * Holds the level's message lines and joins them into the text of messages.txt.
 */
#include "demo/level_messages.h"

namespace umo::demo {

// The order has to match the Message enum, which counts from 1: kBell is 3 and its line is at
// index 2. A line inserted here needs its enumerator at the same place.
const std::vector<std::string>& level_messages() {
    static const std::vector<std::string> lines = {
        "Night over the old chapel. The dead do not rest. Find the crypt.",
        "Shift: run  Ctrl: sneak  Left mouse: shoot  R: reload  E: kick",
        "An old bell hangs here. Press B to ring it.",
        "A long drop to the hall below. There is no way back up.",
        "Something stirs in the great hall...",
        "The iron gate swings open.",
        "A dark crystal rests on the altar. Press C to wake it.",
        "The crystal wakes and the crypt falls quiet. You made it.",
    };
    return lines;
}

std::string messages_file_text() {
    std::string text;
    for (const std::string& line : level_messages()) text += line + "\r\n";
    return text;
}

}  // namespace umo::demo
