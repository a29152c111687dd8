#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace rodove::sdk {

// A value of an analytics event's parameter as the caller gives it (a text, a whole number,
// a number or a flag). The services receive its text form.
class EventValue {
 public:
  EventValue(std::string text) : value_(std::move(text)) {}
  EventValue(const char* text) : value_(std::string(text ? text : "")) {}
  EventValue(int number) : value_(static_cast<std::int64_t>(number)) {}
  EventValue(long number) : value_(static_cast<std::int64_t>(number)) {}
  EventValue(long long number) : value_(static_cast<std::int64_t>(number)) {}
  EventValue(double number) : value_(number) {}
  EventValue(float number) : value_(static_cast<double>(number)) {}
  EventValue(bool flag) : value_(flag) {}

  // Whole numbers in decimal, numbers in their shortest exact form (0.5, 1e-06), flags as
  // "True" and "False".
  std::string text() const;

 private:
  std::variant<std::string, std::int64_t, double, bool> value_;
};

// An event's parameters in the order the caller gave them.
using EventParams = std::vector<std::pair<std::string, EventValue>>;

}  // namespace rodove::sdk
