#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/WavWriter.h"

namespace engine {

// An OpenAL Soft device with its context made current: the machine's sound output, or a
// loopback device that mixes only when asked and writes what it mixed into a wave file
// (stereo, 16 bits, 44.1 kHz), so a headless run's sound is a file that repeats exactly.
class AlDevice {
public:
    static constexpr int kLoopbackRate = 44100;

    // Nothing, with `error` saying why, when no device opens (no sound card, no server).
    static std::unique_ptr<AlDevice> OpenDefault(std::string& error);
    static std::unique_ptr<AlDevice> OpenLoopback(const std::string& wavPath, std::string& error);
    ~AlDevice();
    AlDevice(const AlDevice&) = delete;
    AlDevice& operator=(const AlDevice&) = delete;

    bool loopback() const { return wav_ != nullptr; }
    // Loopback: mixes the sound from where the file ends up to `seconds` of the run into it.
    void RenderUntil(double seconds);
    // Loopback: the length of the mix so far, where a voice started now begins in the file.
    double renderedSeconds() const { return static_cast<double>(rendered_) / kLoopbackRate; }
    // False once the device is gone (unplugged, its sound server stopped).
    bool Connected() const;

private:
    AlDevice() = default;
    bool MakeContext(const int* attributes, std::string& error);

    void* device_ = nullptr;   // ALCdevice
    void* context_ = nullptr;  // ALCcontext
    void* render_ = nullptr;   // alcRenderSamplesSOFT
    std::unique_ptr<WavWriter> wav_;
    int64_t rendered_ = 0;  // sample frames in the file
};

}  // namespace engine
