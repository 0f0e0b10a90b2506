#pragma once
// Event: a static multicast event; raising it with no listener is always safe.

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class Event {
public:
	using Handler = std::function<void(Args...)>;

	int					Subscribe(Handler handler) {
							int id = nextId++;
							handlers.push_back({ id, std::move(handler) });
							return id;
						}
	void				Unsubscribe(int id) {
							std::erase_if(handlers, [id](const Entry &e) { return e.id == id; });
						}
	void				Clear() { handlers.clear(); }
	bool				Empty() const { return handlers.empty(); }

	// Handlers may subscribe or unsubscribe while the event is being raised.
	void				Raise(Args... args) const {
							const std::vector<Entry> snapshot = handlers;
							for (const Entry &e : snapshot) {
								e.handler(args...);
							}
						}

private:
	struct Entry {
		int id;
		Handler handler;
	};
	std::vector<Entry>	handlers;
	int					nextId = 1;
};

} // namespace engine
