#pragma once

#include <filesystem>
#include <string>

namespace engine {

// A sound file known by name ("Dash" is sounds/Dash.wav). Owned by the AudioService for the
// life of the engine, so components may keep plain pointers to clips.
struct AudioClip {
  std::string name;
  std::filesystem::path path;
  // Seconds of sound; 0 when the file's header does not tell (compressed files).
  double lengthSeconds = 0.0;
};

// Seconds of sound in a PCM WAV file, from its header; 0 when it is not a readable WAV file.
double wavLengthSeconds(const std::filesystem::path& path);

}  // namespace engine
