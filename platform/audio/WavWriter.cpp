/*
 * Streams 16-bit samples to disk behind a header that is written twice. Create writes it with a
 * data size of zero to reserve its space, Write appends samples and counts the bytes in bytes_,
 * and Close rewrites it with the final sizes. The destructor calls Close, so an explicit call is
 * needed only to learn whether it succeeded.
 */
#include "platform/audio/WavWriter.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <vector>

namespace engine {
namespace {

void Le32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Le16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// A wave file counts its bytes in 32 bits; past that the header says as much as it can.
uint32_t Capped(uint64_t bytes) {
    // The 36 leaves room for the header bytes that Header adds to this value, so the RIFF size
    // cannot wrap round.
    return static_cast<uint32_t>(std::min<uint64_t>(bytes, std::numeric_limits<uint32_t>::max() - 36));
}

}  // namespace

std::unique_ptr<WavWriter> WavWriter::Create(const std::string& path, int channels, int rate, std::string& error) {
    std::unique_ptr<WavWriter> w(new WavWriter());
    w->file_ = std::fopen(path.c_str(), "wb");
    if (!w->file_) {
        error = "cannot write " + path + " (" + std::strerror(errno) + ")";
        return nullptr;
    }
    w->channels_ = channels;
    w->rate_ = rate;
    w->Header();
    return w;
}

WavWriter::~WavWriter() { Close(); }

void WavWriter::Header() {
    std::vector<uint8_t> h;
    const uint32_t data = Capped(bytes_);
    h.insert(h.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size excludes its own 8-byte chunk head: 4 bytes for WAVE, 24 for the format chunk
    // and 8 for the data chunk's head make 36.
    Le32(h, 36 + data);
    h.insert(h.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Le32(h, 16);
    Le16(h, 1);  // PCM
    Le16(h, static_cast<uint16_t>(channels_));
    Le32(h, static_cast<uint32_t>(rate_));
    // Bytes per second: 44100 Hz in stereo gives 44100 * 2 * 2 = 176400.
    Le32(h, static_cast<uint32_t>(rate_ * channels_ * 2));
    Le16(h, static_cast<uint16_t>(channels_ * 2));
    Le16(h, 16);
    h.insert(h.end(), {'d', 'a', 't', 'a'});
    Le32(h, data);
    std::fseek(file_, 0, SEEK_SET);
    std::fwrite(h.data(), 1, h.size(), file_);
    // Returns to the end so that the next Write appends after the samples already there.
    std::fseek(file_, 0, SEEK_END);
}

void WavWriter::Write(const int16_t* samples, size_t count) {
    if (!file_ || count == 0) return;
    // Little-endian on disk, whatever the machine.
    std::vector<uint8_t> bytes(count * 2);
    for (size_t i = 0; i < count; ++i) {
        const uint16_t v = static_cast<uint16_t>(samples[i]);
        bytes[2 * i] = static_cast<uint8_t>(v);
        bytes[2 * i + 1] = static_cast<uint8_t>(v >> 8);
    }
    // Counts the bytes fwrite accepted, so a short write does not inflate the size in the header.
    bytes_ += std::fwrite(bytes.data(), 1, bytes.size(), file_);
}

bool WavWriter::Close() {
    if (!file_) return false;
    Header();
    bool ok = std::ferror(file_) == 0;
    // fclose stands first in the condition so that the file is closed even after an earlier error;
    // it also flushes, so it can fail by itself.
    ok = std::fclose(file_) == 0 && ok;
    file_ = nullptr;
    return ok;
}

}  // namespace engine
