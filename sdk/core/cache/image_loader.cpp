#include "sdk/core/cache/image_loader.hpp"

#include <cstdint>
#include <span>
#include <utility>

#include <fmt/format.h>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/net/http_wait.hpp"
#include "engine/net/percent_encoding.hpp"
#include "sdk/core/cache/down_load_util.hpp"
#include "sdk/core/cache/file_handler.hpp"
#include "sdk/core/cache/web_download.hpp"
#include "sdk/core/registered_instance.hpp"

namespace rodove::sdk {
namespace {

using Slot = RegisteredInstance<ImageLoader>;

constexpr glm::vec2 kSpritePivot{0.0f, 0.0f};

std::string cachePath(const std::string& name) {
  return DownLoadUtil::pathCache() + "/" + name;
}

std::shared_ptr<engine::Image> decodeBytes(const std::string& bytes) {
  return engine::Image::decode(
      std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

void writePng(const std::shared_ptr<engine::Image>& texture, const std::string& path,
              const char* errorPrefix) {
  // Pixels carry no filter or wrap here: a backend samples every image alike.
  const auto png = texture->encodePng();
  if (!png) {
    engine::logError(std::string(errorPrefix) + "cannot encode a PNG for " + path);
  } else if (!FileHandler::writeBytes(path, *png)) {
    engine::logError(std::string(errorPrefix) + "cannot write " + path);
  }
}

}  // namespace

ImageLoader& ImageLoader::CreateInScene(engine::Scene& scene) {
  if (ImageLoader* existing = Slot::get()) return *existing;
  engine::GameObject& object = scene.create(kObjectName);
  scene.keepAcrossLoads(object);
  return object.add<ImageLoader>();
}

ImageLoader* ImageLoader::Instance() {
  return Slot::get();
}

ImageLoader::~ImageLoader() {
  Slot::release(this);
}

void ImageLoader::awake() {
  Slot::claim(this);
}

void ImageLoader::onDestroy() {
  Slot::release(this);
}

void ImageLoader::loadImageTexture(const std::string& url, int w, int h, onLoadImageTexture cb) {
  if (ImageLoader* self = Instance()) {
    self->request(Object4Imageloadder{url, std::move(cb), nullptr, true, w, h});
  }
}

void ImageLoader::LoadImageSprite(const std::string& url, int w, int h, onLoadImageSprite cb) {
  if (ImageLoader* self = Instance()) {
    self->request(Object4Imageloadder{url, nullptr, std::move(cb), false, w, h});
  }
}

void ImageLoader::loadImageFB(const std::string& fbId, onLoadImageSprite s, int w, int h) {
  ImageLoader* self = Instance();
  if (!self) return;
  const std::string url =
      self->profilePictureHost +
      fmt::format("/{0}/picture?width={1}&height={2}", engine::percentEncoded(fbId), w, h);
  LoadImageSprite(url, w, h, std::move(s));
}

void ImageLoader::request(Object4Imageloadder entry) {
  if (isloading) {
    listLoad.push_back(std::move(entry));
    return;
  }
  cbTT = entry.cbTT;
  cbSP = entry.cbSP;
  isloading = true;
  startRoutine(downloadStep(std::move(entry)));
}

engine::Routine ImageLoader::downloadStep(Object4Imageloadder entry) {
  const std::string name = url2nameData(entry.url, 1);
  if (FileHandler::isExist(cachePath(name))) {
    if (!cbTT && !cbSP) {
      isloading = false;
      startNext();
      co_return;
    }
    // A file that does not decode is deleted there, and the picture is downloaded again.
    if (auto texture = loadTexttureFromCache(name, entry.wImg, entry.hImg)) {
      answer(texture);
      isloading = false;
      startNext();
      co_return;
    }
  }
  if (!isWebLink(entry.url)) {
    engine::logWarning("mysdk: ImageLoader refuses a link that is not http or https: " + entry.url);
  } else {
    engine::HttpRequest request = downloadRequest(entry.url);
    const engine::HttpResponse response = co_await engine::waitForHttp(std::move(request));
    std::shared_ptr<engine::Image> texture;
    if (!isDownloaded(response)) {
      engine::logWarning("mysdk: ImageLoader err=" + downloadError(response) + " " + entry.url);
    } else if (!(texture = decodeBytes(response.body))) {
      engine::logWarning("mysdk: ImageLoader err=not a picture " + entry.url);
    }
    if (texture) {
      answer(texture);
      saveTextturetocache(texture, name);
    }
  }
  isloading = false;
  startNext();
}

// Called while the request still counts as loading, so a request made by a callback waits
// in the queue instead of starting beside this one and losing its callback to startNext.
void ImageLoader::answer(const std::shared_ptr<engine::Image>& texture) {
  onLoadImageTexture textureCb = std::move(cbTT);
  onLoadImageSprite spriteCb = std::move(cbSP);
  cbTT = nullptr;
  cbSP = nullptr;
  if (textureCb) textureCb(texture);
  if (spriteCb) spriteCb(CreateSprite(texture));
}

void ImageLoader::startNext() {
  cbTT = nullptr;
  cbSP = nullptr;
  if (listLoad.empty()) return;
  Object4Imageloadder next = std::move(listLoad.front());
  listLoad.pop_front();
  request(std::move(next));
}

std::shared_ptr<engine::Image> ImageLoader::loadTexttureFromCache(const std::string& name, int,
                                                                  int) {
  const std::string path = cachePath(name);
  const auto bytes = FileHandler::readBytes(path);
  if (!bytes) return nullptr;
  std::shared_ptr<engine::Image> texture = decodeBytes(*bytes);
  if (!texture) {
    engine::logWarning("mysdk: ImageLoader deletes a cached file that is not a picture: " + path);
    FileHandler::Delete(path);
  }
  return texture;
}

std::shared_ptr<engine::Sprite> ImageLoader::CreateSprite(std::shared_ptr<engine::Image> texture) {
  return engine::Sprite::whole(std::move(texture), kSpritePivot);
}

void ImageLoader::saveTextturetocache(const std::shared_ptr<engine::Image>& texture,
                                      const std::string& name) {
  if (!texture) return;
  DownLoadUtil::checkDirecCache();
  writePng(texture, cachePath(name), "mysdk: ImageLoader-saveTextturetocache err=");
}

void ImageLoader::SaveTexture(const std::shared_ptr<engine::Image>& texture,
                              const std::string& name) {
  if (!texture) return;
  writePng(texture, engine::Engine::current().dataPath().string() + "/" + name + ".png",
           "mysdk: ImageLoader-SaveTexture err=");
}

void ImageLoader::LoadSprite(const std::string& name, int, int, const onLoadImageSprite& action) {
  const std::string path = engine::Engine::current().dataPath().string() + "/" + name + ".png";
  if (!FileHandler::isExist(path)) return;
  const auto bytes = FileHandler::readBytes(path);
  auto texture = bytes ? decodeBytes(*bytes) : nullptr;
  if (texture && action) action(CreateSprite(std::move(texture)));
}

}  // namespace rodove::sdk
