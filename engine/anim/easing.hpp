#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The shape of a tween's progress over time. In* starts slowly, Out* ends slowly, InOut* does
// both. Back overshoots, Elastic springs past the end and settles, Bounce lands like a ball.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// What a tween uses when its maker names no ease.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for linear progress t in [0, 1]: 0 at t = 0 and 1 at t = 1 for every ease;
// Back and Elastic leave [0, 1] in between. t outside [0, 1] is clamped.
float applyEase(Ease ease, float t);

// The ease named as in content files ("OutQuart", "InOutBack", "Linear"); none when unknown.
std::optional<Ease> easeFromName(std::string_view name);
std::string_view easeName(Ease ease);

}  // namespace engine
