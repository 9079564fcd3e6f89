#pragma once

namespace engine {

// Which clock advances a tween.
enum class UpdateType {
    Normal,    // scaled frame time: stops while the time scale is 0
    Unscaled,  // unscaled frame time (still capped by the maximum frame time)
    Real,      // real time that passed on the host, uncapped
};

}  // namespace engine
