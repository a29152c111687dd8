#include "engine/input/sdl/sdl_event_pump.hpp"

#include <SDL.h>

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/input/sdl/sdl_keys.hpp"
#include "engine/render/screen.hpp"

namespace engine {
namespace {

// SDL reports the mouse in canvas pixels (the renderer's logical size), rows counted down
// from the top; the engine's screen space counts up from the bottom.
glm::vec2 toScreen(int x, int y) {
  return {static_cast<float>(x), static_cast<float>(Screen::height() - y)};
}

}  // namespace

void SdlEventPump::pump() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        if (Engine::exists()) Engine::current().requestQuit();
        break;
      case SDL_WINDOWEVENT:
        if (!Engine::exists()) break;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          Engine::current().setApplicationFocused(false);
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
          Engine::current().setApplicationFocused(true);
        }
        break;
      case SDL_KEYDOWN:
        if (!e.key.repeat) Input::injectKeyDown(keyFromSdl(e.key.keysym.sym));
        break;
      case SDL_KEYUP:
        Input::injectKeyUp(keyFromSdl(e.key.keysym.sym));
        break;
      case SDL_TEXTINPUT:
        Input::injectText(e.text.text);
        break;
      case SDL_MOUSEMOTION:
        Input::injectPointerMove(toScreen(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
          Input::injectPointerDown(toScreen(e.button.x, e.button.y));
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) {
          Input::injectPointerUp(toScreen(e.button.x, e.button.y));
        }
        break;
      default:
        break;
    }
  }
}

}  // namespace engine
