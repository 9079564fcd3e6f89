#pragma once

namespace engine {

// Where a video's audio tracks go: nowhere, to audio sources of the scene, or straight to
// the output.
enum class VideoAudioOutputMode : int { None = 0, AudioSource = 1, Direct = 2 };

}  // namespace engine
