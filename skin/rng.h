#pragma once
// Small deterministic generator: the pictures and sounds must come out
// byte-identical on every build, so nothing may depend on time or on the host.
#include <cstdint>

namespace skin {

class Lcg {
 public:
  explicit Lcg(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  double next() {  // in [0, 1)
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) / 16777216.0;
  }
  double between(double lo, double hi) { return lo + (hi - lo) * next(); }

 private:
  std::uint32_t state_;
};

}  // namespace skin
