#pragma once
// PageRun: the game in a web page, the browser handing out the frames.
//
// The page's address says what runs (PageQuery): the game as a person plays it, or `sim`, whole
// matches played headless by the autoplay a slice of frames per display refresh, each match's
// JSON printed and reported as `futsal sim --json` prints it. The career lives in the browser's
// lasting storage (BrowserStorage) and is copied there after every save. The page sees the run
// through reports (frames drawn, the scene, the score and the clock, the match's events) a few
// times a second and once when it ends; a run with a frame count offers its last frame as a PNG
// and its settings file when it ends, for the page's test to check.

#include "app/CommandLine.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace app {

// Where the page keeps its data folder in the browser's file system.
inline constexpr const char *kPageDataDir = "/persist";

class PageRun {
public:
	virtual				~PageRun() = default;
	// One display refresh; false when the run is over.
	virtual bool		Frame() = 0;
	// The last report, once the run is over (the page adds that its career is stored).
	virtual nlohmann::json Final() const = 0;
	// The run leaves its settings file for the page's test to read.
	virtual bool		OffersStore() const = 0;

	static std::unique_ptr<PageRun> Create(const Options &options);
};

// The page's entry: reads the address, loads the storage, hands the frames to the browser.
int						RunPage();

} // namespace app
