/*
 * Checks resource paths as plain text, then matches them to regular files, trying the exact name
 * before the known extensions.
 */
#include "engine/assets/resource_path.hpp"

#include <string>
#include <system_error>

namespace engine::resource_path {

bool isValid(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  if (path.find('\\') != std::string_view::npos) return false;
  if (path.find('\0') != std::string_view::npos) return false;
  std::size_t start = 0;
  // Compares whole components, so "a/../b" is refused while "a..b" passes. After the last one,
  // start becomes size + 1 and ends the loop.
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::filesystem::path> findFile(const std::filesystem::path& root,
                                              std::string_view path) {
  if (!isValid(path)) return std::nullopt;
  auto isFile = [](const std::filesystem::path& p) {
    // With an error code, a failed lookup counts as no file instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
  };
  const std::filesystem::path given = root / std::filesystem::path(std::string(path));
  if (isFile(given)) return given;
  for (std::string_view ext : kExtensions) {
    std::filesystem::path candidate = given;
    // Appends to the name and replaces nothing: "a.txt" is tried as "a.txt.json".
    candidate += std::string(ext);
    if (isFile(candidate)) return candidate;
  }
  return std::nullopt;
}

}  // namespace engine::resource_path
