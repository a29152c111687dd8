#pragma once

// The audio-ad providers, by the int stored for each.
enum class AdAudioType { Odeeo = 0 };
