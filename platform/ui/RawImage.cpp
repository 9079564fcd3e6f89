/*
 * Works out the native size of a raw image from its texture and uvRect.
 */
#include "platform/ui/RawImage.h"

#include <cmath>

#include "platform/render/AssetPtr.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void RawImage::SetNativeSize() {
    if (!IsAlive(texture)) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    // Equal anchors make sizeDelta the whole size; a texture 256 wide with a uvRect width of 0.5
    // gives 128.
    rt->set_anchorMax(rt->anchorMin());
    rt->set_sizeDelta({std::round(texture->width() * uvRect.width), std::round(texture->height() * uvRect.height)});
}

}  // namespace engine
