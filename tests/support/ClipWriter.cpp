/*
 * Encodes a ClipPlan into an MP4 file through FFmpeg. WriteClip opens the encoders, then writes
 * the header, the video, the optional silence and the trailer; the order is fixed because streams
 * must exist before the header and packets belong between header and trailer. Frames pass through
 * Encode, which drains the encoder into the container, and both tracks reuse the same frame and
 * packet objects. A failing step ends the run, and the Writer's destructor releases whatever had
 * been set up by then.
 */
#include "tests/support/ClipWriter.h"

#include <memory>

#include "platform/video/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

namespace test_support {
namespace {

// Owns the FFmpeg objects of one clip. The pointers start null and the FFmpeg free functions
// accept null, so cleanup works after a partial setup. The two streams belong to `out` and are
// freed with it.
struct Writer {
    AVFormatContext* out = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    std::string error;

    ~Writer() {
        sws_freeContext(scaler);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        // The file handle is reached through `out` and is not closed by avformat_free_context, so
        // it has to be closed first.
        if (out && out->pb) avio_closep(&out->pb);
        avformat_free_context(out);
    }

    // Always returns false, so a caller can record the reason and leave in one statement.
    bool Fail(const std::string& what, int code) {
        error = what + " (" + engine::VideoDecoder::LibraryErrorText(code) + ")";
        return false;
    }

    // Sends one frame (or the end, for null) and writes every packet the encoder gives back.
    bool Encode(AVCodecContext* codec, AVStream* stream, AVFrame* f) {
        int rc = avcodec_send_frame(codec, f);
        if (rc < 0) return Fail("encoding", rc);
        // One frame may yield no packet or several, so this reads until the encoder has nothing
        // more to give.
        while ((rc = avcodec_receive_packet(codec, packet)) == 0) {
            // Without a duration the container ends the clip at the last frame's start and
            // marks that frame to be dropped.
            if (packet->duration <= 0) packet->duration = codec == video ? 1 : codec->frame_size;
            // Writing the header may change the stream's time base, so encoder ticks are converted
            // for each packet. At 10 frames per second, frame 3 has timestamp 3; in a stream
            // counting 1/10240 s it becomes 3072.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // The call takes over the packet's data and leaves the packet blank, so it can be
            // reused without an unref.
            if ((rc = av_interleaved_write_frame(out, packet)) < 0) return Fail("writing", rc);
        }
        // EAGAIN means the encoder wants another frame and EOF that it is fully drained; both are
        // normal ends of the loop.
        return rc == AVERROR(EAGAIN) || rc == AVERROR_EOF ? true : Fail("encoding", rc);
    }

    bool OpenVideo(const ClipPlan& plan) {
        const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
        if (!encoder) return Fail("no MPEG-4 encoder", AVERROR_ENCODER_NOT_FOUND);
        videoStream = avformat_new_stream(out, nullptr);
        video = avcodec_alloc_context3(encoder);
        video->width = plan.width;
        video->height = plan.height;
        // One tick is one frame, so a frame's index serves as its timestamp: at 10 frames per
        // second, frame 15 is shown at 1.5 s.
        video->time_base = AVRational{1, plan.framesPerSecond};
        video->framerate = AVRational{plan.framesPerSecond, 1};
        video->pix_fmt = AV_PIX_FMT_YUV420P;
        video->gop_size = 12;
        // A fixed fine quantiser: solid colours come back within a few steps of what was written.
        video->flags |= AV_CODEC_FLAG_QSCALE;
        // This field is measured in lambda units, and FF_QP2LAMBDA converts quantiser 2 into them.
        video->global_quality = FF_QP2LAMBDA * 2;
        // MP4 stores the codec headers once for the file instead of in the packets. The flag must
        // be set before the encoder is opened to have an effect.
        if (out->oformat->flags & AVFMT_GLOBALHEADER) video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        int rc = avcodec_open2(video, encoder, nullptr);
        if (rc < 0) return Fail("opening the video encoder", rc);
        videoStream->time_base = video->time_base;
        // Copied after opening, when the encoder has filled in its headers. A failure here sets no
        // reason, so WriteClip reports its general message.
        return avcodec_parameters_from_context(videoStream->codecpar, video) >= 0;
    }

    bool OpenAudio() {
        const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_AAC);
        if (!encoder) return Fail("no AAC encoder", AVERROR_ENCODER_NOT_FOUND);
        audioStream = avformat_new_stream(out, nullptr);
        audio = avcodec_alloc_context3(encoder);
        audio->sample_fmt = AV_SAMPLE_FMT_FLTP;
        audio->sample_rate = 44100;
        av_channel_layout_default(&audio->ch_layout, 1);
        audio->bit_rate = 64000;
        // One tick is one sample, so WriteSilence can use the sample position as the timestamp.
        audio->time_base = AVRational{1, 44100};
        if (out->oformat->flags & AVFMT_GLOBALHEADER) audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        int rc = avcodec_open2(audio, encoder, nullptr);
        if (rc < 0) return Fail("opening the audio encoder", rc);
        audioStream->time_base = audio->time_base;
        return avcodec_parameters_from_context(audioStream->codecpar, audio) >= 0;
    }

