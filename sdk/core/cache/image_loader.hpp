#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/image.hpp"
#include "engine/render/sprite.hpp"

namespace engine {
class Scene;
}

namespace rodove::sdk {

using onLoadImageTexture = std::function<void(std::shared_ptr<engine::Image>)>;
using onLoadImageSprite = std::function<void(std::shared_ptr<engine::Sprite>)>;

// An image request waiting for the one in progress.
struct Object4Imageloadder {
  std::string url{};
  onLoadImageTexture cbTT{};
  onLoadImageSprite cbSP{};
  // Answer with a texture, else with a sprite.
  bool isTexture = true;
  // The size asked for; the decoded picture brings its own.
  int wImg = 0;
  int hImg = 0;
};

// Loads pictures by URL one at a time, first in first out, from the cache folder when the
// file is there and from the web otherwise, keeping what it downloads as PNG in the cache for
// ever. A failed download answers nothing. Main thread: a cached picture answers at once, a
// downloaded one in the frame that brings it.
class ImageLoader final : public engine::Component {
 public:
  static constexpr const char* kObjectName = "ImageLoader";

  // Makes the loader on an object kept across scene loads, or returns the registered one.
  static ImageLoader& CreateInScene(engine::Scene& scene);
  // The first one created; null when none is.
  static ImageLoader* Instance();

  static void loadImageTexture(const std::string& url, int w, int h, onLoadImageTexture cb);
  static void LoadImageSprite(const std::string& url, int w, int h, onLoadImageSprite cb);
  // The profile picture of a social-network user id, w x h, as a sprite; the id is
  // percent-encoded, so it can only ever name a user.
  static void loadImageFB(const std::string& fbId, onLoadImageSprite s, int w, int h);

  // The cache file name of a URL: the Base64 of the URL ("/" written "_") and its extension
  // when that is 2 to 4 letters or digits, else ".txt" (typeData 0), ".jpg" (1) or ".dat".
  // A name past kMaxCacheNameLength keeps a prefix and a hash of the whole URL instead, so
  // any URL gives one plain file name within the file-system's limit.
  static std::string url2nameData(const std::string& url, int typeData);
  static constexpr std::size_t kMaxCacheNameLength = 200;

  // The cached picture of that name; null when missing, or when it does not decode, in which
  // case the file is deleted so that the next request downloads it again.
  static std::shared_ptr<engine::Image> loadTexttureFromCache(const std::string& name, int w,
                                                              int h);
  // A sprite over the whole texture, pivot at (0, 0); null for a missing texture.
  static std::shared_ptr<engine::Sprite> CreateSprite(std::shared_ptr<engine::Image> texture);
  // Writes the texture as PNG to "<cache folder>/<name>" by replacement; failures are logged.
  static void saveTextturetocache(const std::shared_ptr<engine::Image>& texture,
                                  const std::string& name);
  // The same to name + ".png" directly under the persistent data path.
  static void SaveTexture(const std::shared_ptr<engine::Image>& texture, const std::string& name);
  // Passes a whole-texture sprite of name + ".png" under the data path to action, when that
  // file is there and decodes; otherwise nothing.
  static void LoadSprite(const std::string& name, int width, int height,
                         const onLoadImageSprite& action);

  // Where loadImageFB asks for profile pictures.
  std::string profilePictureHost = "https://graph.facebook.com";

  // The callbacks of the request in progress.
  onLoadImageTexture cbTT{};
  onLoadImageSprite cbSP{};
  bool isloading = false;
  std::deque<Object4Imageloadder> listLoad{};

  ~ImageLoader() override;

 protected:
  // The first loader created registers itself; a later one does not replace it.
  void awake() override;
  void onDestroy() override;

 private:
  void request(Object4Imageloadder entry);
  engine::Routine downloadStep(Object4Imageloadder entry);
  void answer(const std::shared_ptr<engine::Image>& texture);
  void startNext();
};

}  // namespace rodove::sdk
