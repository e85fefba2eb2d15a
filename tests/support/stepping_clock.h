#pragma once

#include <cstdint>

#include "platform/fake_platform.h"

namespace umo::test {

// The fake platform with a clock that runs on by step milliseconds after each
// read, so that a test sees which of two reads came first. With step 0 it is
// the plain fake platform.
class SteppingClock : public FakePlatform {
  public:
    uint32_t step = 0;

    uint32_t ticks() const override {
        const uint32_t t = FakePlatform::ticks() + ran_on_;
        ran_on_ += step;
        return t;
    }

  private:
    mutable uint32_t ran_on_ = 0;
};

}  // namespace umo::test
