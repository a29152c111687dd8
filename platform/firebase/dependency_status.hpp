#pragma once

namespace platform::firebase {

// What the dependency check found on the device.
enum class DependencyStatus {
  Available = 0,
  UnavailableDisabled = 1,
  UnavailableInvalid = 2,
  UnavailableMissing = 3,
  UnavailablePermission = 4,
  UnavailableUpdaterequired = 5,
  UnavailableUpdating = 6,
  UnavailableOther = 7,
};

const char* nameOf(DependencyStatus status);

}  // namespace platform::firebase
