/*
 * Tells the type registry the names of the rendering enums, assets and components, together with
 * their bases and the fields reachable by name, and teaches the resource cache to turn loaded
 * images into textures and sprites. RegisterRenderTypes is the single entry point and installs the
 * converters before it registers any type. Each converter goes through TextureOf, so the row flip
 * and the handling of bad images live in one place.
 */
#include "platform/render/RenderTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/LensFlare.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Projector.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/Material.h"
#include "platform/runtime/ResourceCache.h"
#include "platform/runtime/TextureAsset.h"

namespace engine {
namespace {

// A texture with the decoded image's pixels (images are stored top row first, textures
// bottom row first).
std::shared_ptr<Texture2D> TextureOf(const TextureAsset& asset) {
    const Bitmap& img = asset.image();
    // An image that isn't valid gives no texture, and the converters pass that nullptr on as their
    // result.
    if (!img.IsValid()) return nullptr;
    auto tex = std::make_shared<Texture2D>(img.width, img.height,
                                           img.channels == 4 ? TextureFormat::RGBA32 : TextureFormat::RGB24, false);
    tex->set_name(asset.name());
    std::vector<Color32> pixels(static_cast<size_t>(img.width) * static_cast<size_t>(img.height));
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            // Row y of the texture comes from row height - 1 - y of the image. With a 2 x 4 image
            // of 3 channels, texture pixel (1, 0) reads from byte (3 * 2 + 1) * 3 = 21, in the
            // image's last row. The size_t casts keep the products from overflowing int on large
            // images.
            const uint8_t* p = &img.pixels[(static_cast<size_t>(img.height - 1 - y) * img.width + x) * img.channels];
            // Images without a fourth channel become fully opaque. The fourth byte is read only
            // when there are four channels, as p[3] would otherwise belong to the next pixel or
            // lie past the end.
            pixels[static_cast<size_t>(y) * img.width + x] = Color32(p[0], p[1], p[2], img.channels == 4 ? p[3] : 255);
        }
    tex->SetPixels32(pixels);
    tex->Apply();
    return tex;
}

// Images under content/resources serve as textures and as whole-image sprites.
void InstallResourceConverters() {
    // A loaded object that isn't a TextureAsset fails the cast and converts to nullptr.
    ResourceCache::SetConverter(typeid(Texture2D), [](Object& loaded) -> std::shared_ptr<Object> {
        auto* image = dynamic_cast<TextureAsset*>(&loaded);
        return image ? TextureOf(*image) : nullptr;
    });
    // Texture needs its own entry because typeid(Texture) and typeid(Texture2D) are different
    // keys. The object made is a Texture2D in both cases.
    ResourceCache::SetConverter(typeid(Texture), [](Object& loaded) -> std::shared_ptr<Object> {
        auto* image = dynamic_cast<TextureAsset*>(&loaded);
        return image ? TextureOf(*image) : nullptr;
    });
    ResourceCache::SetConverter(typeid(Sprite), [](Object& loaded) -> std::shared_ptr<Object> {
        auto* image = dynamic_cast<TextureAsset*>(&loaded);
        auto tex = image ? TextureOf(*image) : nullptr;
        // Covers both failures, an object that isn't an image and an image that isn't valid. Past
        // this point image is known to be non-null, which the naming below relies on.
        if (!tex) return nullptr;
        // The rectangle spans the whole texture: a 64 x 32 image gives Rect(0, 0, 64, 32).
        auto sprite = Sprite::Create(tex, Rect(0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())),
                                     Vector2(0.5f, 0.5f));
        if (sprite) sprite->set_name(image->name());
        return sprite;
    });
}

}  // namespace

