/*
 * Keeps one process-wide list of named reset callbacks, which Add fills and the two reset calls
 * walk in insertion order, either whole or only for the Scene lifetime.
 */
#include "engine/core/RunStatics.h"

#include <algorithm>

namespace engine {

namespace {

struct Entry {
	std::string			name;
	RunStatics::Lifetime lifetime;
	std::function<void()> reset;
};

// Built on first use: registrars of other sources may run before this source's statics exist.
std::vector<Entry> &Entries() {
	static std::vector<Entry> entries;
	return entries;
}

} // namespace

void RunStatics::Add(std::string name, Lifetime lifetime, std::function<void()> reset) {
	std::vector<Entry> &entries = Entries();
	auto same = std::find_if(entries.begin(), entries.end(), [&](const Entry &e) { return e.name == name; });
	if (same != entries.end()) {
		// Replaced in place, so the entry keeps its position in the reset order.
		same->lifetime = lifetime;
		same->reset = std::move(reset);
		return;
	}
	entries.push_back({ std::move(name), lifetime, std::move(reset) });
}

void RunStatics::ResetRun() {
	// The list is iterated while the callbacks run, so a reset must not add a new name: growing
	// the vector would invalidate the loop.
	for (const Entry &e : Entries()) {
		e.reset();
	}
}

void RunStatics::ResetSceneWide() {
	for (const Entry &e : Entries()) {
		if (e.lifetime == Lifetime::Scene) {
			e.reset();
		}
	}
}

std::vector<std::string> RunStatics::Names() {
	std::vector<std::string> names;
	for (const Entry &e : Entries()) {
		names.push_back(e.name);
	}
	return names;
}

} // namespace engine
