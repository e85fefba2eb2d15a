/*
 * Looks up a cached shape by index, growing the cache as needed; a later call that grows it
 * invalidates references returned earlier.
 */
#include "render/measured_shapes.h"

namespace umo {

const MeasuredShapes::Measured& MeasuredShapes::of(size_t index, const TObjekt& o,
                                                   uint64_t& serials) {
    if (measured_.size() <= index) measured_.resize(index + 1);
    Measured& m = measured_[index];
    if (!m.stamp.of(o)) {
        m.stamp = MeshStamp(o);
        m.serial = ++serials;
        m.shape = measure_shape(o);
    }
    return m;
}

}  // namespace umo
