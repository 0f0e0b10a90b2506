#pragma once
// SoundManager: the shoot-out's ball-and-goal sound player: one source per sound, made on first
// use from the sound's clip and played again after, under two switches (effects, background).
//
// In the shoot-out it plays the kick, the ball off the frame, into the net and onto the keeper.
// The game-wide sounds (whistle, goal, win, lose) are Sound_Manager's. While the window is away
// (the application paused) both switches are off; the state before the first such pause is the
// one that comes back, however many pauses follow without a resume.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <map>
#include <string_view>

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}

namespace penalty {

enum class SOUND_NAME : int32_t {
	Shoot = 0,
	GoalKeeper_Catch = 1,
	Whistle = 2,
	Crowd_Goal = 3,
	Crowd_Out = 4,
	Button = 5,
	Ball_Hit_Bar = 6,
	Ball_Hit_Net = 7,
	Ball_Hit_Player_Wall = 8,
	Ball_Hit_Goal = 9,
	Ball_Hit_Goal_Extra = 10,
	BG_Crowd = 11,
	BG_Menu = 12,
	BG_Menu1 = 13,
	None = 14
};

std::string_view			SoundPath(SOUND_NAME sound);
std::string_view			SoundEnumName(SOUND_NAME sound);

class SoundManager : public engine::Component {
public:
	static inline SoundManager *share = nullptr;
	static inline engine::Event<bool, bool> EventRecheckAllSound;	// (background on, effects on)

	std::map<SOUND_NAME, engine::GameObject *> soundBG;
	std::map<SOUND_NAME, engine::GameObject *> soundSFX;
	SOUND_NAME				currentThemeSound = SOUND_NAME::None;

	static engine::AudioClip *getSound(SOUND_NAME sound);
	engine::GameObject *	playSoundSFX(SOUND_NAME type);
	void					recheckAllSound();
	bool					IsSFXOn() const { return isSFXOn; }
	bool					IsBGMusicOn() const { return isBGMusicOn; }
	void					SetIsSFXOn(bool on);
	void					SetIsBGMusicOn(bool on);
	void					turnOffSoundTemporary();
	void					recoverSoundState();
	void					OnApplicationPause(bool paused);
	void					onClick_Button();
	void					clearAll();

protected:
	void					Awake() override;
	void					Start() override;
	void					OnDestroy() override;

private:
	void					MuteAll(const std::map<SOUND_NAME, engine::GameObject *> &sources, bool mute);

	bool					isSFXOn = true;
	bool					isBGMusicOn = true;
	bool					_backUpStateSFX = true;
	bool					_backUpStateBG = true;
	bool					heldOff = false;			// switched off for a pause not yet resumed
	int						shootSubscription = 0;
	int						contactSubscription = 0;
	int						keeperSubscription = 0;
	int						focusLostSubscription = 0;
	int						focusGainedSubscription = 0;
};

} // namespace penalty
