#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Color32.h"

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace engine {

// One opened video file: its first video stream decoded frame by frame into RGBA. Only local
// MP4 files with H.264 or MPEG-4 video are opened, and no frame larger than the pixel limit
// is decoded, so whatever lies in a cached file it can neither reach the network nor take
// the game's memory. Everything runs on the caller's thread.
class VideoDecoder {
public:
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // Null, with the reason in `error`, when the file cannot be played.
    static std::unique_ptr<VideoDecoder> Open(const std::string& path, int64_t maxPixels, std::string& error);

    int width() const { return width_; }
    int height() const { return height_; }
    double frameRate() const { return frameRate_; }
    // From the container; estimated from the duration when it gives none.
    int64_t frameCount() const { return frameCount_; }
    // Seconds from the first frame's start to the last frame's end.
    double length() const { return length_; }
    int audioTrackCount() const { return audioTrackCount_; }

    // Decodes the frame after the last one into a look-ahead slot, so the caller can see when
    // it is due before it replaces the frame shown. False at the end of the stream, or on a
    // fault (then `error()` says which).
    bool DecodeNext();
    // Presentation time of the look-ahead frame, seconds from the stream's start.
    double nextTime() const { return nextTime_; }
    // The look-ahead frame becomes the current one.
    void TakeNext();
    const std::string& error() const { return error_; }
    // Writes the current frame into `pixels` (width * height entries), bottom row first.
    void CopyFrame(std::vector<Color32>& pixels);
    // Back to the first frame; false (with `error()`) when the file cannot seek.
    bool Rewind();

    // The codec library's text for one of its error codes.
    static std::string LibraryErrorText(int code);

private:
    VideoDecoder() = default;
    bool Fail(const std::string& what, int code);

    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVFrame* current_ = nullptr;
    AVFrame* next_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* scaler_ = nullptr;
    int stream_ = -1;
    int width_ = 0;
    int height_ = 0;
    double frameRate_ = 0.0;
    double timeBase_ = 0.0;
    int64_t startPts_ = 0;
    int64_t frameCount_ = 0;
    double length_ = 0.0;
    int audioTrackCount_ = 0;
    double nextTime_ = 0.0;
    bool draining_ = false;
    std::vector<uint8_t> scratch_;
    std::string error_;
};

}  // namespace engine
