#include "tests/platform/android/x_test_display.hpp"

#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace x_test {
namespace {

Display* asDisplay(void* display) {
  return static_cast<Display*>(display);
}

}  // namespace

XvfbServer::XvfbServer() {
  int fds[2];
  if (pipe(fds) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    close(fds[0]);
    const std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
           "1280x720x24", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  // The server writes its display number once it takes clients; end of file if it failed.
  char digits[16] = {};
  std::size_t got = 0;
  while (got < sizeof digits - 1) {
    const ssize_t n = read(fds[0], digits + got, 1);
    if (n <= 0 || digits[got] == '\n') break;
    ++got;
  }
  close(fds[0]);
  if (got > 0) display_ = ":" + std::string(digits, got);
}

XvfbServer::~XvfbServer() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

FocusClient::FocusClient(const std::string& display) : display_(XOpenDisplay(display.c_str())) {}

FocusClient::~FocusClient() {
  if (display_) XCloseDisplay(asDisplay(display_));
}

unsigned long FocusClient::windowNamed(const std::string& title) {
  Display* x = asDisplay(display_);
  Window root = DefaultRootWindow(x), parent = 0, *children = nullptr;
  unsigned count = 0;
  Window found = 0;
  if (!XQueryTree(x, root, &root, &parent, &children, &count)) return 0;
  for (unsigned i = 0; i < count && !found; ++i) {
    char* name = nullptr;
    if (XFetchName(x, children[i], &name) && name) {
      if (title == name) found = children[i];
      XFree(name);
    }
  }
  if (children) XFree(children);
  return found;
}

void FocusClient::focusOwnWindow() {
  Display* x = asDisplay(display_);
  if (!own_) {
    own_ = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 100, 100, 0, 0, 0);
    XSelectInput(x, own_, StructureNotifyMask);
    XMapWindow(x, own_);
    // Only a viewable window can take the focus.
    XEvent event;
    do {
      XWindowEvent(x, own_, StructureNotifyMask, &event);
    } while (event.type != MapNotify);
  }
  focus(own_);
}

void FocusClient::focus(unsigned long window) {
  Display* x = asDisplay(display_);
  XSetInputFocus(x, window, RevertToParent, CurrentTime);
  XSync(x, False);
}

}  // namespace x_test
