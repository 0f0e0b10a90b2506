#pragma once
// LoadingManager: the loading screen: loads a scene in the background while its bar and its
// "<n> %" label follow the build and its pictures light up one after another.
//
// The screen (the root object it lies under, usually its canvas) stays up through the build and
// goes when the new scene takes over (engine::SceneManager::LoadAsync). The bar shows the load's
// progress over 0.9, the share a load reaches before the new scene takes over, so a built scene
// reads 100 %. The pictures run on real time, so a load started from a paused game still moves.
// Describe() gives the screen's parts; any scene that loads another through a loading screen
// builds it from there.

#include "engine/core/Component.h"
#include "engine/ui/UiScreen.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
struct AsyncLoad;
class GameObject;
class Image;
class Label;
}

namespace menu {

class LoadingManager : public engine::Component {
public:
	static LoadingManager *	instance;					// the most recently created one

	static constexpr float	kFirstPass = 0.02f;			// seconds after start
	static constexpr float	kPassSeconds = 2.0f;		// the pictures start again this often
	static constexpr float	kPictureSeconds = 0.5f;		// between one picture and the next

	std::vector<engine::GameObject *> loadingImages;	// scene: shown one after another
	engine::Image *			loadingBar = nullptr;		// scene: filled 0-1
	engine::Label *			loadingText = nullptr;		// scene: "<n> %"
	std::string				LevelName;					// scene: loaded when the screen starts; empty: none

	// Loads `name` through this screen: shows it, starts the load and the pictures. Once loading,
	// the screen stays on that load.
	void					LoadLevel(const std::string &name);
	bool					Loading() const { return load != nullptr; }

	// The bar's value for a load's progress: progress / 0.9 within 0-1.
	static float			BarValue(float progress);
	// The label's number: the value in per cent, rounded to a whole number.
	static int				Percent(float value);
	// Whether picture `index` is lit `seconds` after the screen started its pictures.
	static bool				PictureShown(int index, float seconds);

	// The screen's parts, hidden until a load starts unless `shown`: an opaque backdrop with the
	// title, the bar, the label and three dots, the LoadingManager on it wired to them.
	static engine::UiNode	Describe(std::string levelName = {}, bool shown = true);

protected:
	void					Awake() override;
	void					Start() override;
	void					Update() override;
	void					OnDestroy() override;

private:
	void					CoverTheScreen();
	void					ShowProgress(float progress);
	void					ShowPictures();

	std::shared_ptr<engine::AsyncLoad> load;
	float					pictureClock = -1.0f;		// real seconds since the pictures started; <0: not yet
};

} // namespace menu
