/*
 * Keeps a device copy of each image that is drawn and binds it for the next draw. Bind finds the
 * image's pixels, looks up or creates the entry for its address, uploads when version or size
 * differs, then sets filter and wrap when those differ. Entries hold the image weakly and so never
 * keep it alive; Purge drops those whose owner is gone. Construction, use and destruction all call
 * GL, so the context must be current for each.
 */
#include "platform/render/gl/GlTextures.h"

#include <GLES3/gl3.h>

#include "platform/core/Debug.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/render/gl/DeviceCache.h"

namespace engine {
namespace {

const PixelBuffer* PixelsOf(const Texture& t) {
    if (auto* t2 = dynamic_cast<const Texture2D*>(&t)) return &t2->pixels();
    if (auto* rt = dynamic_cast<const RenderTexture*>(&t)) return &rt->pixels();
    return nullptr;
}

GLint Wrap(TextureWrapMode mode) {
    switch (mode) {
        case TextureWrapMode::Clamp: return GL_CLAMP_TO_EDGE;
        case TextureWrapMode::Mirror: return GL_MIRRORED_REPEAT;
        default: return GL_REPEAT;
    }
}

}  // namespace

GlTextures::GlTextures() {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize_);
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlTextures::~GlTextures() {
    for (auto& [key, e] : entries_) glDeleteTextures(1, &e.id);
    glDeleteTextures(1, &white_);
}

unsigned GlTextures::BindWhite() {
    glBindTexture(GL_TEXTURE_2D, white_);
    return white_;
}

unsigned GlTextures::Bind(const std::shared_ptr<Texture>& texture, int sourceId) {
    if (!texture) return BindWhite();
    const PixelBuffer* pixels = PixelsOf(*texture);
    if (!pixels || pixels->empty() || pixels->width() > maxSize_ || pixels->height() > maxSize_) {
        // failed_ is keyed by the drawing object, not the texture, so a second bad texture on the
        // same object logs nothing more.
        if (failed_.insert(sourceId).second)
            Debug::LogError("Drawing: the texture '" + texture->name() + "' cannot be drawn (" +
                            (!pixels || pixels->empty() ? std::string("it has no pixels")
                                                        : "larger than " + std::to_string(maxSize_) + " pixels") +
                            "); what shows it is left out");
        return 0;
    }
    Entry& e = entries_[texture.get()];
    // A fresh entry has an empty owner and id 0, so it lands here with nothing to delete. The key
    // is a bare address that a later image can reuse before Purge runs; the owner check catches
    // that.
    if (e.owner.expired() || e.owner.lock() != texture) {
        // A new image, or a new one where a freed one lived.
        if (e.id) glDeleteTextures(1, &e.id);
        e = Entry{texture, 0, 0, 0, 0, -1};
        glGenTextures(1, &e.id);
    }
    glBindTexture(GL_TEXTURE_2D, e.id);
    const bool mipmapped = dynamic_cast<const Texture2D*>(texture.get()) != nullptr;
    if (e.version != pixels->version() + 1 || e.width != pixels->width() || e.height != pixels->height()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels->width(), pixels->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels->data().data());
        if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
        // Versions start at 0, so the entry keeps version + 1 to tell "sent" from "new".
        e.version = pixels->version() + 1;
        e.width = pixels->width();
        e.height = pixels->height();
    }
    const bool point = texture->filterMode == FilterMode::Point;
    // Packs both modes into one number: filter value 1 with wrap value 2 gives 18. GL keeps these
    // parameters in the texture object, so they survive rebinding and need setting only on change.
    const int sampling = static_cast<int>(texture->filterMode) * 16 + static_cast<int>(texture->wrapMode);
    if (e.sampling == sampling) return e.id;
    e.sampling = sampling;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    // Only a Texture2D had mipmaps generated above. A mipmap filter on a render texture could
    // leave it incomplete, and it would sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    point ? GL_NEAREST : mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, Wrap(texture->wrapMode));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, Wrap(texture->wrapMode));
    return e.id;
}

void GlTextures::Purge() {
    // Entry has no destructor that frees its GL texture, so the deletion has to be passed in here.
    DropExpired(entries_, [](Entry& e) { glDeleteTextures(1, &e.id); });
}

}  // namespace engine
