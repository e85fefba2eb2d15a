#include "demo/actors/keyframes.h"

#include "core/error.h"
#include "core/random.h"

namespace umo::actors {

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

std::vector<realo> to_realos(const std::vector<Vec3>& list) {
    std::vector<realo> out;
    out.reserve(list.size());
    for (const auto& v : list) out.push_back({v.x, v.y, v.z});
    return out;
}

}  // namespace

TAnimation transform_animation(const std::vector<PoseKey>& keys) {
    check_times(keys);
    TAnimation a = empty_animation(1);
    for (auto k = keys.rbegin(); k != keys.rend(); ++k) {
        a.keys.push_back(k->time);
        a.fade.push_back(k->fade);
        a.pos.push_back(k->pos);
    }
    return a;
}

TAnimation mesh_animation(const std::vector<MeshKey>& keys) {
    check_times(keys);
    TAnimation a = empty_animation(2);
    for (auto k = keys.rbegin(); k != keys.rend(); ++k) {
        a.keys.push_back(k->time);
        a.fade.push_back(k->fade);
        a.punkte.push_back(to_realos(k->frame.points));
        a.fnormals.push_back(to_realos(k->frame.face_normals));
        a.normals.push_back(to_realos(k->frame.vertex_normals));
    }
    return a;
}

}  // namespace umo::actors
