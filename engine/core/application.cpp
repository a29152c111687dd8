#include "engine/core/application.hpp"

#include <unistd.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <string>

#include <fmt/format.h>

namespace engine {
namespace {

// FNV-1a over the text, from a given basis.
std::uint64_t digest(const std::string& text, std::uint64_t basis) {
  std::uint64_t h = basis;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ULL;
  }
  return h;
}

std::string machineSource() {
  for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    std::ifstream in(path);
    std::string id;
    if (in >> id && !id.empty()) return id;
  }
  std::array<char, 256> host{};
  if (gethostname(host.data(), host.size() - 1) == 0 && host[0] != '\0') return host.data();
  return "unknown-machine";
}

}  // namespace

std::string Application::deviceUniqueIdentifier() {
  static const std::string id = [] {
    // Salted, so the identifier says nothing about the machine's id to whoever reads logs.
    const std::string source = std::string("dunvale-device:") + machineSource();
    return fmt::format("{:016x}{:016x}", digest(source, 14695981039346656037ULL),
                       digest(source, 0x9e3779b97f4a7c15ULL));
  }();
  return id;
}

}  // namespace engine
