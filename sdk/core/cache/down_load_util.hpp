#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"

namespace engine {
class Scene;
}

namespace rodove::sdk {

// The state of a finished file download: 1 done, -1 failed.
using onDownloadFile = std::function<void(int state)>;

// A download waiting for the one in progress.
struct Object4DownloadUtil {
  std::string url{};
  std::string path{};
  // 0 text, 1 image, 2 data: picks the cache name's default extension.
  int typeData = 0;
  onDownloadFile cb{};
};

// Downloads text, image and data files one at a time, in the order asked, into the cache
// folder under the persistent data path (or to a path the caller gives). A file already in
// the cache answers at once; nothing expires. Main thread: callbacks run on it, from the
// frame that brings the answer (or at once for a cached file).
class DownLoadUtil final : public engine::Component {
 public:
  static constexpr const char* kObjectName = "DownLoadUtil";

  // Makes the loader on an object kept across scene loads, or returns the registered one.
  static DownLoadUtil& CreateInScene(engine::Scene& scene);
  // The first one created; null when none is.
  static DownLoadUtil* Instance();

  // The persistent data path + "/caches".
  static std::string pathCache();
  // Creates the cache folder when it is missing; a failure is logged.
  static void checkDirecCache();

  // Downloads `url` to `path`, or, when path has 2 characters or fewer, to its name in the
  // cache; typeData 0, 1 and 2. cb may be empty.
  static void downloadText(const std::string& url, const std::string& path, onDownloadFile cb);
  static void downloadImg(const std::string& url, const std::string& path, onDownloadFile cb);
  static void downloadData(const std::string& url, const std::string& path, onDownloadFile cb);

  // The callback of the download in progress.
  onDownloadFile cb{};
  bool isloading = false;
  std::deque<Object4DownloadUtil> listLoad{};

  ~DownLoadUtil() override;

 protected:
  // The first loader created registers itself; a later one does not replace it.
  void awake() override;
  void onDestroy() override;

 private:
  static void download(const char* logName, const std::string& url, const std::string& path,
                       int typeData, onDownloadFile cb);
  void doDownloadData(Object4DownloadUtil entry);
  engine::Routine downloadStep(Object4DownloadUtil entry);
  void finish(onDownloadFile answer, int state);
};

}  // namespace rodove::sdk
