#pragma once

namespace GamePlugins {

// Where a screen of the SDK's screen stack stands.
enum class ScreenStatus { Foreground = 0, Background = 1, Destroy = 2 };

}  // namespace GamePlugins
