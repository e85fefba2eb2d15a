/*
 * Builds one triangulated object from the text of an OBJ model and lists the lines it could not
 * use. import_obj cuts the text into statements, joining continued lines, and hands their words to
 * a Reader, which at first only collects points, coordinates, normals and polygons. When the text
 * has ended, finish checks the corner numbers, turns and scales the points and then builds the
 * faces. That order matters, because add_faces indexes without checks and computes normals from
 * the placed points. Element numbers count from 1 throughout, with 0 for none.
 */
#include "tools/obj_import.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <sstream>

#include "core/error.h"
#include "core/random.h"

namespace umo {

namespace {

// The runtime's own import gives every corner these texture coordinates.
constexpr int32_t kNoTextureS = 500;
// In thousandths, like the coordinates read from a file, so the pair stands for 0.5 and 5.
constexpr int32_t kNoTextureT = 5000;

// Statements that only group, name or smooth: the object is one mesh with one
// material, set in the level.
bool only_groups(std::string_view key) {
    // The key usemtl is not among these, as statement handles it itself to notice a second
    // material.
    return key == "o" || key == "g" || key == "s" || key == "mtllib";
}

// What the object cannot show, in an author's words.
std::string unused_text(std::string_view key) {
    static const std::map<std::string_view, const char*> known = {
        {"l", "polylines (\"l\") are not drawn"},
        {"p", "points (\"p\") are not drawn"},
        {"vp", "free-form geometry (\"vp\") is not imported"},
        {"curv", "free-form curves (\"curv\") are not imported"},
        {"curv2", "free-form curves (\"curv2\") are not imported"},
        {"surf", "free-form surfaces (\"surf\") are not imported"},
        {"mg", "merging groups (\"mg\") are not used"},
        {"lod", "levels of detail (\"lod\") are not used"},
    };
    if (auto it = known.find(key); it != known.end()) return it->second;
    return "\"" + std::string(key) + "\" lines are not used";
}

// A positive number may lie beyond the end of its list until check_indices has run.
struct RawCorner {
    // Counted from 1, negative ones already resolved; 0 for none.
    int64_t v = 0, vt = 0, vn = 0;
};

struct RawPolygon {
    // Kept for the errors that can only be found once the whole text is read.
    size_t line;
    size_t first, count;  // into the corner list
};

// Serves one file: statement for each line in order, then finish once, since finish moves the
// notes out and may turn the lists in place.
class Reader {
  public:
    explicit Reader(const std::string& filename) : filename_(filename) {}

    void statement(size_t line, const std::vector<std::string_view>& words);
    ObjImport finish(const ObjPlacement& placement);

  private:
    [[noreturn]] void fail(size_t line, const std::string& what) const {
        throw Error(filename_ + ": line " + std::to_string(line) + ": " + what);
    }
    double number(size_t line, std::string_view word) const;
    int64_t index(size_t line, std::string_view word, size_t count, const char* kind) const;
    RawCorner corner(size_t line, std::string_view word) const;
    void note(size_t line, const std::string& what);
    void check_indices() const;
    void texture_coordinates(std::vector<std::array<int32_t, 2>>& st) const;
    void turn_z_up();
    void place_points(TObjekt& o, const ObjPlacement& placement) const;
    void add_faces(TObjekt& o) const;

