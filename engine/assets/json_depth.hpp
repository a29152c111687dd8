#pragma once

namespace engine {

// How deeply objects and lists may nest in any JSON text the program reads, so that neither
// reading nor writing one back (both walk the tree) can overflow the stack. Configuration
// texts and profiles nest a handful of levels.
inline constexpr int kMaxJsonDepth = 512;

}  // namespace engine
