/*
 * Keeps the keys that work each action, starting from the scheme's defaults. Bind replaces one
 * action's keys, Parse does so from text such as "action=key,key;action=key", and Serialize writes
 * that same form. SetScheme has to come before Parse, which accepts only actions found in the
 * defaults.
 */
#include "engine/input/KeyBindings.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

std::string_view Trim(std::string_view s) {
	// The cast matters: isspace is undefined for negative char values.
	while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) {
		s.remove_prefix(1);
	}
	while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) {
		s.remove_suffix(1);
	}
	return s;
}

// Splits on a separator; empty parts are kept so "pass=" stays an unbinding.
std::vector<std::string_view> Split(std::string_view s, char sep) {
	std::vector<std::string_view> parts;
	size_t start = 0;
	// Runs one step past the end so the last part is emitted too; an empty string gives one empty
	// part.
	for (size_t i = 0; i <= s.size(); ++i) {
		if (i == s.size() || s[i] == sep) {
			parts.push_back(Trim(s.substr(start, i - start)));
			start = i + 1;
		}
	}
	return parts;
}

} // namespace

void KeyBindings::SetScheme(const ControlScheme &scheme) {
	defaults.clear();
	for (const ControlAction &a : scheme.actions) {
		defaults.push_back({ a.name, a.keys });
	}
	ResetToDefaults();
}

// Also drops actions that Bind added outside the scheme.
void KeyBindings::ResetToDefaults() { bindings = defaults; }

KeyBindings::Binding *KeyBindings::Find(std::string_view action) {
	for (Binding &b : bindings) {
		if (b.action == action) {
			return &b;
		}
	}
	return nullptr;
}

const std::vector<KeyCode> &KeyBindings::KeysFor(std::string_view action) const {
	// Shared empty list, so an unknown action can return a reference too.
	static const std::vector<KeyCode> none;
	for (const Binding &b : bindings) {
		if (b.action == action) {
			return b.keys;
		}
	}
	return none;
}

void KeyBindings::Bind(std::string_view action, std::vector<KeyCode> keys) {
	if (Binding *b = Find(action)) {
		// The new list replaces the old keys rather than adding to them.
		b->keys = std::move(keys);
	} else {
		bindings.push_back({ std::string(action), std::move(keys) });
	}
}

bool KeyBindings::IsHeld(std::string_view action, const bool *keysHeld) const {
	for (KeyCode k : KeysFor(action)) {
		// Indexed by key code without a check, so keysHeld must cover every key that can be bound.
		if (keysHeld[static_cast<int>(k)]) {
			return true;
		}
	}
	return false;
}

bool KeyBindings::Parse(std::string_view settings) {
	// Entries are collected first and applied only at the end, so text that fails halfway changes
	// no binding.
	std::vector<Binding> parsed;
	for (std::string_view entry : Split(settings, ';')) {
		if (entry.empty()) {
			continue;	// a trailing ';' or an empty string
		}
		const size_t eq = entry.find('=');
		if (eq == std::string_view::npos) {
			return false;
		}
		const std::string_view action = Trim(entry.substr(0, eq));
		const bool known = std::any_of(defaults.begin(), defaults.end(),
									   [&](const Binding &b) { return b.action == action; });
		if (!known) {
			return false;
		}
		Binding binding{ std::string(action), {} };
		const std::string_view keyList = Trim(entry.substr(eq + 1));
		if (!keyList.empty()) {
			for (std::string_view name : Split(keyList, ',')) {
				const KeyCode key = KeyFromName(name);
				if (key == KeyCode::None) {
					return false;
				}
				binding.keys.push_back(key);
			}
		}
		parsed.push_back(std::move(binding));
	}
	// Actions the text doesn't mention keep their current keys; if one appears twice, the later
	// entry wins.
	for (Binding &b : parsed) {
		Bind(b.action, std::move(b.keys));
	}
	return true;
}

std::string KeyBindings::Serialize() const {
	std::string out;
	for (const Binding &b : bindings) {
		if (!out.empty()) {
			out += ';';
		}
		// An action without keys is written as "name=", which Parse reads back as an unbinding.
		out += b.action;
		out += '=';
		for (size_t i = 0; i < b.keys.size(); ++i) {
			if (i > 0) {
				out += ',';
			}
			out += KeyName(b.keys[i]);
		}
	}
	return out;
}

} // namespace engine