    std::string filename_;
    std::vector<realo> points_;
    std::vector<std::array<double, 2>> texture_;
    std::vector<realo> normals_;
    std::vector<RawCorner> corners_;
    std::vector<RawPolygon> polygons_;
    // Runs parallel to texture_: the line each coordinate came from, for an error raised after
    // reading.
    std::vector<size_t> texture_lines_;
    std::string material_;
    std::vector<ObjUnused> unused_;
    // From the text of a note to its place in unused_, so that repeats are counted, not listed
    // again.
    std::map<std::string, size_t> unused_at_;
};

double Reader::number(size_t line, std::string_view word) const {
    std::string_view digits = word;
    // from_chars does not accept a leading plus sign, so it is taken off first.
    if (!digits.empty() && digits[0] == '+') digits.remove_prefix(1);
    double v = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    // The whole word must be used up, so "1.5x" fails. from_chars also reads "inf" and "nan",
    // which the last test refuses.
    if (ec != std::errc() || end != digits.data() + digits.size() || !std::isfinite(v)) {
        fail(line, "\"" + std::string(word) + "\" is not a finite number");
    }
    return v;
}

// An element number: from 1 up, or from -1 back from the last one read so far.
int64_t Reader::index(size_t line, std::string_view word, size_t count, const char* kind) const {
    int64_t v = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || end != word.data() + word.size() || v == 0) {
        fail(line, "\"" + std::string(word) + "\" is not a " + kind +
                       " number (1, 2, ... or -1, -2, ... counting back)");
    }
    // Returned without an upper check, because a face may name a point that comes later in the
    // file; check_indices looks at it at the end.
    if (v > 0) return v;
    if (-v > static_cast<int64_t>(count)) {
        fail(line, std::string(kind) + " " + std::string(word) + " counts back past the first " +
                       kind + " (" + std::to_string(count) + " so far)");
    }
    // Resolved at once, since it is relative to what has been read so far. With 8 points, -1 gives
    // 8 + 1 - 1 = 8 and -8 gives 1, while -9 has already failed above.
    return static_cast<int64_t>(count) + 1 + v;
}

// Splits the word at its slashes. "3/1/2" fills all three parts; "3//2" leaves the middle one
// empty, so vt stays 0, and a plain "3" names only the point.
RawCorner Reader::corner(size_t line, std::string_view word) const {
    std::string_view parts[3];
    size_t n = 0;
    size_t start = 0;
    while (true) {
        const size_t slash = word.find('/', start);
        // Tested before the part is stored, so a fourth part fails instead of being written past
        // the array.
        if (n == 3) fail(line, "corner \"" + std::string(word) + "\" has more than v/vt/vn");
        parts[n++] = word.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    if (parts[0].empty()) fail(line, "corner \"" + std::string(word) + "\" names no point");
    RawCorner c;
    c.v = index(line, parts[0], points_.size(), "point");
    if (!parts[1].empty()) c.vt = index(line, parts[1], texture_.size(), "texture coordinate");
    if (!parts[2].empty()) c.vn = index(line, parts[2], normals_.size(), "normal");
    return c;
}

// Notes with the same text share one entry, which keeps the line of the first and counts the rest.
void Reader::note(size_t line, const std::string& what) {
    const auto [it, is_new] = unused_at_.try_emplace(what, unused_.size());
    if (is_new) {
        unused_.push_back({line, what, 1});
    } else {
        ++unused_[it->second].count;
    }
}

void Reader::statement(size_t line, const std::vector<std::string_view>& words) {
    const std::string_view key = words[0];
    const size_t args = words.size() - 1;
    auto numbers = [&](size_t first, size_t n) {
        // Holds three numbers at most, so callers pass n up to 3. Those not read stay 0: a
        // coordinate with only u gets 0 for v.
        std::array<double, 3> v{};
        for (size_t i = 0; i < n; ++i) v[i] = number(line, words[first + i]);
        return v;
    };
    if (key == "v") {
        // x y z, an optional weight, or a colour after x y z (some exporters).
        if (args != 3 && args != 4 && args != 6 && args != 7) {
            fail(line, "a point wants x y z, found " + std::to_string(args) + " numbers");
        }
        // The extra numbers are dropped, but they must still be numbers, or the line fails.
        for (size_t i = 4; i <= args; ++i) number(line, words[i]);
        const auto p = numbers(1, 3);
        points_.push_back({p[0], p[1], p[2]});
        if (args >= 6) note(line, "point colours are not used (the material colours the object)");
    } else if (key == "vt") {
        if (args < 1 || args > 3) {
            fail(line, "a texture coordinate wants u [v [w]], found " + std::to_string(args) +
                           " numbers");
        }
        const auto uv = numbers(1, args);
        texture_.push_back({uv[0], uv[1]});
        texture_lines_.push_back(line);
    } else if (key == "vn") {
        if (args != 3)
            fail(line, "a normal wants x y z, found " + std::to_string(args) + " numbers");
        const auto n = numbers(1, 3);
        normals_.push_back({n[0], n[1], n[2]});
    } else if (key == "f") {
        if (args < 3) {
            fail(line, "a face wants at least three corners, found " + std::to_string(args));
        }
        // Recorded before its corners are added, so that first is the index of the first of them.
        // An index stays valid while the corner list grows, which a pointer would not.
        polygons_.push_back({line, corners_.size(), args});
        for (size_t i = 1; i <= args; ++i) corners_.push_back(corner(line, words[i]));
    } else if (key == "usemtl") {
        const std::string name = args > 0 ? std::string(words[1]) : std::string();
        // The first name is kept for good. With a, b and then a again, only b gives a note.
        if (material_.empty()) {
            material_ = name;
        } else if (name != material_) {
            note(line, "a second material (\"usemtl " + name +
                           "\"): the object has one material, its faces share it");
        }
    } else if (!only_groups(key)) {
        note(line, unused_text(key));
    }
}

void Reader::check_indices() const {
    for (const RawPolygon& poly : polygons_) {
        for (size_t k = 0; k < poly.count; ++k) {
            const RawCorner& c = corners_[poly.first + k];
            auto check = [&](int64_t i, size_t count, const char* kind) {
                // Lets 0 through, which means that the corner has no such element. For the point
                // this cannot happen, as corner insists on one, and index returns nothing below 1.
                if (i <= static_cast<int64_t>(count)) return;
                const std::string has = count == 0
                                            ? std::string("no ") + kind + "s"
                                            : std::string(kind) + "s 1.." + std::to_string(count);
                fail(poly.line, "corner " + std::to_string(k + 1) + " names " + kind + " " +
                                    std::to_string(i) + ", but the file has " + has);
            };
            check(c.v, points_.size(), "point");
            check(c.vt, texture_.size(), "texture coordinate");
            check(c.vn, normals_.size(), "normal");
        }
    }
}

// Thousandths, as the object stores them.
void Reader::texture_coordinates(std::vector<std::array<int32_t, 2>>& st) const {
    st.resize(texture_.size());
    constexpr double kLargest = std::numeric_limits<int32_t>::max();
    for (size_t i = 0; i < texture_.size(); ++i) {
        for (size_t k = 0; k < 2; ++k) {
            // Rounded to the nearest thousandth: 0.25 becomes 250.
            const double v = std::round(texture_[i][k] * 1000);
            // Must come before the cast, which is undefined for a value that does not fit. 2147484
            // would become 2147484000, above the limit of 2147483647, and fails.
            if (std::abs(v) > kLargest) {
                std::ostringstream value;
                value << texture_[i][k];
                fail(texture_lines_[i], "texture coordinate " + value.str() +
                                            " is too far out to store in thousandths");
            }
            st[i][k] = static_cast<int32_t>(v);
        }
    }
}

realo operator-(const realo& a, const realo& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

void add(realo& to, const realo& v) {
    to.x += v.x;
    to.y += v.y;
    to.z += v.z;
}

// Perpendicular to both, and as long as twice the area of the triangle they span; add_faces uses
// that length as a weight.
realo cross(const realo& a, const realo& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Of unit length, or all zero for a vector of no length. Scaled down first
// so that the squares of large components do not overflow.
realo unit(const realo& v) {
    const double m = std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
    // Written as a negation so that a NaN in m ends here too, with the zero vector.
    if (!(m > 0) || !std::isfinite(m)) return {};
    // For 3, 0, 4 the largest is 4, so w is 0.75, 0, 1 with length 1.25, and the result is 0.6, 0,
    // 0.8.
    const realo w{v.x / m, v.y / m, v.z / m};
    const double len = std::sqrt(w.x * w.x + w.y * w.y + w.z * w.z);
    return {w.x / len, w.y / len, w.z / len};
}

// A quarter turn about x, the right-handed way that takes z to y: windings
// and the normals' sides stay as they were.
void Reader::turn_z_up() {
    for (std::vector<realo>* list : {&points_, &normals_}) {
        // A point at 0, 0, 1 goes to 0, 1, 0, and one at 0, 1, 0 goes to 0, 0, -1. The right side
        // is complete before p is assigned, so no component is overwritten too early.
        for (realo& p : *list) p = {p.x, p.z, -p.y};
    }
}

// The position goes to the object and is not added to the points, which are only scaled.
void Reader::place_points(TObjekt& o, const ObjPlacement& placement) const {
    o.setpos(placement.at[0], placement.at[1], placement.at[2]);
    o.punkte.reserve(points_.size());
    for (const realo& p : points_) {
        const realo q{p.x * placement.scale, p.y * placement.scale, p.z * placement.scale};
        // Finite input can still overflow when multiplied by a large scale.
        if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z)) {
            throw Error(filename_ + ": point " + std::to_string(o.punkte.size() + 1) +
                        " is out of range at this scale");
        }
        o.punkte.push_back(q);
    }
}

// The polygons as fans of triangles, with a normal per face and per point:
// the file's where its corners give them, else computed, per point from the
// faces around it weighted by their area.
void Reader::add_faces(TObjekt& o) const {
    std::vector<std::array<int32_t, 2>> st;
    texture_coordinates(st);
    // Sums for each point: the normals its corners name, and the area vectors of the triangles
    // around it. They stay apart so that the loop at the end can prefer the first.
    std::vector<realo> given(points_.size()), computed(points_.size());
    for (const RawPolygon& poly : polygons_) {
        const RawCorner* c = &corners_[poly.first];
        // Corner 0 is shared by all the triangles: five corners give 0 1 2, 0 2 3 and 0 3 4, so n
        // corners make n - 2 triangles.
        for (size_t k = 1; k + 1 < poly.count; ++k) {
            const RawCorner* tri[3] = {&c[0], &c[k], &c[k + 1]};
            Face face;
            realo from_file{};
            bool all_given = true;
            for (size_t i = 0; i < 3; ++i) {
                const RawCorner& rc = *tri[i];
                face[i].point = static_cast<int32_t>(rc.v);
                face[i].s = rc.vt ? st[static_cast<size_t>(rc.vt - 1)][0] : kNoTextureS;
                face[i].t = rc.vt ? st[static_cast<size_t>(rc.vt - 1)][1] : kNoTextureT;
                if (rc.vn) {
                    // Brought to unit length first, so that a long normal in the file does not
                    // outweigh the others in the sums.
                    const realo n = unit(normals_[static_cast<size_t>(rc.vn - 1)]);
                    add(from_file, n);
                    add(given[static_cast<size_t>(rc.v - 1)], n);
                } else {
                    all_given = false;
                }
            }
            const realo& a = o.punkte[static_cast<size_t>(face[0].point - 1)];
            const realo& b = o.punkte[static_cast<size_t>(face[1].point - 1)];
            const realo& d = o.punkte[static_cast<size_t>(face[2].point - 1)];
            // Left at its full length on purpose, as that is what weights the sums by area. It is
            // taken from the placed points, so a turn applies to it as it does to the file's
            // normals.
            const realo area = cross(b - a, d - a);
            for (const Corner& corner : face) {
                add(computed[static_cast<size_t>(corner.point - 1)], area);
            }
            realo n = all_given ? unit(from_file) : realo{};
            // Also reached when the file's three normals cancel out. A triangle without area then
            // keeps the zero vector.
            if (n == realo{}) n = unit(area);
            o.flachnormals.push_back(n);
            o.flache.push_back(face);
        }
    }
    o.normals.reserve(points_.size());
    for (size_t i = 0; i < points_.size(); ++i) {
        // One normal is pushed for each point, used or not, so that normals stays parallel to
        // punkte. A point that no face uses gets a zero vector.
        const realo n = unit(given[i]);
        o.normals.push_back(n == realo{} ? unit(computed[i]) : n);
    }
}

ObjImport Reader::finish(const ObjPlacement& placement) {
    if (polygons_.empty()) throw Error(filename_ + ": no faces (\"f\" lines)");
    // Faces store point numbers as int32_t, so a larger count would not survive the cast in
    // add_faces.
    if (points_.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        throw Error(filename_ + ": more points than an object can number");
    }
    // Comes before the faces are built, because add_faces uses the numbers as indexes directly.
    check_indices();
    Random random(0);
    ObjImport result{TObjekt(random), std::move(unused_)};
    // Turns points and normals together, before either is used, so that computed and given normals
    // agree.
    if (placement.z_up) turn_z_up();
    place_points(result.object, placement);
    add_faces(result.object);
    ++result.object.mesh_serial;
    return result;
}

// The carriage return counts as blank, so files with CRLF line ends read like those with LF.
bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

// The words are views into line, so its text must outlive them.
std::vector<std::string_view> words_of(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && is_blank(line[i])) ++i;
        const size_t start = i;
        while (i < line.size() && !is_blank(line[i])) ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

}  // namespace

ObjImport import_obj(std::string_view text, const std::string& filename,
                     const ObjPlacement& placement) {
    // The negated comparison refuses NaN as well as zero and negative scales.
    if (!(placement.scale > 0) || !std::isfinite(placement.scale)) {
        throw Error("the scale must be a finite number greater than 0");
    }
    // A UTF-8 byte order mark would otherwise stick to the first word and hide its key.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    Reader reader(filename);
    size_t number = 0;
    std::string joined;
    size_t joined_from = 0;
    while (!text.empty()) {
        const size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        ++number;
        // Comments are cut off before the backslash test, so a backslash inside a comment does not
        // continue the line.
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        while (!line.empty() && is_blank(line.back())) line.remove_suffix(1);
        // A backslash at the end carries the statement on to the next line;
        // its errors name the line it began on.
        if (!line.empty() && line.back() == '\\') {
            if (joined.empty()) joined_from = number;
            // The space keeps the words on either side apart. It also means joined is never empty
            // while a statement is being continued, which the tests on joined rely on.
            joined.append(line.substr(0, line.size() - 1)).push_back(' ');
            continue;
        }
        size_t first = number;
        // Declared outside the block below because line, and then the words, point into it until
        // statement returns.
        std::string whole;
        if (!joined.empty()) {
            first = joined_from;
            whole = std::move(joined) + std::string(line);
            // A moved-from string has no guaranteed content, so it is emptied explicitly before
            // the next continuation is tested.
            joined.clear();
            line = whole;
        }
        const std::vector<std::string_view> words = words_of(line);
        if (!words.empty()) reader.statement(first, words);
    }
    // When the text ends right after a backslash, the statement collected so far is still waiting
    // here.
    if (const auto words = words_of(joined); !words.empty()) reader.statement(joined_from, words);
    return reader.finish(placement);
}

}  // namespace umo
