/*
 * Picks a render resolution from a designed size, at Awake when autoSet is on or whenever Set is
 * called. Mobile mode fits the designed size to the device's aspect ratio and remembers the result
 * in scaleWidth and scaleHeight, so later calls reuse it. Design mode works from the current
 * screen size and stores nothing.
 */
#include "shell/screen/SetScreen.h"

#include <cmath>
#include <string>

#include "platform/app/Screen.h"
#include "platform/core/Debug.h"

namespace game {

using engine::Screen;

void SetScreen::Awake() {
    if (autoSet) Set();
}

void SetScreen::Set() {
    switch (setType) {
        case SetScreenType::SetMobileResolutionScale: SetMobileResolutionScale(); break;
        case SetScreenType::SetDesignResolutionScale: SetDesignResolutionScale(); break;
        default: engine::Debug::Log("Don't Set Screen Resolution!"); break;
    }
}

void SetScreen::SetMobileResolutionScale() {
    if (scaleWidth == 0) {
        if (scaleHeight != 0) return;
        const engine::Resolution device = Screen::currentResolution();
        const double ratio = static_cast<double>(device.width) / static_cast<double>(device.height);
        double w = designedWidth, h = designedHight;
        // A designed height of zero takes the device ratio, which avoids the division; the height
        // then stays 0 and no resolution is set.
        const double design = designedHight != 0 ? w / h : ratio;
        if (design < ratio) {
            // Widens a design narrower than the device: 1000 x 700 on a 2400 x 1080 device becomes
            // 1555 x 700, and the even-width step below makes it 1554.
            w = std::floor(ratio * h);
        } else if (design > ratio) {
            h = std::floor(w / ratio);
        }
        // Only a width below the device's is stored; otherwise both scales stay 0 and the
        // resolution is left as it is.
        if (w / device.width < 1.0) {
            scaleWidth = static_cast<int>(w);
            scaleHeight = static_cast<int>(h);
        }
    }
    if (scaleWidth < 1 || scaleHeight < 1) return;
    // Render widths are kept even (an odd width loses a pixel): half-size buffers and
    // scalers then divide without a seam, and a second Set() leaves the size where it is.
    if (scaleWidth % 2 != 0) scaleWidth -= 1;
    engine::Debug::Log("SetMobileResolutionScale:" + std::to_string(scaleWidth) + ":" + std::to_string(scaleHeight));
    Screen::SetResolution(scaleWidth, scaleHeight, true);
}

void SetScreen::SetDesignResolutionScale() {
    if (designedWidth < Screen::width()) {
        Screen::SetResolution(designedWidth, designedHight, true);
    } else if (designedHight > 0) {
        // Keeps the screen height and derives the width from the design ratio: 1280 x 720 on a
        // 1024 x 768 screen gives 1365 x 768.
        const int width = static_cast<int>(static_cast<double>(Screen::height()) * designedWidth / designedHight);
        Screen::SetResolution(width, Screen::height(), false);
        engine::Debug::Log("SetScreen");
    }
    engine::Debug::Log("SetDesignResolutionScale:" + std::to_string(Screen::width()) + ":" +
                       std::to_string(Screen::height()));
}

}  // namespace game
