#pragma once

namespace engine {

class Collider;

// Implemented by components that want to hear of contacts. A component hears the contacts of
// the colliders on its own object and, when those are joined to a body on another object
// (a parent), that object's components hear them too.
//
// Called on the main thread in the fixed step, after the physics step (never inside it), only
// while the component is enabled on an active object. Creating, moving, enabling, disabling
// and destroying objects and colliders is allowed here. `other` stays valid for the rest of
// the frame. An enter or stay is dropped when either collider left the world before it could
// be told; an exit is told as long as both components still exist.
class ContactListener {
 public:
  virtual ~ContactListener() = default;

  // Each does nothing here: a listener overrides the contacts it takes.
  // A trigger and another collider began to overlap in the last step.
  virtual void onTriggerEnter(Collider& /*other*/) {}
  // Each later step while they overlap.
  virtual void onTriggerStay(Collider& /*other*/) {}
  // They no longer overlap, or one of them left the world.
  virtual void onTriggerExit(Collider& /*other*/) {}
  // Two solid colliders began to touch.
  virtual void onCollisionEnter(Collider& /*other*/) {}
  virtual void onCollisionExit(Collider& /*other*/) {}
};

}  // namespace engine
