/*
 * Holds one device record for the whole process, filled with defaults on the first read unless set
 * came earlier.
 */
#include "sdk/core/device_info.hpp"

#include <unistd.h>

#include <cstdint>
#include <optional>

#include "engine/core/statics.hpp"

namespace rodove::sdk {
namespace {

int machineMemoryMb() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  // Widened before multiplying, since long may have 32 bits: 1048576 pages of 4096 bytes make
  // 4294967296 bytes, which gives 4096.
  return static_cast<int>(static_cast<std::int64_t>(pages) * pageSize / (1024 * 1024));
}

std::optional<DeviceInfo>& slot() {
  static std::optional<DeviceInfo> info;
  static const bool registered = engine::Statics::onReset([] { info.reset(); });
  (void)registered;
  return info;
}

}  // namespace

DeviceInfo DeviceInfo::defaults() {
  DeviceInfo info;
  info.systemMemoryMb = machineMemoryMb();
  return info;
}

const DeviceInfo& DeviceInfo::current() {
  auto& info = slot();
  if (!info) info = defaults();
  return *info;
}

void DeviceInfo::set(const DeviceInfo& info) {
  slot() = info;
}

}  // namespace rodove::sdk
