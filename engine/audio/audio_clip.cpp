/*
 * Works out how long a WAV file plays from its chunk headers, without reading the samples. It
 * takes the byte rate from the format chunk and divides the data chunk's size by it. A file that
 * cannot be opened, is not RIFF/WAVE or ends before a data chunk gives 0.0.
 */
#include "engine/audio/audio_clip.hpp"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

// Lowest byte first, whatever the machine's own order: bytes 10 27 00 00 (hex) give 10000.
std::uint32_t readU32(const unsigned char* p) {
  return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
         (std::uint32_t(p[3]) << 24);
}

}  // namespace

double wavLengthSeconds(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return 0.0;
  std::array<unsigned char, 12> riff{};
  if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return 0.0;
  if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0) {
    return 0.0;
  }
  std::uint32_t byteRate = 0;
  // Chunks may come in any order; the format chunk gives the byte rate, the data chunk the size.
  for (;;) {
    std::array<unsigned char, 8> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return 0.0;
    const std::uint32_t size = readU32(header.data() + 4);
    if (std::memcmp(header.data(), "fmt ", 4) == 0) {
      std::array<unsigned char, 16> fmt{};
      if (size < fmt.size() || !in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) {
        return 0.0;
      }
      byteRate = readU32(fmt.data() + 8);
      // Skips the rest of the chunk plus the pad byte after an odd size: 18 skips 2, 17 skips 1 +
      // 1.
      in.seekg(static_cast<std::streamoff>(size - fmt.size() + (size & 1u)), std::ios::cur);
    } else if (std::memcmp(header.data(), "data", 4) == 0) {
      // For example, 352800 bytes at 176400 bytes per second give 2.0.
      return byteRate > 0 ? static_cast<double>(size) / byteRate : 0.0;
    } else {
      in.seekg(static_cast<std::streamoff>(size + (size & 1u)), std::ios::cur);
    }
    if (!in) return 0.0;
  }
}

}  // namespace engine
