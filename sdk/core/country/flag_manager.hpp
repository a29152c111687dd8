#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Image;
}

namespace rodove::sdk {

// The country flags the game has images for, under "Flags/" + a country code. Instance() may
// be called from any thread; the rest is main thread.
class FlagManager {
 public:
  // The one instance, made (and its list filled) under a lock so two threads asking at once
  // get the same one.
  static FlagManager& Instance();

  // Country codes with a flag image.
  std::vector<std::string> listFlagSuport;

  bool hasFlag(const std::string& countryCode) const;
  // One of listFlagSuport, each as likely (the game's random source).
  std::string getRanDomFlagSuport() const;
  // The flag of `countryCode`, else that of `defaultcode`, else null.
  std::shared_ptr<engine::Image> getFlagTexture(const std::string& countryCode,
                                                const std::string& defaultcode) const;
  // The same image, drawn as a sprite.
  std::shared_ptr<engine::Image> getFlagSprite(const std::string& countryCode,
                                               const std::string& defaultcode) const;

  // "Flags/vn" for "vn"; nothing (logged) for a code that is not two lower-case letters, so a
  // country text from a device or a server never walks the resource tree.
  static std::optional<std::string> flagPath(const std::string& countryCode);
};

}  // namespace rodove::sdk
