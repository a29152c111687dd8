#include "sdk/core/cache/down_load_util.hpp"

#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/net/http_wait.hpp"
#include "sdk/core/cache/file_handler.hpp"
#include "sdk/core/cache/image_loader.hpp"
#include "sdk/core/cache/web_download.hpp"
#include "sdk/core/registered_instance.hpp"

namespace rodove::sdk {
namespace {

using Slot = RegisteredInstance<DownLoadUtil>;

// A given path this short is no path: the file goes to the cache under its URL's name.
constexpr std::size_t kShortestGivenPath = 3;

}  // namespace

DownLoadUtil& DownLoadUtil::CreateInScene(engine::Scene& scene) {
  if (DownLoadUtil* existing = Slot::get()) return *existing;
  engine::GameObject& object = scene.create(kObjectName);
  scene.keepAcrossLoads(object);
  return object.add<DownLoadUtil>();
}

DownLoadUtil* DownLoadUtil::Instance() {
  return Slot::get();
}

DownLoadUtil::~DownLoadUtil() {
  Slot::release(this);
}

void DownLoadUtil::awake() {
  Slot::claim(this);
}

void DownLoadUtil::onDestroy() {
  Slot::release(this);
}

std::string DownLoadUtil::pathCache() {
  return engine::Engine::current().dataPath().string() + "/caches";
}

void DownLoadUtil::checkDirecCache() {
  std::error_code ec;
  std::filesystem::create_directories(pathCache() + "/", ec);
  if (ec) engine::logError("mysdk: ex=" + ec.message() + " (" + pathCache() + ")");
}

void DownLoadUtil::downloadText(const std::string& url, const std::string& path,
                                onDownloadFile cb) {
  download("downloadText", url, path, 0, std::move(cb));
}

void DownLoadUtil::downloadImg(const std::string& url, const std::string& path, onDownloadFile cb) {
  download("downloadImg", url, path, 1, std::move(cb));
}

void DownLoadUtil::downloadData(const std::string& url, const std::string& path,
                                onDownloadFile cb) {
  download("downloadData", url, path, 2, std::move(cb));
}

void DownLoadUtil::download(const char* logName, const std::string& url, const std::string& path,
                            int typeData, onDownloadFile cb) {
  engine::logDebug(std::string("mysdk: ") + logName + "=" + url);
  DownLoadUtil* self = Instance();
  if (!self) return;
  Object4DownloadUtil entry{url, path, typeData, std::move(cb)};
  if (path.size() < kShortestGivenPath) {
    entry.path = pathCache() + "/" + ImageLoader::url2nameData(url, typeData);
    if (FileHandler::isExist(entry.path)) {
      if (entry.cb) entry.cb(1);
      return;
    }
  }
  self->doDownloadData(std::move(entry));
}

void DownLoadUtil::doDownloadData(Object4DownloadUtil entry) {
  if (isloading) {
    engine::logDebug("mysdk: DownLoadUtil-doDownloadData: pending");
    listLoad.push_back(std::move(entry));
    return;
  }
  cb = entry.cb;
  isloading = true;
  startRoutine(downloadStep(std::move(entry)));
}

engine::Routine DownLoadUtil::downloadStep(Object4DownloadUtil entry) {
  engine::logDebug("mysdk: DownLoadUtil=" + entry.url + ", type=" + std::to_string(entry.typeData));
  if (!isWebLink(entry.url)) {
    isloading = false;
    engine::logWarning("mysdk: DownLoadUtil err=not an http or https link: " + entry.url);
    finish(std::move(cb), -1);
    co_return;
  }
  engine::HttpRequest request = downloadRequest(entry.url);
  const engine::HttpResponse response = co_await engine::waitForHttp(std::move(request));
  isloading = false;
  if (!isDownloaded(response)) {
    engine::logWarning("mysdk: DownLoadUtil err=" + downloadError(response));
    finish(std::move(cb), -1);
    co_return;
  }
  checkDirecCache();
  // Text and bytes are written alike: the answer's bytes as they came.
  if (!FileHandler::writeBytes(entry.path, response.body)) {
    engine::logWarning("mysdk: DownLoadUtil err=cannot write " + entry.path);
    finish(std::move(cb), -1);
    co_return;
  }
  engine::logDebug("mysdk: DownLoadUtil done 1");
  finish(std::move(cb), 1);
}

void DownLoadUtil::finish(onDownloadFile answer, int state) {
  cb = nullptr;
  if (answer) answer(state);
  if (listLoad.empty()) return;
  Object4DownloadUtil next = std::move(listLoad.front());
  listLoad.pop_front();
  doDownloadData(std::move(next));
}

}  // namespace rodove::sdk
