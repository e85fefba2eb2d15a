/*
 * Turns references between a level's records into JSON and back. The registry functions give the
 * four kinds of record one shape, a size and a name lookup, so record_json and record_from_json
 * work on any of them. Names are followed in preference to indices, so a reference still finds its
 * record after the records have moved.
 */
#include "tools/record_refs.h"

#include <optional>

namespace umo {

// The lookup holds g by reference and size is taken now: use the registry only while g lives and
// its list keeps its length.
Registry object_registry(const GameFile& g) {
    return {"objekte", g.objekte.size(),
            [&g](size_t i) -> const std::string& { return g.objekte[i]->name; }};
}

Registry material_registry(const GameFile& g) {
    return {"texturen", g.texturen.size(),
            [&g](size_t i) -> const std::string& { return g.texturen[i]->name; }};
}

Registry animation_registry(const GameFile& g) {
    return {"animationen", g.animationen.size(),
            [&g](size_t i) -> const std::string& { return g.animationen[i]->name; }};
}

Registry sound_registry(const GameFile& g) {
    return {"sounds", g.sounds.size(),
            [&g](size_t i) -> const std::string& { return g.sounds[i].ort; }};
}

Json record_json(const Registry& r, int32_t index) {
    Json j;
    // The sign is tested first, because -1 cast to size_t would be a huge number.
    if (index >= 0 && static_cast<size_t>(index) < r.size) {
        const std::string& name = r.name(static_cast<size_t>(index));
        if (!name.empty()) j["name"] = name;
    }
    j["index"] = index;
    return j;
}

int32_t record_from_json(const JsonIn& j, const Registry& r, std::vector<std::string>* notes) {
    // A bare number is not checked against the registry, nor is an index without a name below, so
    // what record_json writes for an index that points at no record reads back unchanged.
    if (j.value().is_number()) return j.i32();
    std::optional<std::string> name;
    std::optional<int32_t> index;
    if (j.value().is_string()) {
        name = j.text();
    } else {
        j.expect_fields({"name", "index"});
        if (j.has("name")) name = j.field("name").text();
        if (j.has("index")) index = j.field("index").i32();
        if (!name && !index) j.fail("an index, a name, or {\"name\": ..., \"index\": ...}");
    }
    if (!name) return *index;
    const auto at = [&](int32_t i) { return i >= 0 && static_cast<size_t>(i) < r.size; };
    // A matching index settles duplicates before the search. With records A, B, A: name A with
    // index 2 gives 2, A alone is refused, and B with index 0 gives 1 and a note.
    if (index && at(*index) && r.name(static_cast<size_t>(*index)) == *name) return *index;
    std::vector<int32_t> named;
    for (size_t i = 0; i < r.size; ++i) {
        if (r.name(i) == *name) named.push_back(static_cast<int32_t>(i));
    }
    const std::string quoted = "\"" + *name + "\"";
    const std::string label = r.label;
    if (named.empty()) j.refuse("no record of " + label + " is named " + quoted);
    if (named.size() > 1) {
        j.refuse(std::to_string(named.size()) + " records of " + label + " are named " + quoted +
                 (index ? " and " + std::to_string(*index) + " is none of them" : "") +
                 ": give the index of the one meant");
    }
    if (index && notes) {
        notes->push_back(j.path() + ": " + quoted + " is " + label + "[" +
                         std::to_string(named[0]) + "] now, not " + std::to_string(*index) +
                         " as given; the name is followed");
    }
    return named[0];
}

}  // namespace umo
