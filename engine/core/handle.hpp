#pragma once

#include <atomic>
#include <memory>

namespace engine {

// Shared between an object (or component) and the handles to it; cleared when the scene
// frees the object, so handles held past that point read null instead of dangling.
struct Lifetime {
  std::atomic<bool> alive{true};
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* ptr, std::weak_ptr<Lifetime> life) : ptr_(ptr), life_(std::move(life)) {}

  // Null once the target has been freed. Main thread (the target may be freed any frame).
  T* get() const {
    auto life = life_.lock();
    return life && life->alive.load() ? ptr_ : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  // Null when the target was freed: the freed object is never looked at.
  template <class U>
  Handle<U> cast() const {
    return Handle<U>(dynamic_cast<U*>(get()), life_);
  }

  // True while the target lives; safe from any thread (it only reads the shared flag).
  bool alive() const {
    auto life = life_.lock();
    return life && life->alive.load();
  }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<Lifetime> life_;
};

}  // namespace engine
