/*
 * Keeps a label's content as either a table key with arguments or a literal, each setter clearing
 * the other, and resolves it on every Shown call.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/text/StringTable.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

RectTransform *Graphic::Rect() const { return Object().GetComponent<RectTransform>(); }

void Label::SetKey(std::string textKey, std::vector<std::string> values) {
	key = std::move(textKey);
	args = std::move(values);
	text.clear();
}

void Label::SetText(std::string literal) {
	key.clear();
	args.clear();
	text = std::move(literal);
}

std::string Label::Shown() const {
	if (key.empty()) {
		return text;
	}
	// The arguments are copied only when at least one is itself a table key.
	if (std::none_of(args.begin(), args.end(), [](const std::string &a) { return StringTable::Has(0, a); })) {
		return StringTable::Format(key, args);
	}
	std::vector<std::string> read = args;
	for (std::string &a : read) {
		if (StringTable::Has(0, a)) {
			a = StringTable::Get(a);
		}
	}
	return StringTable::Format(key, read);
}

float Label::MinFontSize() const {
	if (!bestFit) {
		return fontSize;
	}
	// With the defaults this gives 28 * 0.6 = 16.8; a minimum above fontSize is cut to fontSize.
	return minFontSize > 0.0f ? std::min(minFontSize, fontSize) : fontSize * kBestFitShare;
}

} // namespace engine
