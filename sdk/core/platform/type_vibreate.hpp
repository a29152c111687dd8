#pragma once

namespace rodove::sdk {

enum class Type_vibreate {
  Vib_Max = 0,
  Vib_Error = 1,
  Vib_Success = 2,
  Vib_Waring = 3,
  Vib_Light = 4,
  Vib_Medium = 5,
  Vib_Heavy = 6,
  Vib_Min = 7,
};

// One vibration: amplitude (1 to 255, or -1 for the platform's default) and length in ms.
struct VibrationPattern {
  int amplitude;
  int lengthMs;
};

// The pattern of a type; any value outside the named ones, Vib_Min included, is the weakest
// (60, 35).
constexpr VibrationPattern vibrationOf(Type_vibreate type) {
  switch (type) {
    case Type_vibreate::Vib_Max:
      return {100, 200};
    case Type_vibreate::Vib_Error:
      return {-1, 70};
    case Type_vibreate::Vib_Success:
      return {-1, 60};
    case Type_vibreate::Vib_Waring:
      return {-1, 50};
    case Type_vibreate::Vib_Light:
      return {70, 40};
    case Type_vibreate::Vib_Medium:
      return {85, 55};
    case Type_vibreate::Vib_Heavy:
      return {100, 70};
    default:
      return {60, 35};
  }
}

}  // namespace rodove::sdk
