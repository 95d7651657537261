#pragma once

namespace Engine {
class PhysicsWorld;
}

// Which physics layers of the play field meet (the layers are FieldLayout's):
// the ring's opening meets only the prizes' success triggers, the ring's
// sides meet the lanes and the prizes' solid colliders, and nothing else of
// the field meets anything. The prizes take whatever enters their armed
// trigger for the ring, so no lane may reach them.
namespace FieldPhysics {

void ApplyCollisionMatrix(Engine::PhysicsWorld& world);
// The same on the world of the current runtime, if it has one.
void ApplyCollisionMatrix();

}  // namespace FieldPhysics
