/*
 * Lists one assets folder and registers a template for each .json file directly in it, without
 * entering subfolders. No record is read here: that waits until a template is built.
 */
#include "engine/assets/content_folder.hpp"

#include <filesystem>
#include <system_error>

#include "engine/assets/content_record.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/log.hpp"

namespace engine {

void registerContentFolder(const std::string& folder, const std::string& prefix,
                           std::string_view what, ContentBuilder build) {
  const std::filesystem::path dir = Resources::assetsDir() / folder;
  std::error_code ec;
  int count = 0;
  // Given an error code, a folder that cannot be opened yields an empty range instead of throwing,
  // and the log below reports it.
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    const std::string name = entry.path().stem().string();
    const std::string contentPath = folder + "/" + name;
    // The builder outlives this call, so it captures copies.
    Resources::registerTemplate(
        prefix + name, [build, name, contentPath](Scene& scene, Transform* parent) {
          return build(scene, parent, name, ContentRecord::load(contentPath));
        });
    ++count;
  }
  if (ec || count == 0) {
    logError(std::string(what) + "s: no " + std::string(what) + " content in " + dir.string() +
             (ec ? ": " + ec.message() : std::string()));
  }
}

}  // namespace engine
