/*
 * Turns Box2D's contact callbacks into one entry per collider pair. BeginContact counts touching
 * fixture pairs in touching_ and queues an entry on the first, EndContact counts them down, and
 * Deliver later tells both sides. Fixtures are traced to colliders through their user data, which
 * must hold the Collider2D that made them.
 */
#include "engine/physics/ContactReports.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {
Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

Vector2 ToVector(b2Vec2 v) { return {v.x, v.y}; }

}  // namespace

bool ContactReports::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const Collider2D* colliderA = ColliderOf(a);
    const Collider2D* colliderB = ColliderOf(b);
    return colliderA->IsSimulating() && colliderB->IsSimulating() &&
           world_.CanLayersCollide(colliderA->Layer(), colliderB->Layer());
}

ContactReports::ColliderPair ContactReports::PairOf(b2Contact* contact) {
    const Collider2D* a = ColliderOf(contact->GetFixtureA());
    const Collider2D* b = ColliderOf(contact->GetFixtureB());
    // Ordered by address, so the pair gives the same key whichever way round Box2D reports its
    // fixtures.
    return a < b ? ColliderPair{a, b} : ColliderPair{b, a};
}

void ContactReports::EndContact(b2Contact* contact) {
    const auto found = touching_.find(PairOf(contact));
    // With two fixture pairs touching, the first end leaves 1 and the second reaches 0; erasing
    // then lets the next touch count as a new entry.
    if (found != touching_.end() && --found->second == 0) touching_.erase(found);
}

void ContactReports::BeginContact(b2Contact* contact) {
    if (++touching_[PairOf(contact)] > 1) return;
    b2Fixture* fixtureA = contact->GetFixtureA();
    b2Fixture* fixtureB = contact->GetFixtureB();
    Entry entry;
    entry.a = Ref<Collider2D>(ColliderOf(fixtureA));
    entry.b = Ref<Collider2D>(ColliderOf(fixtureB));
    entry.isTrigger = fixtureA->IsSensor() || fixtureB->IsSensor();
    // Copied now because delivery comes after the solver, which may change both velocities.
    entry.velocityA = ToVector(fixtureA->GetBody()->GetLinearVelocity());
    entry.velocityB = ToVector(fixtureB->GetBody()->GetLinearVelocity());
    // Sensor contacts have no manifold points in Box2D, so a trigger entry carries none.
    if (!entry.isTrigger) {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
            entry.contacts.push_back({ToVector(manifold.points[i]), ToVector(manifold.normal)});
    }
    queue_.push_back(std::move(entry));
}

void ContactReports::Deliver() {
    // Listeners cannot step the world, so nothing joins the queue while it is walked.
    for (const Entry& entry : queue_) {
        DeliverTo(entry.a, entry.b, entry, true);
        DeliverTo(entry.b, entry.a, entry, false);
    }
    queue_.clear();
}

void ContactReports::DeliverTo(const Ref<Collider2D>& receiver, const Ref<Collider2D>& other, const Entry& entry,
                               bool isReceiverA) {
    Collider2D* self = receiver.Get();
    Collider2D* touched = other.Get();
    // A receiver that was destroyed or switched off by an earlier listener hears
    // no more; the other side, even if doomed, stays valid until the frame ends.
    if (!self || !touched || self->Object().IsDestroyed() || !self->IsActiveAndEnabled()) return;
    SceneObject& object = self->Object();
    if (entry.isTrigger) {
        for (Component* component : object.GetComponents<Component>()) {
            // Checked before each call, as the previous component may have destroyed the object.
            if (object.IsDestroyed()) return;
            component->OnTriggerEnter2D(*touched);
        }
        return;
    }
    // Contacts are copied, so turning the normals for one side leaves the entry intact for the
    // other. With a moving at (3, 0) and b at (1, 0), a receives (-2, 0) and b (2, 0).
    Collision2D collision{other, Ref<SceneObject>(&touched->Object()), receiver, entry.contacts,
                          isReceiverA ? entry.velocityB - entry.velocityA : entry.velocityA - entry.velocityB};
    // Box2D's normal points from a to b; each side sees it pointing at itself.
    if (isReceiverA)
        for (ContactPoint2D& point : collision.contacts) point.normal = -point.normal;
    for (Component* component : object.GetComponents<Component>()) {
        if (object.IsDestroyed()) return;
        component->OnCollisionEnter2D(collision);
    }
}

}  // namespace Engine