    bool WriteVideoFrames(const ClipPlan& plan) {
        // `paint` takes precedence: when it is set, `frameColours` is ignored.
        const int count = plan.paint ? plan.paintedFrames : static_cast<int>(plan.frameColours.size());
        std::vector<uint8_t> rgba(static_cast<size_t>(plan.width) * plan.height * 4);
        scaler = sws_getContext(plan.width, plan.height, AV_PIX_FMT_RGBA, plan.width, plan.height, AV_PIX_FMT_YUV420P,
                                SWS_BILINEAR, nullptr, nullptr, nullptr);
        for (int i = 0; i < count; ++i) {
            for (int y = 0; y < plan.height; ++y)
                for (int x = 0; x < plan.width; ++x) {
                    const engine::Color32 c = plan.paint ? plan.paint(i, x, y) : plan.frameColours[static_cast<size_t>(i)];
                    // Rows are packed without padding, four bytes per pixel. With width 64, the
                    // pixel x = 3, y = 2 starts at (2 * 64 + 3) * 4 = 524.
                    uint8_t* p = &rgba[(static_cast<size_t>(y) * plan.width + x) * 4];
                    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
                }
            // The encoder may still hold the previous picture, so each frame gets a new buffer.
            // The unref also clears format and size, which is why they are set again.
            av_frame_unref(frame);
            frame->format = AV_PIX_FMT_YUV420P;
            frame->width = plan.width;
            frame->height = plan.height;
            if (int rc = av_frame_get_buffer(frame, 0); rc < 0) return Fail("a frame buffer", rc);
            const uint8_t* src[4] = {rgba.data(), nullptr, nullptr, nullptr};
            const int srcStride[4] = {plan.width * 4, 0, 0, 0};
            sws_scale(scaler, src, srcStride, 0, plan.height, frame->data, frame->linesize);
            frame->pts = i;
            if (!Encode(video, videoStream, frame)) return false;
        }
        // Flushes the encoder; packets it still holds would otherwise be missing from the end of
        // the clip.
        return Encode(video, videoStream, nullptr);
    }

    bool WriteSilence(double seconds) {
        const int64_t total = static_cast<int64_t>(seconds * audio->sample_rate);
        // Whole frames are written, so the track can run slightly long. Two seconds are 88200
        // samples; with frames of 1024 that takes 87 frames, or 89088 samples.
        for (int64_t at = 0; at < total; at += audio->frame_size) {
            av_frame_unref(frame);
            frame->format = audio->sample_fmt;
            frame->nb_samples = audio->frame_size;
            frame->sample_rate = audio->sample_rate;
            av_channel_layout_copy(&frame->ch_layout, &audio->ch_layout);
            if (int rc = av_frame_get_buffer(frame, 0); rc < 0) return Fail("an audio buffer", rc);
            av_samples_set_silence(frame->data, 0, frame->nb_samples, audio->ch_layout.nb_channels, audio->sample_fmt);
            frame->pts = at;
            if (!Encode(audio, audioStream, frame)) return false;
        }
        return Encode(audio, audioStream, nullptr);
    }
};

}  // namespace

bool WriteClip(const std::string& path, const ClipPlan& plan, std::string* error) {
    // Applies to the whole process and is not restored afterwards.
    av_log_set_level(AV_LOG_QUIET);
    Writer w;
    auto done = [&](bool ok) {
        if (!ok && error) *error = w.error.empty() ? "cannot write " + path : w.error;
        return ok;
    };
    int rc = avformat_alloc_output_context2(&w.out, nullptr, "mp4", path.c_str());
    if (rc < 0 || !w.out) return done(w.Fail("an MP4 writer", rc));
    w.frame = av_frame_alloc();
    w.packet = av_packet_alloc();
    if (!w.OpenVideo(plan) || (plan.audioTrack && !w.OpenAudio())) return done(false);
    if ((rc = avio_open(&w.out->pb, path.c_str(), AVIO_FLAG_WRITE)) < 0) return done(w.Fail("opening " + path, rc));
    if ((rc = avformat_write_header(w.out, nullptr)) < 0) return done(w.Fail("the header", rc));
    if (!w.WriteVideoFrames(plan)) return done(false);
    const int count = plan.paint ? plan.paintedFrames : static_cast<int>(plan.frameColours.size());
    // The cast keeps fractions: 5 frames at 10 per second give 0.5 s of silence, where integer
    // division would give 0.
    if (plan.audioTrack && !w.WriteSilence(static_cast<double>(count) / plan.framesPerSecond)) return done(false);
    // Writes the index that players need to find the frames.
    if ((rc = av_write_trailer(w.out)) < 0) return done(w.Fail("the trailer", rc));
    return done(true);
}

}  // namespace test_support
