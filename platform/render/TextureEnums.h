#pragma once

namespace engine {

// Pixel layouts a texture can hold. RGB24 stores no alpha: every pixel reads back opaque.
enum class TextureFormat { RGB24 = 3, RGBA32 = 4 };

// What a lookup outside 0..1 (or a pixel index outside the texture) reads.
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2 };

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

}  // namespace engine
