/*
 * Opens an MP4 file with the FFmpeg libraries and turns its video into RGBA pixels, one frame at a
 * time. Open checks the file and builds the whole state, or returns null with a reason. After that
 * DecodeNext fills the look-ahead frame, TakeNext makes it the current one and CopyFrame converts
 * that one. Rewind resets the reader and the codec together, after which DecodeNext starts over.
 */
#include "platform/video/VideoDecoder.h"

#include <cmath>
#include <cstring>
#include <mutex>
#include <utility>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

namespace engine {
namespace {

// The library's own console lines would bypass the game's log; our lines carry its reasons.
void QuietLibraryLog() {
    // The log level is global to the process, so it is set once, even if several threads open
    // files.
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

}  // namespace

std::string VideoDecoder::LibraryErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

VideoDecoder::~VideoDecoder() {
    // Each of these calls accepts a null pointer, so a decoder that Open gave up on halfway is
    // released here too.
    sws_freeContext(scaler_);
    av_packet_free(&packet_);
    av_frame_free(&current_);
    av_frame_free(&next_);
    avcodec_free_context(&codec_);
    avformat_close_input(&format_);
}

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& path, int64_t maxPixels, std::string& error) {
    QuietLibraryLog();
    std::unique_ptr<VideoDecoder> d(new VideoDecoder());
    // The container is named, not guessed, and only the file protocol may open anything, so a
    // file that pretends to be a playlist or a stream description cannot send us elsewhere.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    const std::string url = "file:" + path;
    int rc = avformat_open_input(&d->format_, url.c_str(), av_find_input_format("mp4"), &options);
    // The open call leaves the options it did not use in the dictionary, so it is freed on success
    // and on failure alike.
    av_dict_free(&options);
    if (rc < 0) {
        error = "is not a video file that can be opened (" + LibraryErrorText(rc) + ")";
        return nullptr;
    }
    if ((rc = avformat_find_stream_info(d->format_, nullptr)) < 0) {
        error = "holds no readable streams (" + LibraryErrorText(rc) + ")";
        return nullptr;
    }
    d->stream_ = av_find_best_stream(d->format_, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (d->stream_ < 0) {
        error = "holds no video";
        return nullptr;
    }
    const AVStream* stream = d->format_->streams[d->stream_];
    const AVCodecParameters* par = stream->codecpar;
    if (par->codec_id != AV_CODEC_ID_H264 && par->codec_id != AV_CODEC_ID_MPEG4) {
        error = std::string("holds ") + avcodec_get_name(par->codec_id) + " video; only H.264 and MPEG-4 are played";
        return nullptr;
    }
    d->width_ = par->width;
    d->height_ = par->height;
    if (d->width_ <= 0 || d->height_ <= 0) {
        error = "gives no frame size";
        return nullptr;
    }
    // Widened before multiplying: 65536 x 65536 is 4294967296, which would overflow a 32-bit int
    // and slip under the limit.
    if (int64_t{d->width_} * d->height_ > maxPixels) {
        error = "has frames of " + std::to_string(d->width_) + " x " + std::to_string(d->height_) +
                ", above the limit of " + std::to_string(maxPixels) + " pixels";
        return nullptr;
    }
    const AVCodec* decoder = avcodec_find_decoder(par->codec_id);
    d->codec_ = decoder ? avcodec_alloc_context3(decoder) : nullptr;
    if (!d->codec_ || avcodec_parameters_to_context(d->codec_, par) < 0) {
        error = "has no decoder for its video";
        return nullptr;
    }
    // The check above saw only the size the container declares. This applies the same limit to the
    // size found in the video data, and must be set before the codec is opened.
    d->codec_->max_pixels = maxPixels;
    // Decoding stays on the calling thread: frames are due one at a time, on the frame loop.
    d->codec_->thread_count = 1;
    if ((rc = avcodec_open2(d->codec_, decoder, nullptr)) < 0) {
        error = "cannot start decoding its video (" + LibraryErrorText(rc) + ")";
        return nullptr;
    }
    for (unsigned i = 0; i < d->format_->nb_streams; ++i)
        if (d->format_->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) ++d->audioTrackCount_;

    const AVRational rate = av_guess_frame_rate(d->format_, const_cast<AVStream*>(stream), nullptr);
    d->frameRate_ = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 25.0;
    d->timeBase_ = av_q2d(stream->time_base);
    d->startPts_ = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    // A stream's duration counts in its own time base, the container's in AV_TIME_BASE units:
    // 900000 ticks of 1/90000 s are 10 s.
    if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
        d->length_ = static_cast<double>(stream->duration) * d->timeBase_;
    else if (d->format_->duration > 0)
        d->length_ = static_cast<double>(d->format_->duration) / AV_TIME_BASE;
    // Count and length fill in for each other: 10 s at 29.97 frames a second gives 300 frames, and
    // 250 frames at 25 give 10 s. With neither known, both stay 0.
    d->frameCount_ = stream->nb_frames > 0 ? stream->nb_frames : std::llround(d->length_ * d->frameRate_);
    if (d->length_ <= 0.0 && d->frameCount_ > 0) d->length_ = static_cast<double>(d->frameCount_) / d->frameRate_;
    d->current_ = av_frame_alloc();
    d->next_ = av_frame_alloc();
    d->packet_ = av_packet_alloc();
    if (!d->current_ || !d->next_ || !d->packet_) {
        error = "cannot be decoded (out of memory)";
        return nullptr;
    }
    return d;
}

bool VideoDecoder::Fail(const std::string& what, int code) {
    error_ = what + (code ? " (" + LibraryErrorText(code) + ")" : std::string());
    return false;
}

// Asks the codec for a frame first and reads another packet only when it wants more input, since
// one packet need not yield one frame.
bool VideoDecoder::DecodeNext() {
    for (;;) {
        av_frame_unref(next_);
        int rc = avcodec_receive_frame(codec_, next_);
        if (rc == 0) {
            // CopyFrame sizes its buffers from width_ and height_, so a frame of another size must
            // not get through.
            if (next_->width != width_ || next_->height != height_)
                return Fail("changes its frame size to " + std::to_string(next_->width) + " x " +
                                std::to_string(next_->height),
                            0);
            const int64_t pts = next_->best_effort_timestamp;
            // With a start of 3000 and a time base of 1/90000, a timestamp of 93000 is 1.0 s. A
            // frame without one is placed one frame period after the previous.
            nextTime_ = pts != AV_NOPTS_VALUE ? static_cast<double>(pts - startPts_) * timeBase_
                                              : nextTime_ + 1.0 / frameRate_;
            return true;
        }
        if (rc == AVERROR_EOF) return false;
        if (rc != AVERROR(EAGAIN)) return Fail("cannot be decoded", rc);
        if (draining_) return false;
        rc = av_read_frame(format_, packet_);
        if (rc == AVERROR_EOF) {
            draining_ = true;
            // The null packet tells the codec that input has ended, and the loop goes on to
            // collect the frames it still holds back.
            avcodec_send_packet(codec_, nullptr);
            continue;
        }
        if (rc < 0) return Fail("cannot be read", rc);
        if (packet_->stream_index == stream_) {
            rc = avcodec_send_packet(codec_, packet_);
            av_packet_unref(packet_);
            // A damaged packet does not end playback: it is dropped and the loop reads the next
            // one.
            if (rc < 0 && rc != AVERROR(EAGAIN) && rc != AVERROR_INVALIDDATA) return Fail("cannot be decoded", rc);
        } else {
            av_packet_unref(packet_);
        }
    }
}

// Swaps pointers and copies no pixels; the frame replaced is released by the next DecodeNext.
void VideoDecoder::TakeNext() { std::swap(current_, next_); }

void VideoDecoder::CopyFrame(std::vector<Color32>& pixels) {
    static_assert(sizeof(Color32) == 4, "pixels are written as RGBA bytes");
    const size_t row = static_cast<size_t>(width_) * 4;
    pixels.resize(static_cast<size_t>(width_) * height_);
    // Before the first TakeNext there is no picture, so `pixels` is only resized.
    if (!current_->data[0]) return;
    // The converter is kept between calls and rebuilt only if the pixel format changes; source and
    // target sizes are equal, so nothing is scaled.
    scaler_ = sws_getCachedContext(scaler_, width_, height_, static_cast<AVPixelFormat>(current_->format), width_,
                                   height_, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler_) return;
    // The decoder gives the top row first, textures keep the bottom row first: convert, then
    // lay the rows down in reverse.
    scratch_.resize(row * height_);
    uint8_t* dst[4] = {scratch_.data(), nullptr, nullptr, nullptr};
    int dstStride[4] = {static_cast<int>(row), 0, 0, 0};
    sws_scale(scaler_, current_->data, current_->linesize, 0, height_, dst, dstStride);
    auto* out = reinterpret_cast<uint8_t*>(pixels.data());
    // With a height of 3, row 0 goes to row 2, row 1 stays and row 2 goes to row 0.
    for (int y = 0; y < height_; ++y)
        std::memcpy(out + row * static_cast<size_t>(height_ - 1 - y), scratch_.data() + row * y, row);
}

bool VideoDecoder::Rewind() {
    int rc = av_seek_frame(format_, stream_, startPts_, AVSEEK_FLAG_BACKWARD);
    if (rc < 0) return Fail("cannot go back to its start", rc);
    // Drops frames from before the seek and ends the codec's drained state, in which it would go
    // on reporting the end of the stream.
    avcodec_flush_buffers(codec_);
    draining_ = false;
    nextTime_ = 0.0;
    return true;
}

}  // namespace engine
