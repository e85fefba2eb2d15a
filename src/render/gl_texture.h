#pragma once

#include <cstdint>

namespace umo {

// Owns one GL texture name and deletes it when it goes; for textures the
// program makes for itself rather than for the scene records.
class GlTexture {
  public:
    GlTexture() = default;
    explicit GlTexture(uint32_t name) : name_(name) {}
    ~GlTexture();
    GlTexture(GlTexture&& other) noexcept : name_(other.release()) {}
    GlTexture& operator=(GlTexture&& other) noexcept;
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    uint32_t get() const { return name_; }
    uint32_t release() {
        const uint32_t n = name_;
        name_ = 0;
        return n;
    }

  private:
    uint32_t name_ = 0;
};

}  // namespace umo
