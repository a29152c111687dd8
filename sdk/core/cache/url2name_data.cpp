#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string_view>

#include <fmt/format.h>

#include "sdk/core/cache/image_loader.hpp"

namespace rodove::sdk {
namespace {

// The part after the last dot is kept as the extension when it has this many characters.
constexpr std::size_t kShortestExtension = 2;
constexpr std::size_t kLongestExtension = 4;
// What a long name keeps of its Base64 before the hash: the name stays readable by its start
// and, with the dot and the extension, well under the usual 255-byte limit.
constexpr std::size_t kLongNamePrefix = 160;

std::string base64(std::string_view bytes) {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const std::uint32_t n = static_cast<std::uint8_t>(bytes[i]) << 16 |
                            static_cast<std::uint8_t>(bytes[i + 1]) << 8 |
                            static_cast<std::uint8_t>(bytes[i + 2]);
    out += kAlphabet[n >> 18 & 63];
    out += kAlphabet[n >> 12 & 63];
    out += kAlphabet[n >> 6 & 63];
    out += kAlphabet[n & 63];
  }
  const std::size_t left = bytes.size() - i;
  if (left > 0) {
    std::uint32_t n = static_cast<std::uint8_t>(bytes[i]) << 16;
    if (left == 2) n |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
    out += kAlphabet[n >> 18 & 63];
    out += kAlphabet[n >> 12 & 63];
    out += left == 2 ? kAlphabet[n >> 6 & 63] : '=';
    out += '=';
  }
  return out;
}

// FNV-1a, 64 bits: stable across runs and builds, which std::hash is not promised to be.
std::uint64_t fnv1a(std::string_view bytes) {
  std::uint64_t h = 14695981039346656037ULL;
  for (char c : bytes) {
    h ^= static_cast<std::uint8_t>(c);
    h *= 1099511628211ULL;
  }
  return h;
}

// Only letters and digits: an extension can never carry "/", "?" or another dot into a path.
bool isPlainExtension(std::string_view afterDot) {
  return afterDot.size() >= kShortestExtension && afterDot.size() <= kLongestExtension &&
         std::all_of(afterDot.begin(), afterDot.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

const char* defaultExtension(int typeData) {
  if (typeData == 1) return ".jpg";
  if (typeData == 0) return ".txt";
  return ".dat";
}

}  // namespace

std::string ImageLoader::url2nameData(const std::string& url, int typeData) {
  std::string_view base = url;
  std::string ext = defaultExtension(typeData);
  const std::size_t dot = url.rfind('.');
  if (dot != std::string::npos && isPlainExtension(std::string_view(url).substr(dot + 1))) {
    base = std::string_view(url).substr(0, dot);
    ext = url.substr(dot);
  }
  std::string encoded = base64(base);
  std::replace(encoded.begin(), encoded.end(), '/', '_');
  if (encoded.size() + ext.size() > kMaxCacheNameLength) {
    encoded = fmt::format("{}-{:016x}", encoded.substr(0, kLongNamePrefix), fnv1a(url));
  }
  return encoded + ext;
}

}  // namespace rodove::sdk
