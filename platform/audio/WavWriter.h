#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace engine {

// Writes 16-bit PCM into a RIFF/WAVE file as it comes; the sizes in its header are filled
// in when it is closed, so a file cut short by a crash still holds a readable start.
class WavWriter {
public:
    // Nothing, with `error` saying why, when the file cannot be made.
    static std::unique_ptr<WavWriter> Create(const std::string& path, int channels, int rate, std::string& error);
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    // `count` samples, interleaved by channel.
    void Write(const int16_t* samples, size_t count);
    // False when the file could not be finished; writing after it does nothing.
    bool Close();

private:
    WavWriter() = default;
    void Header();

    std::FILE* file_ = nullptr;
    int channels_ = 0, rate_ = 0;
    uint64_t bytes_ = 0;
};

}  // namespace engine
