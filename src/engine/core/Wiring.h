#pragma once
// Wiring: the references a scene builder must set on a component, checked once, when it wakes.
//
// A component whose builder forgot a reference would otherwise skip the steps that need it without
// a word. Each such component lists what it needs once, at its creation step:
//   engine::CheckWiring(*this, "Door", { { "hinge", hinge }, { "waypoints", waypoints } });
// and a forgotten one is one error in the log naming the object, the component and the reference.

#include <initializer_list>
#include <string_view>
#include <vector>

namespace engine {

class Component;

// One reference by its field name: a pointer is set when not null, a list when not empty.
struct WiredRef {
	std::string_view	name;
	bool				set;

	template <typename T>
						WiredRef(std::string_view name, const T *pointer) : name(name), set(pointer != nullptr) {}
	template <typename T>
						WiredRef(std::string_view name, const std::vector<T> &list) : name(name), set(!list.empty()) {}
};

// True when every reference is set; otherwise writes one error naming all that are not.
bool					CheckWiring(const Component &component, std::string_view kind, std::initializer_list<WiredRef> refs);

} // namespace engine
