/*
 * A trigger volume that starts a recording when the ball enters it, waking its replay, if set, and
 * switching the game to RECORD mode.
 */
#include "match/keeper/Recorder.h"

#include "engine/core/GameObject.h"
#include "match/keeper/Game.h"
#include "match/keeper/ReplayHost.h"

namespace game {

bool Recorder::AnyRecording(const Recorder *a, const Recorder *b) {
	return (a && a->isRecording) || (b && b->isRecording);
}

void Recorder::OnTriggerEnter(const engine::Contact &contact) {
	// A ball entering mid-recording or during playback changes nothing.
	if (!contact.other || !contact.other->CompareTag("Ball") || isRecording || isPlaying) {
		return;
	}
	isRecording = true;
	if (_replay) {
		_replay->WakeForRecording();
	}
	Game::SetGame_Mode(Game_Modes::RECORD);
}

} // namespace game
