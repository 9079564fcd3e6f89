#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/ui/Image.h"
#include "shell/screenshot/ScreenshotData.h"

namespace game::MobileScreenshot {

class MobileScreenshotManager;
class MobileScreenshotScrollView;

// One page of the gallery (or the preview's picture): shows the sprite of its record, or the
// empty colour when there is none.
class MobileScreenshotElement : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;
    engine::Ref<MobileScreenshotScrollView> scrollView;
    engine::Ref<MobileScreenshotManager> manager;
    engine::Color emptyColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Vector3 positionVector;
    ScreenshotDataPtr data;

    void Reset();  // editor: takes its own image
    // Binds the record; cheap when it is already shown.
    void Load(const ScreenshotDataPtr& targetData);
    void ReLoad();
    void Clear();

    float Width() const;
    float Position();
    void set_Position(float x);
    bool ShowedFlag() const;
};

}  // namespace game::MobileScreenshot
