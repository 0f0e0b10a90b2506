#pragma once
// Sound_Manager: the one sound component of a scene: the two mixer groups, the background loop and
// one operation per game sound.
//
// Every sound of the scene goes through the mixer groups "Sounds" and "Music", whose levels the
// user sets with the settings panel's sliders (kept in GameValues::SoundVolume / MusicVolume). The
// component makes its own two players 0.05 s after the scene starts; a game sound asked for before
// then has no player and plays nothing. The menu applies the stored levels at start; a match
// (CollectAllAudiosources set) keeps the levels the menu last applied.

#include "engine/core/Component.h"

#include <functional>

namespace engine {
class AudioClip;
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
}

namespace sound {

class Sound_Manager : public engine::Component {
public:
	static constexpr float	kPlayersDelay = 0.05f;		// seconds after the start before the players exist
	static constexpr float	kCrowdVolume = 0.7f;		// the match's crowd bed
	static constexpr float	kMusicVolume = 0.65f;		// the menu's music bed
	static constexpr float	kStartWhistleScale = 0.7f;	// the penalty scene's whistle

	// The shared component of the running scene (none between scenes).
	static inline Sound_Manager *instance = nullptr;

						Sound_Manager();

	engine::AudioMixer *	_AudioMixer = nullptr;
	engine::AudioMixerGroup *sounds = nullptr;
	engine::AudioMixerGroup *music = nullptr;
	// The settings panel's sliders (menu scene only), as what they do here: show a level. The menu
	// binds its engine::Slider (SetValueWithoutNotify), since the career does not build on the UI.
	std::function<void(float level)> SoundSlider;
	std::function<void(float level)> MusicSlider;

	engine::AudioClip *		GoalSound = nullptr;
	engine::AudioClip *		MatchWinSound = nullptr;
	engine::AudioClip *		ClickSound = nullptr;
	engine::AudioClip *		MatchLoseSound = nullptr;
	engine::AudioClip *		StartWhistleSound = nullptr;
	engine::AudioClip *		HalfWistleSound = nullptr;
	engine::AudioClip *		CompleteWistleSound = nullptr;
	engine::AudioClip *		DialogSound = nullptr;
	engine::AudioClip *		UnlockSound = nullptr;
	engine::AudioClip *		MainMusic = nullptr;
	engine::AudioClip *		CrowdAmbience = nullptr;

	// false where the menu music plays (levels applied at start), true in the match scenes (crowd).
	bool					CollectAllAudiosources = false;

	engine::AudioSource *	MusicAudiosource = nullptr;	// made by SetAllAudiosources
	engine::AudioSource *	SoundsAudiosource = nullptr;

	// Game sounds, each played once on the sounds player.
	void					PlayClickSound();
	void					DialogOpenSound();
	void					PlayUnlockSound();
	void					PlayGoalSound();
	void					MatchStartWhistle();		// at volume scale 0.7
	void					MatchHalfWistle();
	void					MatchFullWistle();
	void					PlayMatchWin();
	void					PlayMatchLose();

	// Level controls, bound to the settings sliders; neither saves (the settings panel does).
	void					ChangeSound(float level);
	void					ChangeMusic(float level);

	// Routes the scene's players to the sounds group, makes the two own players, starts the loop.
	void					SetAllAudiosources();

	// Tests: forgets the shared instance.
	static void				ResetStatics() { instance = nullptr; }

protected:
	void					Awake() override;
	void					Start() override;
	void					OnDestroy() override;

private:
	void					PlayOnce(engine::AudioClip *clip, float volumeScale = 1.0f);
	engine::AudioSource &	MakePlayer(const char *name, engine::AudioMixerGroup *group);
	void					ApplyStoredLevels();

	bool					duplicate = false;
};

} // namespace sound
