/*
 * Decodes one image and writes its texels as RGBA, printing width and height. decode_for_tool
 * picks the decoder from the image's name: a pack entry first, then .utex, then the kinds
 * image_kind knows. An empty result means failure and ends the command with status 1 before
 * anything is written.
 */
#include <algorithm>
#include <cctype>
#include <optional>

#include "commands/commands.h"
#include "render/image/image_file.h"
#include "render/image/jpeg_decoder.h"
#include "render/image/material_file.h"
#include "render/image/texture_pack.h"
#include "writers/binary_writer.h"

namespace umo {

namespace {

struct PackRef {
    std::string path;
    int64_t entry = 0;
};

bool ends_with_nocase(const std::string& s, const std::string& end) {
    // Without this the start iterator below would lie before the beginning of s.
    if (s.size() < end.size()) return false;
    return std::equal(end.begin(), end.end(), s.end() - static_cast<std::ptrdiff_t>(end.size()),
                      [](char a, char b) {
                          // std::tolower is undefined for negative values other than EOF, which a
                          // plain char can hold.
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

// "textures.ums#N": entry N of a pack, counted from 0.
std::optional<PackRef> pack_ref(const std::string& image) {
    const size_t hash = image.rfind('#');
    // At most 18 digits pass, so std::stoll cannot overflow. The last '#' counts: "a#b.ums#3" is
    // entry 3 of "a#b.ums", while "pic#1.bmp" fails the digit test and is taken as a plain file
    // name.
    if (hash == std::string::npos || hash + 1 == image.size() || hash + 19 < image.size()) {
        return std::nullopt;
    }
    const std::string digits = image.substr(hash + 1);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return PackRef{image.substr(0, hash), std::stoll(digits)};
}

// The picture as the runtime would upload it, or the text its loader shows.
std::optional<DecodedImage> decode_for_tool(const std::string& image, std::ostream& err) {
    if (const std::optional<PackRef> ref = pack_ref(image)) {
        const std::optional<PackEntry> entry = pack_entry_at(ref->path, ref->entry);
        if (!entry) {
            err << "\"" << ref->path << "\" has no entry " << ref->entry << "\n";
            return std::nullopt;
        }
        return decode_jpeg(read_pack_entry(ref->path, *entry));
    }
    if (ends_with_nocase(image, ".utex")) return decode_material_file(image, image);
    const ImageKind kind = image_kind(image);
    if (kind == ImageKind::none) {
        err << "\"" << image
            << "\" is no image the runtime loads (.bmp, .jpg, .tga, .umt, .utex)\n";
        return std::nullopt;
    }
    DecodeResult result = decode_image_file(kind, image, image);
    if (!result.image) err << result.message.text << "\n";
    // A member of a local is not moved implicitly; without std::move the picture would be copied.
    return std::move(result.image);
}

}  // namespace

int command_decode(const ToolOptions& args, std::ostream& out, std::ostream& err) {
    const std::optional<DecodedImage> image = decode_for_tool(args.positional()[0], err);
    if (!image) return 1;
    write_bytes_file(args.positional()[1], to_rgba(*image));
    out << image->width << " " << image->height << "\n";
    return 0;
}

}  // namespace umo
