#pragma once

#include <string>
#include <string_view>

namespace umo {

// Text from a level as a terminal line may show it: a name or path holding
// an escape sequence would otherwise recolour the terminal or set its title.
// Control characters become JSON's escapes as dump writes them ("\n", "\t",
// "\r", "\u001b"; "\u0008" and "\u000c" for backspace and form feed), and so
// do DEL and the C1 controls U+0080..U+009F, which some terminals obey too.
// Everything else, backslashes and quotes included, stays as it is.
std::string shown_text(std::string_view text);

}  // namespace umo
