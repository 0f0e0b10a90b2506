#include "match/recording/Recorder.h"

#include "engine/core/GameObject.h"
#include "match/recording/Game.h"
#include "match/recording/ReplayHost.h"
#include "match/Tags.h"

namespace match {

bool Recorder::AnyRecording(const Recorder *a, const Recorder *b) {
	return (a && a->isRecording) || (b && b->isRecording);
}

void Recorder::OnTriggerEnter(const engine::Contact &contact) {
	if (!contact.other || !contact.other->CompareTag(tags::Ball) || isRecording || isPlaying) {
		return;
	}
	// The replayed ball runs through the volumes too: recording then would stop the replay dead.
	if (_replay && _replay->IsReplaying()) {
		return;
	}
	isRecording = true;
	if (_replay) {
		_replay->WakeForRecording();
	}
	Game::SetGame_Mode(Game_Modes::RECORD);
}

} // namespace match
