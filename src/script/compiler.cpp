/*
 * Binds the script interpreter to the world and devices it acts on, which must outlive it.
 */
#include "script/compiler.h"

#include "core/file_io.h"
#include "core/paths.h"
#include "scene/fixed_files.h"

namespace umo {

TCompiler::TCompiler(World& world, Platform& platform, TORender& orender, AudioDevice& audio,
                     const std::string& program_dir)
    : world_(world), platform_(platform), orender_(orender), audio_(audio) {
    // Line order matters: execute counts from 1, so message 1 is messages[0].
    messages = read_text_lines(program_file(program_dir, level_files::kMessages));
}

}  // namespace umo
