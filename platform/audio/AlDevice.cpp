#include "platform/audio/AlDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <vector>

namespace engine {
namespace {

void Quiet(const char*, int, const char*, int, const char*, ...) {}

// The sound libraries report a machine without a sound card on the error stream themselves,
// several lines of it; the game says so once, in its own words. OpenAL's own log stays off
// unless asked for, and the ALSA library (which OpenAL loads later, sharing this copy) gets
// a handler that drops its reports.
void QuietSoundLibraries() {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL))
        if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&Quiet);
}

}  // namespace

std::unique_ptr<AlDevice> AlDevice::OpenDefault(std::string& error) {
    QuietSoundLibraries();
    std::unique_ptr<AlDevice> d(new AlDevice());
    d->device_ = alcOpenDevice(nullptr);
    if (!d->device_) {
        error = "no sound device opens";
        return nullptr;
    }
    if (!d->MakeContext(nullptr, error)) return nullptr;
    return d;
}

std::unique_ptr<AlDevice> AlDevice::OpenLoopback(const std::string& wavPath, std::string& error) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        error = "OpenAL has no loopback output (ALC_SOFT_loopback)";
        return nullptr;
    }
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    std::unique_ptr<AlDevice> d(new AlDevice());
    d->render_ = alcGetProcAddress(nullptr, "alcRenderSamplesSOFT");
    d->device_ = open ? open(nullptr) : nullptr;
    if (!d->device_ || !d->render_) {
        error = "the loopback output does not open";
        return nullptr;
    }
    // Mixed as floats and made 16-bit here: the device's own 16-bit output adds dither noise,
    // and silence must stay silent.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, kLoopbackRate, ALC_HRTF_SOFT, ALC_FALSE, 0};
    if (!d->MakeContext(attributes, error)) return nullptr;
    d->wav_ = WavWriter::Create(wavPath, 2, kLoopbackRate, error);
    if (!d->wav_) return nullptr;
    return d;
}

bool AlDevice::MakeContext(const int* attributes, std::string& error) {
    auto* device = static_cast<ALCdevice*>(device_);
    context_ = alcCreateContext(device, attributes);
    if (!context_ || !alcMakeContextCurrent(static_cast<ALCcontext*>(context_))) {
        error = "the sound device gives no context";
        return false;
    }
    return true;
}

AlDevice::~AlDevice() {
    if (wav_) wav_->Close();
    if (context_) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(static_cast<ALCcontext*>(context_));
    }
    if (device_) alcCloseDevice(static_cast<ALCdevice*>(device_));
}

void AlDevice::RenderUntil(double seconds) {
    if (!wav_ || !(seconds > 0.0)) return;
    const int64_t due = std::llround(seconds * kLoopbackRate);
    if (due <= rendered_) return;
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(render_);
    std::vector<float> mixed;
    std::vector<int16_t> samples;
    // In slices, so a long frame (a scene load) needs no large buffer.
    constexpr int64_t kSlice = 4096;
    while (rendered_ < due) {
        const int64_t frames = std::min(kSlice, due - rendered_);
        mixed.assign(static_cast<size_t>(frames) * 2, 0.0f);
        render(static_cast<ALCdevice*>(device_), mixed.data(), static_cast<ALCsizei>(frames));
        samples.resize(mixed.size());
        for (size_t i = 0; i < mixed.size(); ++i)
            samples[i] = static_cast<int16_t>(std::lround(std::clamp(mixed[i], -1.0f, 1.0f) * 32767.0f));
        wav_->Write(samples.data(), samples.size());
        rendered_ += frames;
    }
}

bool AlDevice::Connected() const {
    auto* device = static_cast<ALCdevice*>(device_);
    if (!alcIsExtensionPresent(device, "ALC_EXT_disconnect")) return true;
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(device, ALC_CONNECTED, 1, &connected);
    return connected == ALC_TRUE;
}

}  // namespace engine
