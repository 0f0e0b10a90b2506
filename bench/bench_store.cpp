// Cost of the settings store and the career record: saving after a goal, saving a whole changed
// career, loading it at the menu, opening the file at start-up, and one lookup.

#include "career/GameValues.h"
#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"
#include "engine/store/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using career::GameValues;
using engine::SettingsStore;
namespace fs = std::filesystem;

// A settings file of its own for one benchmark, removed afterwards.
struct BenchFile {
	fs::path dir = fs::temp_directory_path() / ("futsal-bench-" + std::to_string(::getpid()));
	BenchFile() {
		engine::Log::SetConsoleEnabled(false);
		SettingsStore::Reset();
		fs::remove_all(dir);
		SettingsStore::Open(dir);
		engine::RunStatics::ResetRun();
		GameValues::LoadValues();
		GameValues::Save();
	}
	~BenchFile() {
		SettingsStore::Reset();
		engine::RunStatics::ResetRun();
		fs::remove_all(dir);
	}
};

// What a goal costs: the career saved with one changed value, committed to the file.
void BM_CareerSaveOneChange(benchmark::State &state) {
	BenchFile f;
	for (auto _ : state) {
		++GameValues::TotalGoalsMade;
		GameValues::Save();
		benchmark::DoNotOptimize(SettingsStore::HasUnsavedChanges());
	}
}
BENCHMARK(BM_CareerSaveOneChange)->Unit(benchmark::kMicrosecond);

// Every stored field changed, then committed: the worst case of one save.
void BM_CareerSaveEverythingChanged(benchmark::State &state) {
	BenchFile f;
	int v = 0;
	for (auto _ : state) {
		++v;
		GameValues::Speed.fill(v % 100);
		GameValues::Attack.fill(v % 100);
		GameValues::Power.fill(v % 100);
		GameValues::ClothLockStatus.fill(v % 2);
		GameValues::BallLockStatus.fill(v % 2);
		GameValues::ChallangeLockStatus.fill(v % 2);
		GameValues::PlayerMoney = v;
		GameValues::SoundVolume = static_cast<float>(v);
		GameValues::Save();
		benchmark::DoNotOptimize(SettingsStore::HasUnsavedChanges());
	}
}
BENCHMARK(BM_CareerSaveEverythingChanged)->Unit(benchmark::kMicrosecond);

// Save with nothing changed: the record compared against the store, no file work.
void BM_CareerSaveUnchanged(benchmark::State &state) {
	BenchFile f;
	for (auto _ : state) {
		GameValues::Save();
		benchmark::DoNotOptimize(SettingsStore::HasUnsavedChanges());
	}
}
BENCHMARK(BM_CareerSaveUnchanged)->Unit(benchmark::kMicrosecond);

// The main menu's load of the career.
void BM_CareerLoad(benchmark::State &state) {
	BenchFile f;
	for (auto _ : state) {
		GameValues::LoadValues();
		benchmark::DoNotOptimize(GameValues::PlayerMoney);
	}
}
BENCHMARK(BM_CareerLoad)->Unit(benchmark::kMicrosecond);

// Opening a file that holds a whole career: integrity check, table check, every value read.
void BM_StoreOpen(benchmark::State &state) {
	BenchFile f;
	SettingsStore::Close();
	for (auto _ : state) {
		benchmark::DoNotOptimize(SettingsStore::Open(f.dir));
	}
}
BENCHMARK(BM_StoreOpen)->Unit(benchmark::kMicrosecond);

// One read of a stored integer, as the match scenes read the shared flags.
void BM_GetInt(benchmark::State &state) {
	BenchFile f;
	const std::string key = "Team17Speed";
	for (auto _ : state) {
		benchmark::DoNotOptimize(SettingsStore::GetInt(key, 50));
	}
}
BENCHMARK(BM_GetInt);

} // namespace
