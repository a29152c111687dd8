#pragma once

#include <sys/types.h>

#include <string>

namespace x_test {

// An X server of a test's own (Xvfb), on the display number it picks; stopped when this goes.
class XvfbServer {
 public:
  XvfbServer();
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  // Empty when the server did not start.
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// A second X client that moves the keyboard focus between top-level windows, as switching
// windows does. X's own types stay in the source: its macros clash with the test framework.
class FocusClient {
 public:
  explicit FocusClient(const std::string& display);
  ~FocusClient();
  FocusClient(const FocusClient&) = delete;
  FocusClient& operator=(const FocusClient&) = delete;

  bool connected() const { return display_ != nullptr; }
  // The top-level window with this title; 0 when there is none yet.
  unsigned long windowNamed(const std::string& title);
  // Gives the focus to a window of this client's own, made and mapped on the first call.
  void focusOwnWindow();
  void focus(unsigned long window);

 private:
  void* display_ = nullptr;
  unsigned long own_ = 0;
};

}  // namespace x_test
