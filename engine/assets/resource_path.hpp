#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// Rules for resource paths such as "Popup/PopupRate" or "Level/Lv 3": relative, '/'-separated
// names under the assets folder.
namespace resource_path {

// Extensions tried, in order, when a path names no existing file as given.
inline constexpr std::string_view kExtensions[] = {".json", ".txt", ".png"};

// False for an empty or absolute path, a ".." component (which could reach outside the
// assets folder), a backslash or a NUL.
bool isValid(std::string_view path);

// The file under `root` the path names: the path as given when that is a regular file, else
// the first of the path + each extension that is. Nothing for an invalid path.
std::optional<std::filesystem::path> findFile(const std::filesystem::path& root,
                                              std::string_view path);

}  // namespace resource_path
}  // namespace engine
