/*
 * Stores each object's position, rotation and scale relative to its parent and works out world
 * values on request by walking up the parent chain. World setters go the other way, turning a
 * world value into a local one through the parent's inverse before they call Changed(). SetParent
 * checks the link, hands the relinking to the current SceneGraph and then restores the world pose
 * if asked. Listener counts are kept along every ancestor chain, so a notification can skip
 * branches where nobody listens.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneGraph.h"
#include "platform/core/TransformListener.h"

namespace engine {
namespace {

// A zero divisor gives 0 rather than infinity or NaN, so an axis flattened by a zero scale inverts
// to 0.
float SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

Vector3 DivideScale(Vector3 v, Vector3 s) { return {SafeDivide(v.x, s.x), SafeDivide(v.y, s.y), SafeDivide(v.z, s.z)}; }

}  // namespace

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::set_position(Vector3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    Changed();
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

// Strips the parent's world rotation from the left, mirroring the product in rotation().
// Normalizing keeps rounding errors from building up over repeated rotations.
void Transform::set_rotation(Quaternion world) {
    localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * world : world).normalized();
    Changed();
}

// Multiplies scales axis by axis up the chain and ignores rotations, so it can't express the skew
// a rotated child gets under an unevenly scaled parent.
Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    set_position(position);
    set_rotation(rotation);
}

// Applies scale, then rotation, then translation, and passes the result up to the parent. With
// localPosition_ x = 1, no rotation and scale 2, a local x of 3 becomes 7 in the parent's space.
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse order: ancestors first, then translation, rotation and scale.
// With position 1 and scale 2 on x, 7 goes back to (7 - 1) / 2 = 3.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    return DivideScale(Quaternion::Inverse(localRotation_) * (p - localPosition_), localScale_);
}

Vector3 Transform::TransformVector(Vector3 local) const {
    Vector3 v = localRotation_ * Vector3::Scale(localScale_, local);
    return parent_ ? parent_->TransformVector(v) : v;
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
    Vector3 v = parent_ ? parent_->InverseTransformVector(world) : world;
    return DivideScale(Quaternion::Inverse(localRotation_) * v, localScale_);
}

void Transform::Translate(Vector3 delta, Space space) {
    if (space == Space::Self) delta = TransformDirection(delta);
    set_position(position() + delta);
}

void Transform::Rotate(Vector3 eulers, Space space) {
    Quaternion q = Quaternion::Euler(eulers);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the world branch multiplies
        // on the left to turn about world axes.
        localRotation_ = (localRotation_ * q).normalized();
        Changed();
    } else {
        set_rotation(q * rotation());
    }
}

void Transform::Rotate(Vector3 axis, float angle, Space space) {
    if (space == Space::Self) {
        localRotation_ = (localRotation_ * Quaternion::AngleAxis(angle, axis)).normalized();
        Changed();
    } else {
        set_rotation(Quaternion::AngleAxis(angle, axis) * rotation());
    }
}

// Swings the offset from the pivot, then turns the object by the same angle. Half a turn about y
// around the origin takes (1, 0, 0) to (-1, 0, 0).
void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    set_position(point + q * (position() - point));
    set_rotation(q * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 dir = worldPosition - position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation stays as it
    // is.
    if (dir.sqrMagnitude() < 1e-12f) return;
    set_rotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
    if (!IsAlive(target)) return;
    LookAt(target->position(), worldUp);
}

// A null parent makes this a root. Returns true without any notification if the parent is
// unchanged, and false with nothing modified if the parent is refused.
bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return true;
    if (parent && !IsAlive(parent)) {
        Debug::LogError("SetParent: the new parent is destroyed", this);
        return false;
    }
    // A cycle would keep root() and the other walks up parent_ from ever ending.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Debug::LogError("SetParent: an object cannot become a child of itself or of its descendants", this);
        return false;
    }
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    Transform* oldParent = parent_;
    // The subtree moves whole, so its own count stays the same; just the old and new ancestor
    // chains need adjusting.
    const int listened = listenedBelow_;
    if (oldParent) oldParent->CountListened(-listened);
    SceneGraph::Current().Reparent(*this, parent);
    if (parent_) parent_->CountListened(listened);
    if (worldPositionStays) {
        set_position(worldPos);
        set_rotation(worldRot);
        // Under a parent of world scale 2, a world scale of 6 becomes a local 3. A zero parent
        // axis gives 0.
        localScale_ = parent_ ? DivideScale(worldScale, parent_->lossyScale()) : worldScale;
    }
    // Needed even after the setters above: the scale was written directly, and without
    // worldPositionStays the kept local values now mean a different world pose.
    Changed();
    OnParentChanged(oldParent, worldPositionStays);
    return true;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError("GetChild: index " + std::to_string(index) + " is out of range (" +
                            std::to_string(childCount()) + " children)",
                        this);
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

// Follows a slash-separated path of child names, skipping empty parts. The first child with a
// matching name is taken without backtracking, so "a/b" fails if the first "a" lacks a "b", even
// when a second "a" has one. Returns null for a path with no names in it.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    size_t start = 0;
    while (start <= path.size() && current) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        std::string_view part = path.substr(start, slash - start);
        start = slash + 1;
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* child : current->children_)
            if (child->gameObject()->name() == part) {
                next = child;
                break;
            }
        current = next;
        if (slash == path.size()) break;
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

// Counts a transform as a child of itself, and accepts any depth of ancestor.
bool Transform::IsChildOf(const Transform* ancestor) const {
    if (!ancestor) return false;
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : std::vector<Transform*>{};
    if (!parent_) {
        auto roots = gameObject()->scene().GetRootGameObjects();
        for (size_t i = 0; i < roots.size(); ++i)
            if (roots[i] == gameObject()) return static_cast<int>(i);
        return 0;
    }
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i] == this) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        SceneData* scene = SceneGraph::Current().FindScene(gameObject()->scene().handle());
        if (!scene) return;
        auto& roots = scene->roots;
        // Removing first means the index refers to the list without this object: moving A to 2 in
        // [A, B, C] clamps against [B, C] and gives [B, C, A].
        std::erase(roots, gameObject());
        index = std::clamp(index, 0, static_cast<int>(roots.size()));
        roots.insert(roots.begin() + index, gameObject());
        OnHierarchyChanged();
        return;
    }
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    OnHierarchyChanged();
}

// The oversized index is clamped to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// A listener added twice is called twice, and each RemoveListener drops one entry.
void Transform::AddListener(TransformListener* listener) {
    listeners_.push_back(listener);
    CountListened(1);
}

void Transform::RemoveListener(TransformListener* listener) {
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    // Leaving before CountListened keeps the ancestor counts right when the listener isn't
    // registered here.
    if (it == listeners_.end()) return;
    listeners_.erase(it);
    CountListened(-1);
}

// Keeps listenedBelow_ equal to the listeners on this transform plus those on all its descendants,
// hence the walk through every ancestor.
void Transform::CountListened(int count) {
    for (Transform* t = this; t; t = t->parent_) t->listenedBelow_ += count;
}

// Moving a parent moves its descendants in the world, so they are told too, parents before
// children. A transform that is no longer alive ends the walk for its whole branch.
void Transform::TellListeners() {
    if (!alive()) return;
    for (TransformListener* listener : listeners_) listener->OnTransformChanged(*this);
    for (Transform* child : children_)
        if (child->listenedBelow_) child->TellListeners();
}

void Transform::DetachChildren() {
    // Iterates over a copy because each SetParent call takes a child out of children_.
    auto kids = children_;
    for (Transform* child : kids) child->SetParent(nullptr, true);
}

}  // namespace engine
