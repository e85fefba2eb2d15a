#include "demo/actors/keyframes.h"

#include "core/error.h"
#include "core/random.h"

namespace umo::demo::actors {

namespace {

TAnimation empty_animation(int32_t art) {
    Random names(1);  // only the record's default name draws from it
    TAnimation a(names);
    a.art = art;
    return a;
}

template <typename Key>
void check_times(const std::vector<Key>& keys) {
    if (keys.size() < 2 || keys.front().time != 0) {
        throw Error("an animation needs two keys or more, the first at 0 ms");
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        if (keys[i].time <= keys[i - 1].time) throw Error("animation key times must rise");
    }
}

// The keys stored as the files hold them, the last first: time and easing,
// and what store(animation, key) adds of the key's own.
template <typename Key, typename Store>
TAnimation stored_last_first(int32_t art, const std::vector<Key>& keys, const Store& store) {
    check_times(keys);
    TAnimation a = empty_animation(art);
    for (auto k = keys.rbegin(); k != keys.rend(); ++k) {
        a.keys.push_back(k->time);
        a.fade.push_back(k->fade);
        store(a, *k);
    }
    return a;
}

}  // namespace

TAnimation transform_animation(const std::vector<PoseKey>& keys) {
    return stored_last_first(1, keys,
                             [](TAnimation& a, const PoseKey& k) { a.pos.push_back(k.pos); });
}

TAnimation mesh_animation(const std::vector<MeshKey>& keys) {
    return stored_last_first(2, keys, [](TAnimation& a, const MeshKey& k) {
        a.punkte.push_back(k.frame.points);
        a.fnormals.push_back(k.frame.face_normals);
        a.normals.push_back(k.frame.vertex_normals);
    });
}

}  // namespace umo::demo::actors
