#include "tools/split_meshes.h"

#include <filesystem>

#include "core/error.h"
#include "scene/record_layouts.h"
#include "writers/binary_writer.h"
#include "writers/level_writers.h"

namespace umo {

namespace {

namespace fs = std::filesystem;

// Longest part of an object's name kept in its mesh's file name.
constexpr size_t kNameInFileName = 48;

bool has_mesh(const TObjekt& o) {
    return !o.punkte.empty() || !o.normals.empty() || !o.flachnormals.empty() || !o.flache.empty();
}

bool plain(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-' || c == '_';
}

// "007-Hof.Mauer.umo": the index, as wide as the last one so that the files
// sort as the objects do, and the name with what a file name may not hold
// (or would be hard to type) as "_".
std::string mesh_file_name(size_t index, size_t count, const std::string& name) {
    const std::string digits = std::to_string(index);
    std::string file = std::string(std::to_string(count - 1).size() - digits.size(), '0') + digits;
    if (!name.empty()) file += "-";
    for (const char c : name.substr(0, kNameInFileName)) file += plain(c) ? c : '_';
    return file + ".umo";
}

// The object's JSON with its mesh lists replaced by the file: the fields the
// game file holds, those it does not (hp, scale) left out, as build reads
// "scale" of such an object as a factor for its mesh.
Json mesh_objekt_json(const Json& inline_json, const std::string& mesh) {
    Json j;
    j["mesh"] = mesh;
    for_each_field(kObjektFields, [&](const auto& f) {
        using F = std::remove_cvref_t<decltype(f)>;
        bool mesh_list = false;
        for_each_field(kMeshFields, [&](const auto& m) { mesh_list |= m.key == f.key; });
        if (F::in_file && !mesh_list) j[std::string(f.key)] = inline_json.at(std::string(f.key));
    });
    return j;
}

}  // namespace

size_t split_meshes(const GameFile& g, Json& level, const std::string& json_path,
                    const std::string& mesh_dir) {
    std::error_code ec;
    fs::create_directories(mesh_dir, ec);
    if (ec) throw Error(mesh_dir + ": cannot make the folder: " + ec.message());
    fs::path folder = fs::path(json_path).parent_path();
    if (folder.empty()) folder = ".";
    const fs::path from_json = fs::relative(mesh_dir, folder, ec);
    if (ec) throw Error(mesh_dir + ": no path to it from " + folder.string() + ": " + ec.message());
    Json& objekte = level.at("objekte");
    size_t written = 0;
    for (size_t i = 0; i < g.objekte.size(); ++i) {
        const TObjekt& o = *g.objekte[i];
        if (!has_mesh(o)) continue;
        const std::string name = mesh_file_name(i, g.objekte.size(), o.name);
        write_bytes_file((fs::path(mesh_dir) / name).string(), write_object_file(o));
        objekte[i] = mesh_objekt_json(objekte[i], (from_json / name).generic_string());
        ++written;
    }
    return written;
}

}  // namespace umo
