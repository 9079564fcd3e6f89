/*
 * Answers trigger pairs of boxes, or of a compound of boxes and a box, with overlap tests. Each
 * algorithm links itself into its world's TriggerPairList when built and unlinks when destroyed. A
 * step's processCollision refreshes the touching flags, which ForEachTouching reads afterwards.
 * Manifolds are held only to keep their places in the dispatcher's list; no contact points are
 * written to them here.
 */
#include "platform/physics/TriggerPairAlgorithm.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <LinearMath/btAabbUtil2.h>

#include "platform/physics/BoxOverlap.h"

namespace engine {
namespace {

bool IsBox(const btCollisionShape* s) { return s->getShapeType() == BOX_SHAPE_PROXYTYPE; }

// Looks one level deep: a compound inside a compound is refused, while a compound with no children
// passes.
bool IsBoxOrBodyOfBoxes(const btCollisionShape* s) {
    if (IsBox(s)) return true;
    if (s->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) return false;
    const auto* compound = static_cast<const btCompoundShape*>(s);
    for (int i = 0; i < compound->getNumChildShapes(); ++i)
        if (!IsBox(compound->getChildShape(i))) return false;
    return true;
}

// An object with no owner, or whose owner has no collider, does not count as a trigger.
bool IsTrigger(const btCollisionObject* o) {
    const PhysicsOwner* owner = OwnerOf(o);
    return owner && owner->collider && owner->collider->trigger;
}

// The cast is unchecked, so callers must pass a box. The margin is included to give the box's full
// size.
btVector3 HalfOf(const btCollisionShape* box) {
    return static_cast<const btBoxShape*>(box)->getHalfExtentsWithMargin();
}

}  // namespace

bool TriggerPairAlgorithm::Handles(const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b) {
    if (a.m_parent || b.m_parent) return false;
    // ForEachTouching follows the owners of both objects without a null check, so pairs lacking
    // one are turned away here.
    if (!OwnerOf(a.getCollisionObject()) || !OwnerOf(b.getCollisionObject())) return false;
    if (!IsTrigger(a.getCollisionObject()) && !IsTrigger(b.getCollisionObject())) return false;
    return IsBoxOrBodyOfBoxes(a.getCollisionShape()) && IsBoxOrBodyOfBoxes(b.getCollisionShape());
}

TriggerPairAlgorithm::TriggerPairAlgorithm(btDispatcher& dispatcher, const btCollisionObjectWrapper& a,
                                           const btCollisionObjectWrapper& b, TriggerPairList& list)
    : list_(list), objects_{a.getCollisionObject(), b.getCollisionObject()} {
    m_dispatcher = &dispatcher;
    // Inserts at the head of the list, in constant time; the destructor can unlink from any place
    // because both neighbours are known.
    next_ = list_.first;
    if (next_) next_->prev_ = this;
    list_.first = this;
    for (int side = 0; side < 2; ++side) {
        const btCollisionShape* s = (side == 0 ? a : b).getCollisionShape();
        if (s->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
            body_ = side;
            ResetChildren(*static_cast<const btCompoundShape*>(s));
        }
    }
    // Two plain boxes hold one manifold for the life of the pair. If the dispatcher wants no
    // collision between them there is none, and processCollision then leaves touching_ false.
    if (body_ < 0 && dispatcher.needsCollision(objects_[0], objects_[1]))
        manifold_ = dispatcher.getNewManifold(objects_[0], objects_[1]);
}

// Manifolds go back through the dispatcher before the links are mended. With no previous pair, the
// list's head moves on to the next one.
TriggerPairAlgorithm::~TriggerPairAlgorithm() {
    ReleaseChildren();
    if (manifold_) m_dispatcher->releaseManifold(manifold_);
    (prev_ ? prev_->next_ : list_.first) = next_;
    if (next_) next_->prev_ = prev_;
}

// Old manifolds must be released before assign drops the pointers to them. The revision is stored
// so that processCollision can notice later edits to the compound.
void TriggerPairAlgorithm::ResetChildren(const btCompoundShape& shape) {
    ReleaseChildren();
    children_.assign(static_cast<size_t>(shape.getNumChildShapes()), Child{});
    revision_ = shape.getUpdateRevision();
}

// Leaves the touching flags alone: both callers replace or destroy the children straight
// afterwards.
void TriggerPairAlgorithm::ReleaseChildren() {
    for (Child& c : children_)
        if (c.manifold) {
            m_dispatcher->releaseManifold(c.manifold);
            c.manifold = nullptr;
        }
}

void TriggerPairAlgorithm::processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                            const btDispatcherInfo&, btManifoldResult*) {
    if (body_ < 0) {
        if (manifold_)
            touching_ = BoxesOverlap(body0->getWorldTransform(), HalfOf(body0->getCollisionShape()),
                                     body1->getWorldTransform(), HalfOf(body1->getCollisionShape()));
        return;
    }
    const btCollisionObjectWrapper& body = body_ == 0 ? *body0 : *body1;
    const btCollisionObjectWrapper& other = body_ == 0 ? *body1 : *body0;
    const auto& shape = *static_cast<const btCompoundShape*>(body.getCollisionShape());
    // Children are matched by index, so after the compound gains or loses one the old entries
    // could stand for other shapes.
    if (shape.getUpdateRevision() != revision_ || children_.size() != static_cast<size_t>(shape.getNumChildShapes()))
        ResetChildren(shape);
    // Lets the last loop tell the children tested in this walk from those it missed.
    for (Child& c : children_) c.tested = false;

    // The children near the other side, found the way the simulation finds them, in its order.
    btVector3 otherMin, otherMax;
    other.getCollisionShape()->getAabb(other.getWorldTransform(), otherMin, otherMax);
    if (const btDbvt* tree = shape.getDynamicAabbTree()) {
        btVector3 lo, hi;
        // The tree stores child boxes in the compound's own space, so the other side's box is
        // worked out there as well.
        other.getCollisionShape()->getAabb(body.getWorldTransform().inverse() * other.getWorldTransform(), lo, hi);
        struct Walk : btDbvt::ICollide {
            TriggerPairAlgorithm* self;
            const btCollisionObjectWrapper *body, *other;
            const btVector3 *lo, *hi;
            void Process(const btDbvtNode* leaf) override { self->TestChild(*body, *other, leaf->dataAsInt, *lo, *hi); }
        } walk;
        walk.self = this;
        walk.body = &body;
        walk.other = &other;
        // TestChild compares boxes in world space, so it gets the world box and not the local one
        // used for the walk.
        walk.lo = &otherMin;
        walk.hi = &otherMax;
        // The node stack is shared by every pair in the list, so two walks must not run at once.
        tree->collideTVNoStackAlloc(tree->m_root, btDbvtVolume::FromMM(lo, hi), list_.walk, walk);
    } else {
        for (int i = 0; i < shape.getNumChildShapes(); ++i) TestChild(body, other, i, otherMin, otherMax);
    }

    // A child whose box has left the other side's box lets its manifold go; one the walk
    // passed over while still near is tested as it stands.
    for (size_t i = 0; i < children_.size(); ++i) {
        Child& c = children_[i];
        // A child without a manifold needs no update, since touching is set only while one is
        // held.
        if (!c.manifold || c.tested) continue;
        const int index = static_cast<int>(i);
        const btTransform t = body.getWorldTransform() * shape.getChildTransform(index);
        btVector3 lo, hi;
        shape.getChildShape(index)->getAabb(t, lo, hi);
        if (!TestAabbAgainstAabb2(lo, hi, otherMin, otherMax)) {
            m_dispatcher->releaseManifold(c.manifold);
            c.manifold = nullptr;
            c.touching = false;
        } else {
            c.touching = BoxesOverlap(t, HalfOf(shape.getChildShape(index)), other.getWorldTransform(),
                                      HalfOf(other.getCollisionShape()));
        }
    }
}

