/*
 * Plays a scene's background loop and its one-off game sounds through two mixer groups. The
 * constructor fetches the clips, Awake claims the shared pointer and the mixer, Start applies
 * stored levels outside matches, and a delayed SetAllAudiosources builds the two players. From
 * then on the game sounds go through PlayOnce to the sounds player, while level changes go to the
 * mixer and to GameValues, where the next ApplyStoredLevels reads them.
 */
#include "sound/Sound_Manager.h"

#include "career/GameValues.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunStatics.h"
#include "engine/core/Scene.h"

namespace sound {

using career::GameValues;

namespace {

// The synthesised clips of the game's sounds (sound/synth/SoundTable.h).
engine::AudioClip *Clip(const char *path) { return engine::AudioClip::Load(path); }

} // namespace

Sound_Manager::Sound_Manager() {
	// These paths must match the entries of SoundTable letter for letter, since the clips are
	// registered under those names.
	GoalSound = Clip("Sound/goal");
	MatchWinSound = Clip("Sound/match_win");
	ClickSound = Clip("Sound/click");
	MatchLoseSound = Clip("Sound/match_lose");
	StartWhistleSound = Clip("Sound/whistle_start");
	HalfWistleSound = Clip("Sound/whistle_half");
	CompleteWistleSound = Clip("Sound/whistle_full");
	DialogSound = Clip("Sound/dialog");
	UnlockSound = Clip("Sound/unlock");
	MainMusic = Clip("Sound/music_menu");
	CrowdAmbience = Clip("Sound/crowd_ambience");
}

// The shared sound component dies with its scene.
const engine::RunStatics::Registrar kSoundStatics{ "Sound_Manager", engine::RunStatics::Lifetime::Scene,
												   &Sound_Manager::ResetStatics };

// ---- lifecycle ----

void Sound_Manager::Awake() {
	if (instance && instance != this) {
		// The mixer pointers stay null on this path, so Start has to see the flag and leave before
		// ApplyStoredLevels uses them.
		duplicate = true;
		engine::GameObject::Destroy(&Object());
		return;
	}
	instance = this;
	engine::AudioMixer &mixer = engine::AudioMixer::Get();
	_AudioMixer = &mixer;
	sounds = &mixer.Sounds();
	music = &mixer.Music();
}

void Sound_Manager::Start() {
	if (duplicate) {
		return;
	}
	if (!CollectAllAudiosources) {
		ApplyStoredLevels();
	}
	Invoke("SetAllAudiosources", kPlayersDelay, [this] { SetAllAudiosources(); });
}

void Sound_Manager::OnDestroy() {
	// A duplicate is destroyed too, and without this test it would clear the pointer to the
	// surviving component.
	if (instance == this) {
		instance = nullptr;
	}
}

// The stored levels go to the sliders and the mixer unchanged; the sliders' range is the scene's.
void Sound_Manager::ApplyStoredLevels() {
	// An unbound slider is skipped because calling an empty std::function throws; the mixer gets
	// its level either way.
	if (MusicSlider) {
		MusicSlider(GameValues::MusicVolume);
	}
	_AudioMixer->SetFloat("Music", GameValues::MusicVolume);
	if (SoundSlider) {
		SoundSlider(GameValues::SoundVolume);
	}
	_AudioMixer->SetFloat("Sounds", GameValues::SoundVolume);
}

void Sound_Manager::SetAllAudiosources() {
	// This loop has to run before the own players are made: it moves every source it finds to the
	// sounds group, and the music player would land there too.
	for (engine::AudioSource *source : Object().GetScene().FindAll<engine::AudioSource>()) {
		source->SetOutputGroup(sounds);
	}
	MusicAudiosource = &MakePlayer("MusicAudiosource", music);
	SoundsAudiosource = &MakePlayer("SoundsAudiosource", sounds);

	MusicAudiosource->loop = true;
	MusicAudiosource->clip = CollectAllAudiosources ? CrowdAmbience : MainMusic;
	MusicAudiosource->SetVolume(CollectAllAudiosources ? kCrowdVolume : kMusicVolume);
	MusicAudiosource->Play();
}

engine::AudioSource &Sound_Manager::MakePlayer(const char *name, engine::AudioMixerGroup *group) {
	// The player's object is created with this component's object as parent.
	engine::GameObject &o = Object().GetScene().CreateObject(name, &Object());
	engine::AudioSource &source = o.AddComponent<engine::AudioSource>();
	source.SetOutputGroup(group);
	return source;
}

// ---- game sounds ----

void Sound_Manager::PlayOnce(engine::AudioClip *clip, float volumeScale) {
	// Before the players exist (the first 0.05 s of a scene) a sound has nowhere to play.
	if (SoundsAudiosource) {
		SoundsAudiosource->PlayOneShot(clip, volumeScale);
	}
}

void Sound_Manager::PlayClickSound() { PlayOnce(ClickSound); }
void Sound_Manager::DialogOpenSound() { PlayOnce(DialogSound); }
void Sound_Manager::PlayUnlockSound() { PlayOnce(UnlockSound); }
void Sound_Manager::PlayGoalSound() { PlayOnce(GoalSound); }
void Sound_Manager::MatchStartWhistle() { PlayOnce(StartWhistleSound, kStartWhistleScale); }
void Sound_Manager::MatchHalfWistle() { PlayOnce(HalfWistleSound); }
void Sound_Manager::MatchFullWistle() { PlayOnce(CompleteWistleSound); }
void Sound_Manager::PlayMatchWin() { PlayOnce(MatchWinSound); }
void Sound_Manager::PlayMatchLose() { PlayOnce(MatchLoseSound); }

// ---- levels ----

void Sound_Manager::ChangeSound(float level) {
	// The mixer is fetched afresh instead of through _AudioMixer, so a slider may call this even
	// before Awake has run.
	engine::AudioMixer::Get().SetFloat("Sounds", level);
	GameValues::SoundVolume = level;
}

void Sound_Manager::ChangeMusic(float level) {
	engine::AudioMixer::Get().SetFloat("Music", level);
	GameValues::MusicVolume = level;
}

} // namespace sound