// The strings are independent of the C++ names. Renaming a member leaves its registered name
// alone, while editing a string changes the name that lookups must use.
void RegisterRenderTypes(TypeRegistry& registry) {
    InstallResourceConverters();
    // The numbers here and in the enums below are written by hand, not taken from the enumerators,
    // so a change to one of these enums must be repeated here. This one starts at 1, the others at
    // 0.
    registry.Enum<CameraClearFlags>("CameraClearFlags",
                                    {{"Skybox", 1}, {"SolidColor", 2}, {"Depth", 3}, {"Nothing", 4}});
    registry.Enum<LightType>("LightType", {{"Spot", 0}, {"Directional", 1}, {"Point", 2}});
    registry.Enum<LightShadows>("LightShadows", {{"None", 0}, {"Hard", 1}, {"Soft", 2}});
    registry.Enum<ShadowCastingMode>("ShadowCastingMode",
                                     {{"Off", 0}, {"On", 1}, {"TwoSided", 2}, {"ShadowsOnly", 3}});

    // Assets by name, so messages and content speak of "Sprite" rather than a C++ type.
    registry.Type<Texture>("Texture");
    registry.Type<Texture2D>("Texture2D").Base<Texture>();
    registry.Type<Sprite>("Sprite");
    registry.Type<Material>("Material");

    // The one type here that registers methods as well as fields, which makes Render and
    // ResetAspect known by name.
    registry.Type<Camera>("Camera")
        .Base<Behaviour>()
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("layerCullDistances", &Camera::layerCullDistances)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("depth", &Camera::depth)
        .Field("targetTexture", &Camera::targetTexture)
        .Field("rect", &Camera::rect)
        .Method("Render", &Camera::Render)
        .Method("ResetAspect", &Camera::ResetAspect);

    // Two names differ from their members: enabled_ is registered as "enabled" and materials_ as
    // "sharedMaterials". The types below that name Renderer as their base list only what they add.
    registry.Type<Renderer>("Renderer")
        .Base<Component>()
        .Field("enabled", &Renderer::enabled_)
        .Field("sharedMaterials", &Renderer::materials_)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Field("shadowCastingMode", &Renderer::shadowCastingMode)
        .Field("receiveShadows", &Renderer::receiveShadows);
    // Adds no fields of its own.
    registry.Type<MeshRenderer>("MeshRenderer").Base<Renderer>();
    registry.Type<SkinnedMeshRenderer>("SkinnedMeshRenderer")
        .Base<Renderer>()
        .Field("sharedMesh", &SkinnedMeshRenderer::sharedMesh)
        .Field("bones", &SkinnedMeshRenderer::bones)
        .Field("rootBone", &SkinnedMeshRenderer::rootBone);
    registry.Type<SpriteRenderer>("SpriteRenderer")
        .Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
    // The stored member mesh_ goes by the name "sharedMesh", the same name SkinnedMeshRenderer
    // uses for its mesh.
    registry.Type<MeshFilter>("MeshFilter").Base<Component>().Field("sharedMesh", &MeshFilter::mesh_);

    registry.Type<Light>("Light")
        .Base<Behaviour>()
        .Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle)
        .Field("shadows", &Light::shadows);
    registry.Type<LensFlare>("LensFlare")
        .Base<Behaviour>()
        .Field("brightness", &LensFlare::brightness)
        .Field("color", &LensFlare::color)
        .Field("fadeSpeed", &LensFlare::fadeSpeed);
    registry.Type<Projector>("Projector")
        .Base<Behaviour>()
        .Field("nearClipPlane", &Projector::nearClipPlane)
        .Field("farClipPlane", &Projector::farClipPlane)
        .Field("fieldOfView", &Projector::fieldOfView)
        .Field("aspectRatio", &Projector::aspectRatio)
        .Field("orthographic", &Projector::orthographic)
        .Field("orthographicSize", &Projector::orthographicSize)
        .Field("ignoreLayers", &Projector::ignoreLayers)
        .Field("material", &Projector::material);
    // Registered with its name and base alone; the values in main and emission have no field
    // entries.
    registry.Type<ParticleSystem>("ParticleSystem").Base<Component>();
}

}  // namespace engine
