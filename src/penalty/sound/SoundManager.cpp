/*
 * Plays the shoot-out's sounds in answer to game events and keeps them in line with two switches,
 * one for effects and one for background music. Each effect gets one child object with its own
 * audio source, created on first use and found again through soundSFX. Every play and every switch
 * change ends in recheckAllSound, which applies the switches to the known sources as mute. Losing
 * focus turns both switches off and regaining it brings back the saved pair.
 */
#include "penalty/sound/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/AppLife.h"
#include "penalty/Shoot.h"
#include "sound/Sound_Manager.h"
#include "penalty/keeper/GoalKeeper.h"

#include <array>

namespace penalty {

namespace {

struct SoundEntry {
	std::string_view	name;
	std::string_view	path;
};

// Rows are looked up by the numeric value of SOUND_NAME, so their order must match the enum. The
// last row stands in for values outside the first fourteen.
constexpr std::array<SoundEntry, 15> kSounds = { {
	{ "Shoot", "Sound/shoot" },
	{ "GoalKeeper_Catch", "Sound/goalkeeper_catch" },
	{ "Whistle", "Sound/whistle" },
	{ "Crowd_Goal", "Sound/crowd_goal" },
	{ "Crowd_Out", "Sound/crowd_out" },
	{ "Button", "Sound/button" },
	{ "Ball_Hit_Bar", "Sound/ball_hit_bar" },
	{ "Ball_Hit_Net", "Sound/ball_hit_net" },
	{ "Ball_Hit_Player_Wall", "Sound/ball_hit_player_wall" },
	{ "Ball_Hit_Goal", "Sound/ball_hit_goal_signal" },
	{ "Ball_Hit_Goal_Extra", "Sound/ball_hit_goal_extra_signal" },
	{ "BG_Crowd", "Sound/BG_crowd" },
	{ "BG_Menu", "Sound/BG_Football_Menu" },
	{ "BG_Menu1", "Sound/BG_Football_Fast" },
	{ "None", "" },
} };

const SoundEntry &EntryOf(SOUND_NAME sound) {
	const int i = static_cast<int>(sound);
	// The range check comes before the cast, because a negative value would become a huge index. 3
	// picks Crowd_Goal; -1 and 14 both pick the last row.
	return kSounds[static_cast<size_t>(i >= 0 && i < 14 ? i : 14)];
}

} // namespace

std::string_view SoundPath(SOUND_NAME sound) { return EntryOf(sound).path; }
std::string_view SoundEnumName(SOUND_NAME sound) { return EntryOf(sound).name; }

// An entry with no path gives null without trying to load a clip.
engine::AudioClip *SoundManager::getSound(SOUND_NAME sound) {
	const std::string_view path = SoundPath(sound);
	return path.empty() ? nullptr : engine::AudioClip::Load(path);
}

void SoundManager::Awake() {
	share = this;
	// Gives recoverSoundState a defined pair if focus is gained before it was ever lost: both
	// switches then come on.
	_backUpStateSFX = true;
	_backUpStateBG = true;
}

void SoundManager::Start() {
	// What the ball meets in the shoot-out.
	shootSubscription = Shoot::EventShoot.Subscribe([this] { playSoundSFX(SOUND_NAME::Shoot); });
	// The ball's contacts all arrive here; only an object tagged as the net makes this sound.
	contactSubscription = Shoot::EventOnCollisionEnter.Subscribe([this](const engine::Contact &c) {
		if (c.other && c.other->CompareTag("Net")) {
			playSoundSFX(SOUND_NAME::Ball_Hit_Net);
		}
	});
	keeperSubscription = GoalKeeper::EventBallHitGK.Subscribe([this] { playSoundSFX(SOUND_NAME::GoalKeeper_Catch); });
	focusLostSubscription = engine::AppLife::FocusLost().Subscribe([this] { OnApplicationPause(true); });
	focusGainedSubscription = engine::AppLife::FocusGained().Subscribe([this] { OnApplicationPause(false); });
}

// These events outlive the manager and their handlers capture it, so each subscription is dropped
// before the object goes.
void SoundManager::OnDestroy() {
	Shoot::EventShoot.Unsubscribe(shootSubscription);
	Shoot::EventOnCollisionEnter.Unsubscribe(contactSubscription);
	GoalKeeper::EventBallHitGK.Unsubscribe(keeperSubscription);
	engine::AppLife::FocusLost().Unsubscribe(focusLostSubscription);
	engine::AppLife::FocusGained().Unsubscribe(focusGainedSubscription);
	if (share == this) {
		share = nullptr;
	}
}

// Repeated plays of one effect reuse the same source instead of adding objects. The object is
// returned so that the caller can reach that source.
engine::GameObject *SoundManager::playSoundSFX(SOUND_NAME type) {
	auto it = soundSFX.find(type);
	// An entry whose object has been destroyed counts as absent, and the new object then takes its
	// place in the map.
	engine::GameObject *object = it != soundSFX.end() && it->second && !it->second->Destroyed() ? it->second : nullptr;
	if (object) {
		if (engine::AudioSource *source = object->GetComponent<engine::AudioSource>()) {
			source->Play();
		}
	} else {
		object = &Object().GetScene().CreateObject("AudioSource", &Object());
		auto &source = object->AddComponent<engine::AudioSource>();
		source.clip = getSound(type);
		object->SetName(std::string(SoundEnumName(type)));
		soundSFX[type] = object;
		source.spatialBlend = 0.0f;
		// Heard at the level the user set for the game's sounds.
		if (sound::Sound_Manager::instance && sound::Sound_Manager::instance->sounds) {
			source.SetOutputGroup(sound::Sound_Manager::instance->sounds);
		}
		source.Play();
	}
	// A source created just now knows nothing of the switches; without this it would be heard with
	// effects turned off.
	recheckAllSound();
	return object;
}

// Mutes sources rather than stopping them, and passes over null or destroyed objects and those
// with no audio source.
void SoundManager::MuteAll(const std::map<SOUND_NAME, engine::GameObject *> &sources, bool mute) {
	for (const auto &[name, object] : sources) {
		if (object && !object->Destroyed()) {
			if (engine::AudioSource *source = object->GetComponent<engine::AudioSource>()) {
				source->SetMute(mute);
			}
		}
	}
}

void SoundManager::recheckAllSound() {
	EventRecheckAllSound.Raise(isBGMusicOn, isSFXOn);
	MuteAll(soundBG, !isBGMusicOn);
	MuteAll(soundSFX, !isSFXOn);
}

void SoundManager::SetIsSFXOn(bool on) {
	isSFXOn = on;
	recheckAllSound();
}

void SoundManager::SetIsBGMusicOn(bool on) {
	isBGMusicOn = on;
	recheckAllSound();
}

void SoundManager::turnOffSoundTemporary() {
	// A second pause before the resume must not save "off" as the state to come back to.
	if (!heldOff) {
		// With effects on and music off, the first pause saves on and off. A second pause finds
		// heldOff set and leaves that pair alone, so the resume restores effects only.
		_backUpStateSFX = isSFXOn;
		_backUpStateBG = isBGMusicOn;
		heldOff = true;
	}
	SetIsSFXOn(false);
	SetIsBGMusicOn(false);
}

void SoundManager::recoverSoundState() {
	// Released first, so that the next pause saves the switches afresh, including changes the user
	// made in between.
	heldOff = false;
	SetIsSFXOn(_backUpStateSFX);
	SetIsBGMusicOn(_backUpStateBG);
}

void SoundManager::OnApplicationPause(bool paused) {
	engine::Log::Info(std::string("Pause : ") + (paused ? "True" : "False"));
	if (paused) {
		turnOffSoundTemporary();
	} else {
		recoverSoundState();
	}
}

// Needs no instance, so a button can call it at any time; without a manager the click is silent.
void SoundManager::onClick_Button() {
	if (share) {
		share->playSoundSFX(SOUND_NAME::Button);
	}
}

// Forgets the sources, so the next play of an effect creates a new object for it.
void SoundManager::clearAll() {
	soundBG.clear();
	soundSFX.clear();
}

} // namespace penalty
