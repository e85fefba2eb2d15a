/*
 * Handles an object's placement and mesh: pos holds the position in its first three entries and
 * the rotation in the next three, while punkte and flache hold points and faces. Mesh data arrives
 * point by point, from a binary object file, or from a text file whose lines start with v or f.
 * The text route goes through split_spaces and the two parse helpers, which throw on a malformed
 * field. Each route raises mesh_serial, which marks the mesh as changed.
 */
#include "scene/objekt.h"

#include <cstdlib>
#include <locale>
#include <sstream>

#include "core/binary_reader.h"
#include "core/error.h"
#include "core/file_io.h"
#include "core/random.h"
#include "core/text.h"
#include "scene/record_layouts.h"
#include "scene/record_read.h"

namespace umo {

TObjekt::TObjekt(Random& random) : name("Empty" + std::to_string(random.below(99999))) {}

void TObjekt::setpos(double x, double y, double z) {
    pos[0] = x;
    pos[1] = y;
    pos[2] = z;
}

void TObjekt::setrot(double x, double y, double z) {
    pos[3] = x;
    pos[4] = y;
    pos[5] = z;
}

void TObjekt::addpunkt(double x, double y, double z) {
    punkte.push_back({x, y, z});
    ++mesh_serial;
}

intarray TObjekt::getpunkte(int32_t nume) const {
    // at() throws on an index past the list; a negative nume becomes a huge size_t and is caught
    // the same way.
    const Face& f = flache.at(static_cast<size_t>(nume));
    return {f[0].point, f[1].point, f[2].point};
}

intarray TObjekt::ptex(int32_t fla, int32_t pun) const {
    const Corner& c = flache.at(static_cast<size_t>(fla)).at(static_cast<size_t>(pun));
    return {c.s, c.t};
}

doublearray TObjekt::getpos() const {
    return {pos[0], pos[1], pos[2]};
}

doublearray TObjekt::getrot() const {
    return {pos[3], pos[4], pos[5]};
}

void TObjekt::load(const std::string& filename) {
    BinaryReader in = BinaryReader::open_file(filename);
    load(in);
}

void TObjekt::load(BinaryReader& in) {
    // Read into a scratch object so that a bad file leaves this one unchanged.
    TObjekt tmp = *this;
    read_record(in, tmp, kObjectFileFields);
    for_each_field(kObjectFileFields,
                   [&](const auto& f) { this->*f.member = std::move(tmp.*f.member); });
    // Reached only when the read did not throw, so a failed load leaves the serial alone too.
    ++mesh_serial;
}

namespace {

// A decimal number with "." as its point, whatever the locale.
double parse_number(const std::string& field, const std::string& filename) {
    std::istringstream s(field);
    s.imbue(std::locale::classic());
    double v;
    s >> v;
    // eof() holds only when the number used up the field: "1.5" passes, while "1.5x" leaves the x
    // unread and is refused.
    if (field.empty() || s.fail() || !s.eof()) {
        throw Error("\"" + field + "\" is not a valid floating point value (" + filename + ").");
    }
    return v;
}

int32_t parse_whole(const std::string& field, const std::string& filename) {
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it, so an old error would otherwise refuse
    // a good number.
    errno = 0;
    const long v = std::strtol(field.c_str(), &end, 10);
    // The explicit range matters where long has 64 bits: 3000000000 fits there but not in int32_t.
    if (field.empty() || *end != '\0' || errno != 0 || v < INT32_MIN || v > INT32_MAX) {
        throw Error("\"" + field + "\" is not a valid integer value (" + filename + ").");
    }
    return static_cast<int32_t>(v);
}

std::vector<std::string> split_spaces(const std::string& s) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t sp = s.find(' ', start);
        // At the last field sp is npos, and substr cuts the huge length to the end of the string.
        // A space right after another gives an empty field, which both parse helpers refuse.
        out.push_back(s.substr(start, sp - start));
        if (sp == std::string::npos) break;
        start = sp + 1;
    }
    return out;
}

}  // namespace

void TObjekt::loadobj(const std::string& filename) {
    loadobj(read_file_bytes(filename), filename);
}

void TObjekt::loadobj(std::span<const uint8_t> file, const std::string& filename) {
    const std::vector<std::string> lines = text_lines(file);
    std::vector<const std::string*> vertex_lines, face_lines;
    for (const auto& line : lines) {
        if (line.empty()) continue;
        if (line[0] == 'v') vertex_lines.push_back(&line);
        if (line[0] == 'f') face_lines.push_back(&line);
    }
    // A bad line below throws with the points already written.
    ++mesh_serial;
    punkte.resize(vertex_lines.size());
    for (size_t i = 0; i < vertex_lines.size(); ++i) {
        const std::string rest = vertex_lines[i]->size() > 2 ? vertex_lines[i]->substr(2) : "";
        auto fields = split_spaces(rest);
        // A single space after the third number is allowed.
        if (fields.size() == 4 && fields[3].empty()) fields.pop_back();
        double* coords[3] = {&punkte[i].x, &punkte[i].y, &punkte[i].z};
        for (size_t k = 0; k < fields.size() && k < 3; ++k) {
            *coords[k] = parse_number(fields[k], filename);
        }
    }
    // Built aside and moved in at the end, so a bad face line leaves flache as it was.
    std::vector<Face> faces(face_lines.size());
    for (size_t i = 0; i < face_lines.size(); ++i) {
        const std::string rest = face_lines[i]->size() > 2 ? face_lines[i]->substr(2) : "";
        const auto fields = split_spaces(rest);
        if (fields.size() < 3) {
            throw Error("Face line " + std::to_string(i + 1) + " of \"" + filename +
                        "\" does not have three corners.");
        }
        for (size_t k = 0; k < 3; ++k) {
            faces[i][k] = Corner{parse_whole(fields[k], filename), 500, 5000};
        }
    }
    flache = std::move(faces);
}

}  // namespace umo
