#pragma once

namespace engine {

// The ad SDK's banner sizes: smart adapts its width to the screen, standard is fixed.
enum class BannerSize { Smart, Standard };

// The ad SDK's banner positions, with the SDK's own values.
enum class BannerPosition { Top = 1, Bottom = 2 };

}  // namespace engine
