// The audio adapter module: the microphone test's recording and playback over Qt Multimedia (see
// AdapterModule).

#include "Platform/Modules/AdapterModule.h"
#include "Platform/Qt/QtAudioRecorder.h"

QUORVEL_ADAPTER_MODULE(quorvel::AudioRecorderPort, quorvel::QtAudioRecorder)
