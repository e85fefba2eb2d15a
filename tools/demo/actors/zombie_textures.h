#pragma once

#include <cstdint>
#include <vector>

namespace umo::demo::actors {

// The three zombie skins, painted by code (n = 1 .. 3): an office worker in
// a torn white shirt and tie, a labourer in a red check shirt and jeans, and
// a rotting one in a dark rag of a shirt. The material file's bytes.
std::vector<uint8_t> zombie_material(int32_t n);

}  // namespace umo::demo::actors
