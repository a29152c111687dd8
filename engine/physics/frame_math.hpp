#pragma once

#include "engine/physics/shape_parts.hpp"

namespace engine {

class Transform;

// The world-plane pose of an object: its position's x and y, and the turn of its x axis
// seen from the front (the game is viewed side-on, along -z).
Pose2D worldPose(const Transform& t);

// Maps the local plane of `object` into the physics frame of `frame` (the object that owns the
// body: itself or a parent). The frame's own position and turn are the body's pose and are
// left out; its scale and everything between the two objects are kept. Exact for the same
// inputs, so comparing two results tells whether anything moved.
Affine2 mapIntoFrame(const Transform& object, const Transform& frame);

}  // namespace engine
