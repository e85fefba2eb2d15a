/*
 * Lists an object with its ancestors and turns such a list into one matrix. walk refills a single
 * vector and marks the parents it meets with the number of the current walk, so the marks need no
 * clearing in between. chain_matrix multiplies the link matrices from the list's last entry back
 * to its first.
 */
#include "render/parent_chain.h"

#include <algorithm>

#include "scene/world.h"

namespace umo {

const std::vector<const TObjekt*>& ParentChain::walk(const World& world, const TObjekt& o) {
    chain_.clear();
    // New entries hold 0, a number no walk uses.
    if (met_.size() < world.objekte.size()) met_.resize(world.objekte.size(), 0);
    if (++walk_ == 0) {
        // The walk numbers went round: forget every earlier walk.
        std::fill(met_.begin(), met_.end(), 0);
        walk_ = 1;
    }
    // o is known by its address (it need not be in objekte), its parents by
    // their index.
    chain_.push_back(&o);
    for (int32_t parent = o.parent;;) {
        const TObjekt* next = world.objekt_at(parent);
        // The object itself carries no mark, hence the address test: if 5 has parent 8 and 8 has
        // parent 5, the chain of 5 is 5, 8.
        if (next == nullptr || next == &o) break;
        uint32_t& met = met_[static_cast<size_t>(parent)];
        if (met == walk_) break;
        met = walk_;
        chain_.push_back(next);
        parent = next->parent;
    }
    return chain_;
}

Matrix4 link_matrix(const TObjekt& t) {
    Matrix4 m = translation(static_cast<float>(t.pos[0]), static_cast<float>(t.pos[1]),
                            static_cast<float>(t.pos[2]));
    const float rx = static_cast<float>(t.pos[3]);
    const float ry = static_cast<float>(t.pos[4]);
    const float rz = static_cast<float>(t.pos[5]);
    if (t.name == "Camera") {
        return m * rotation(ry, 1) * rotation(rx, 0) * rotation(rz, 2);
    }
    return m * rotation(rx, 0) * rotation(ry, 1) * rotation(rz, 2);
}

Matrix4 chain_matrix(const std::vector<const TObjekt*>& chain) {
    Matrix4 m;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) m = m * link_matrix(**it);
    return m;
}

}  // namespace umo
