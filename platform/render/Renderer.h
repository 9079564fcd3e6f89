#pragma once

#include <memory>
#include <vector>

#include "platform/core/Bounds.h"
#include "platform/core/Component.h"
#include "platform/core/TransformWatch.h"
#include "platform/render/Material.h"
#include "platform/render/ShadowCastingMode.h"

namespace engine {

class Transform;
class TypeRegistry;

// Base of the components that draw something. Holds material slots: `sharedMaterial(s)` are
// the assets as assigned (possibly shared with other renderers); `material(s)` first
// replaces each slot by this renderer's own copy, once, so that changes stay on this
// renderer. isVisible is whether the main camera sees it: kept frame by frame for objects
// that listen for visibility changes, worked out when asked for the others.
class Renderer : public Component {
public:
    // What a renderer draws, known without a cast on the per-renderer paths.
    enum class Kind { Point, Mesh, Sprite, Skinned };

    bool enabled() const { return enabled_; }
    void set_enabled(bool value) { enabled_ = value; }
    bool isVisible() const;
    Kind kind() const { return kind_; }

    // World-space box around what it draws.
    virtual Bounds bounds() const;

    std::shared_ptr<Material> sharedMaterial() const;
    void set_sharedMaterial(std::shared_ptr<Material> value);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void set_sharedMaterials(std::vector<std::shared_ptr<Material>> value);

    // The first slot as this renderer's own copy (made on first access; none when the slot
    // is empty). Setting puts the given material in the slot as it is.
    std::shared_ptr<Material> material();
    void set_material(std::shared_ptr<Material> value) { set_sharedMaterial(std::move(value)); }
    std::vector<std::shared_ptr<Material>> materials();
    void set_materials(std::vector<std::shared_ptr<Material>> value) { set_sharedMaterials(std::move(value)); }

    int sortingOrder = 0;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;

    // Set by StaticBatchingUtility::Combine.
    bool isPartOfStaticBatch() const { return batched_; }

protected:
    explicit Renderer(Kind kind = Kind::Point) : kind_(kind) {}
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroying() override;

    // The world box of a local box under this renderer's transform (the box the eight
    // corners give), kept while neither the box nor the transform chain changes.
    Bounds ToWorld(const Bounds& local) const;

private:
    friend class RenderSystem;
    friend class StaticBatchingUtility;
    friend void RegisterRenderTypes(TypeRegistry&);

    std::shared_ptr<Material> OwnCopy(size_t slot);

    Kind kind_;
    bool enabled_ = true;
    bool visible_ = false;
    mutable bool boxKept_ = false;
    mutable Bounds localBox_, worldBox_;
    mutable TransformWatch boxWatch_;
    bool batched_ = false;
    std::vector<std::shared_ptr<Material>> materials_;
    // The copies this renderer made, to know a slot already holds one.
    std::vector<std::weak_ptr<Material>> copies_;
};

}  // namespace engine
