#include "platform/backend/al/AlAudioDevice.h"

#include <dlfcn.h>

#include <chrono>
#include <cstdlib>

#include "platform/backend/al/AlContext.h"
#include "platform/backend/al/AlVoice.h"
#include "runtime/log/Log.h"

namespace backend {

namespace {

// How often the streaming thread refills queues and looks for ends. A queue holds about half a
// second of sound, so this leaves a wide margin.
constexpr auto kServicePeriod = std::chrono::milliseconds(5);

// OpenAL Soft's ALSA backend lets the sound library print its own errors while it probes for a
// card. A machine without one is normal for us (we fall back with one line of our own), so the
// library's error handler is muted while the device opens and restored afterwards.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using AlsaSetHandler = int (*)(AlsaErrorHandler);

void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

class AlsaQuiet {
public:
    AlsaQuiet() {
        // Only if the sound library is already loaded (OpenAL Soft links it): never load it here.
        lib_ = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
        if (lib_) set_ = reinterpret_cast<AlsaSetHandler>(dlsym(lib_, "snd_lib_error_set_handler"));
        if (set_) set_(&quietAlsa);
    }
    ~AlsaQuiet() {
        if (set_) set_(nullptr);
        if (lib_) dlclose(lib_);
    }
    AlsaQuiet(const AlsaQuiet&) = delete;
    AlsaQuiet& operator=(const AlsaQuiet&) = delete;

private:
    void* lib_ = nullptr;
    AlsaSetHandler set_ = nullptr;
};

// No voice feeds an effect, so the context is made without auxiliary sends: each of its
// voices (OpenAL Soft sets up all of them at once) then carries no send state.
constexpr ALCint kContextAttributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};

}  // namespace

AlAudioDevice::~AlAudioDevice() { closeDevice(); }

bool AlAudioDevice::openDevice() {
    if (context_) return true;
    openError_.clear();
    // OpenAL Soft's own log lines stay off unless the user asks for them.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    ALCdevice* device = nullptr;
    {
        AlsaQuiet quiet;
        device = alcOpenDevice(nullptr);
    }
    if (!device) {
        openError_ = "no playback device";
    } else if (ALCcontext* ctx = alcCreateContext(device, kContextAttributes); !ctx) {
        openError_ = "cannot create a context";
        alcCloseDevice(device);
    } else if (!alcMakeContextCurrent(ctx)) {
        openError_ = "cannot make the context current";
        alcDestroyContext(ctx);
        alcCloseDevice(device);
    } else {
        context_ = std::make_shared<AlContext>(device, ctx);
    }
    if (!context_) {
        RT_LOG("AUDIO: cannot open the OpenAL device ({}); sound is silent", openError_);
        return false;
    }
    stopping_ = false;
    streamer_ = std::thread([this] { streamLoop(); });
    return true;
}

void AlAudioDevice::closeDevice() {
    if (!context_) return;
    {
        std::lock_guard<std::mutex> lock(stopMutex_);
        stopping_ = true;
    }
    stopSignal_.notify_all();
    if (streamer_.joinable()) streamer_.join();
    std::vector<std::shared_ptr<AlVoice>> live;
    {
        std::lock_guard<std::mutex> lock(context_->mutex);
        live = liveVoices();
        voices_.clear();
    }
    for (const auto& v : live) v->stop();
    live.clear();
    // Voices still held keep the context (and so the AL device) until they go.
    context_.reset();
}

std::shared_ptr<AudioVoice> AlAudioDevice::createVoice(std::shared_ptr<SoundData> sound) {
    if (!sound || !context_) return nullptr;
    auto voice = std::make_shared<AlVoice>(context_, std::move(sound));
    std::lock_guard<std::mutex> lock(context_->mutex);
    voices_.push_back(voice);
    return voice;
}

std::vector<std::shared_ptr<AlVoice>> AlAudioDevice::liveVoices() {
    std::erase_if(voices_, [](const auto& w) { return w.expired(); });
    std::vector<std::shared_ptr<AlVoice>> live;
    live.reserve(voices_.size());
    for (const auto& weak : voices_)
        if (auto v = weak.lock()) live.push_back(std::move(v));
    return live;
}

void AlAudioDevice::update(double) {
    if (!context_) return;
    std::vector<std::pair<std::shared_ptr<AlVoice>, std::int64_t>> ended;
    std::vector<std::shared_ptr<AlVoice>> live;  // released after the lock: a voice may die with it
    {
        std::lock_guard<std::mutex> lock(context_->mutex);
        live = liveVoices();
        for (const auto& v : live)
            if (const std::int64_t n = v->takeEnds(); n > 0) ended.emplace_back(v, n);
    }
    // Outside the lock: callbacks use their voices (and may drop them).
    for (const auto& [voice, times] : ended) voice->fireEnd(times);
}

void AlAudioDevice::streamLoop() {
    std::unique_lock<std::mutex> stopLock(stopMutex_);
    while (!stopSignal_.wait_for(stopLock, kServicePeriod, [this] { return stopping_; })) {
        std::vector<std::shared_ptr<AlVoice>> live;
        {
            std::lock_guard<std::mutex> lock(context_->mutex);
            live = liveVoices();
            for (const auto& v : live) v->service();
        }
        // A voice whose last holder let go meanwhile is destroyed here, outside the lock.
        live.clear();
    }
}

}  // namespace backend
