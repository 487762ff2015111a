/*
 * Keeps the process's audio port in one atomic pointer, null until set; the pointer is borrowed,
 * never deleted here.
 */
#include "Ports/AudioRecorder.h"

#include <atomic>

namespace quorvel {
namespace {

std::atomic<AudioRecorderPort*>& installed() {
    static std::atomic<AudioRecorderPort*> port{nullptr};
    return port;
}

}  // namespace

AudioRecorderPort* installedAudioRecorder() {
    return installed().load();
}

void setAudioRecorder(AudioRecorderPort* port) {
    installed().store(port);
}

}  // namespace quorvel
