/*
 * Tries out the files of a game with the runtime's own readers and turns each failure into a
 * report line. The public checks differ in the probe they pass to once(), which runs it the first
 * time a path turns up and keeps the resulting text. Probes catch thrown errors and also spot
 * refusals that come back as a result without a picture or sound.
 */
#include "check/file_checks.h"

#include "audio/wav_reader.h"
#include "core/error.h"
#include "core/file_handle.h"
#include "core/paths.h"
#include "core/random.h"
#include "render/image/image_file.h"
#include "render/image/material_file.h"
#include "scene/animation.h"
#include "scene/objekt.h"

namespace umo {

namespace {

// The text of the error a reader fails with, or "".
std::string error_of(const std::function<void()>& read) {
    // Catches Error alone; any other exception passes through and ends the check.
    try {
        read();
    } catch (const Error& e) {
        return e.what();
    }
    return "";
}

}  // namespace

void FileChecks::once(const std::string& resolved, const std::string& what,
                      const std::function<std::string()>& probe) {
    // The resolved path alone is the key, so different stored spellings of one file share the
    // first result.
    auto it = seen_.find(resolved);
    if (it == seen_.end()) {
        report_.checked();
        const std::string kind = non_file_kind(resolved);
        // Something that exists but is not a file is named as such first; the probe runs only on a
        // file that exists.
        const std::string why = !kind.empty() ? "no file: it is " + kind
                                : file_exists(resolved)
                                    ? probe()
                                    : "missing (no such file, in any letter case)";
        it = seen_.emplace(resolved, why).first;
    }
    // Outside the block above, so a remembered failure is reported again for each new user, while
    // the count and the probe happen once.
    if (!it->second.empty()) report_.error(resolved, what, it->second);
}

void FileChecks::image(const std::string& resolved, const std::string& stored,
                       const std::string& what) {
    // Capturing by reference works because once() runs the probe before it returns and does not
    // keep it.
    once(resolved, what, [&] {
        // A file that cannot be read at all fails; the others show a box.
        std::string why;
        const std::string error = error_of([&] {
            // The stored name decides the decoder, while the bytes come from the resolved path.
            const DecodeResult r = decode_image_file(image_kind(stored), resolved, stored);
            if (!r.image) why = "shows the box \"" + r.message.text + "\"";
        });
        // If the decoder threw, why was never set, so at most one of the two texts is filled.
        return error.empty() ? why : error;
    });
}

void FileChecks::sound(const std::string& resolved, const std::string& stored,
                       const std::string& what) {
    once(resolved, what, [&] {
        std::string why;
        const std::string error = error_of([&] {
            const WavResult r = read_wav_file(resolved, stored);
            if (!r.sound) why = "shows the box \"" + r.refusal.text + "\" and stays silent";
        });
        return error.empty() ? why : error;
    });
}

void FileChecks::object_file(const std::string& resolved, const std::string& what) {
    once(resolved, what, [&] {
        Random random(0);
        // A throwaway object: what matters is whether loading throws.
        TObjekt o(random);
        return error_of([&] { o.load(resolved); });
    });
}

void FileChecks::animation_file(const std::string& resolved, const std::string& what) {
    once(resolved, what, [&] {
        Random random(0);
        TAnimation a(random);
        return error_of([&] { a.load(resolved); });
    });
}

void FileChecks::material_file(const std::string& resolved, const std::string& stored,
                               const std::string& what) {
    once(resolved, what, [&] { return error_of([&] { decode_material_file(resolved, stored); }); });
}

}  // namespace umo
