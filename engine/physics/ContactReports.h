#pragma once
#include <box2d/box2d.h>

#include <map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collision2D.h"

namespace Engine {

class PhysicsWorld;

// Box2D's contact callbacks run inside its step, where nothing may be
// changed: entries are queued there and delivered once the step is over, so a
// listener may disable colliders or destroy objects. It also decides which
// fixtures meet: enabled colliders on layers the collision matrix joins.
class ContactReports : public b2ContactListener, public b2ContactFilter {
public:
    explicit ContactReports(const PhysicsWorld& world) : world_(world) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // Hands every queued entry to the components of both colliders' objects.
    void Deliver();

private:
    struct Entry {
        Ref<Collider2D> a, b;
        bool isTrigger = false;
        std::vector<ContactPoint2D> contacts;  // normals point from a to b
        Vector2 velocityA, velocityB;
    };
    static void DeliverTo(const Ref<Collider2D>& receiver, const Ref<Collider2D>& other, const Entry& entry,
                          bool isReceiverA);

    using ColliderPair = std::pair<const Collider2D*, const Collider2D*>;
    static ColliderPair PairOf(b2Contact* contact);

    const PhysicsWorld& world_;
    std::vector<Entry> queue_;
    // Touching fixture pairs per collider pair: a collider made of several
    // fixtures (a concave polygon, an edge line) enters another only once.
    std::map<ColliderPair, int> touching_;
};

}  // namespace Engine
