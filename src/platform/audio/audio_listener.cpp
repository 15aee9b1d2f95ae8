/*
 * Keeps the listener in the mixer's list while enabled; the mixer hears through the last entry.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/mixer.h"
#include "platform/world/runtime.h"

namespace windup {

void AudioListener::OnEnable() { Current<Mixer>().AddListener(*this); }

void AudioListener::OnDisable() { Current<Mixer>().RemoveListener(*this); }

}  // namespace windup