void TriggerPairAlgorithm::TestChild(const btCollisionObjectWrapper& body, const btCollisionObjectWrapper& other,
                                     int index, const btVector3& otherMin, const btVector3& otherMax) {
    const auto& shape = *static_cast<const btCompoundShape*>(body.getCollisionShape());
    const btCollisionShape* child = shape.getChildShape(index);
    // Bullet's global filter can veto a child. It then stays untested, and a manifold it already
    // holds is dealt with by the last loop of processCollision.
    if (gCompoundChildShapePairCallback && !gCompoundChildShapePairCallback(other.getCollisionShape(), child)) return;
    const btTransform t = body.getWorldTransform() * shape.getChildTransform(index);
    btVector3 lo, hi;
    child->getAabb(t, lo, hi);
    if (!TestAabbAgainstAabb2(lo, hi, otherMin, otherMax)) return;
    Child& c = children_[static_cast<size_t>(index)];
    // Nearness of the bounding boxes is enough to take a manifold, even if the exact test below
    // finds no overlap.
    if (!c.manifold) c.manifold = m_dispatcher->getNewManifold(body.getCollisionObject(), other.getCollisionObject());
    c.tested = true;
    c.touching = BoxesOverlap(t, HalfOf(child), other.getWorldTransform(), HalfOf(other.getCollisionShape()));
}

// Reports the empty manifolds too: one for two plain boxes, or one for each child now near the
// other side.
void TriggerPairAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
    if (manifold_) manifolds.push_back(manifold_);
    for (const Child& c : children_)
        if (c.manifold) manifolds.push_back(c.manifold);
}

}  // namespace engine
