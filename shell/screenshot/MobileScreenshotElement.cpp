/*
 * Binds a screenshot record to an image and answers where the page lies. Load stores the record
 * and ReLoad turns it into a sprite, falling back to emptyColor. Position, Width and ShowedFlag
 * read the current layout on each call.
 */
#include "shell/screenshot/MobileScreenshotElement.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "shell/screenshot/MobileScreenshotManager.h"
#include "shell/screenshot/MobileScreenshotScrollView.h"

namespace game::MobileScreenshot {

void MobileScreenshotElement::Reset() { image = gameObject()->GetComponent<engine::Image>(); }

void MobileScreenshotElement::Load(const ScreenshotDataPtr& targetData) {
    if (!manager) manager = MobileScreenshotManager::Instance();
    // The same record is not enough: Clear removes the sprite but leaves data in place, so the
    // image must also still show the record's sprite. Two null records count as already bound.
    if (ScreenshotData::Equals(data.get(), targetData.get()) &&
        (!targetData || (image && image->sprite == targetData->sprite))) {
        return;
    }
    data = targetData;
    ReLoad();
}

void MobileScreenshotElement::ReLoad() {
    if (ScreenshotData::IsNullOrEmpty(data)) {
        Clear();
        return;
    }
    if (!image) return;
    image->sprite = data->Load(manager.get());
    // A picture that cannot be shown (gone, or not a picture) reads as an empty page.
    image->color = image->sprite ? engine::Color::white() : emptyColor;
}

void MobileScreenshotElement::Clear() {
    if (!image) return;
    image->sprite = nullptr;
    image->color = emptyColor;
}

float MobileScreenshotElement::Width() const { return image ? image->rectTransform()->rect().width : 0.0f; }

float MobileScreenshotElement::Position() {
    positionVector = transform()->localPosition();
    return positionVector.x;
}

// Moves along x only; y and z are read afresh and kept.
void MobileScreenshotElement::set_Position(float x) {
    positionVector = transform()->localPosition();
    positionVector.x = x;
    transform()->set_localPosition(positionVector);
}

// True while the page centre is within half a width of the view's showPosition: with a width of
// 400, a distance of 200 still counts and 201 does not. False when a reference is unset.
bool MobileScreenshotElement::ShowedFlag() const {
    if (!image || !scrollView || !scrollView->showPosition) return false;
    const float distance = std::fabs(image->transform()->position().x - scrollView->showPosition->position().x);
    return distance <= Width() / 2.0f;
}

}  // namespace game::MobileScreenshot
