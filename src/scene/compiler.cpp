/*
 * Ties the loader and interpreter to the world and devices, held by reference, and reads the
 * message texts on construction.
 */
#include "scene/compiler.h"

#include <utility>

#include "core/file_io.h"
#include "core/paths.h"

namespace umo {

TCompiler::TCompiler(World& world, Platform& platform, TORender& orender, AudioDevice& audio,
                     std::string program_dir)
    : world_(world),
      platform_(platform),
      orender_(orender),
      audio_(audio),
      program_dir_(std::move(program_dir)) {
    // Uses the member, as the parameter was moved from above.
    messages = read_text_lines(program_file(program_dir_, "\\messages.txt"));
}

void TCompiler::show_progress(const std::string& text, int32_t wait_ms) {
    if (progress) progress(text, wait_ms);
}

}  // namespace umo
