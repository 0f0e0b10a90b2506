// The game's pictures UI images name: team flags and the shot-power meter's steps.

#include "engine/render/SpriteLibrary.h"
#include "looks/GameSprites.h"

#include <gtest/gtest.h>

using engine::SpriteLibrary;

TEST(GameSprites, FlagsAndMeterStepsResolveAndBadNamesDoNot) {
	// The sprite library is shared static state, so it is emptied before installing and again at
	// the end to keep tests independent.
	SpriteLibrary::Clear();
	looks::InstallGameSprites();
	ASSERT_NE(SpriteLibrary::Find("flag/31"), nullptr);
	EXPECT_EQ(SpriteLibrary::Find("flag/31")->Width(), 96);
	EXPECT_EQ(SpriteLibrary::Find("flag/31"), SpriteLibrary::Find("flag/31")) << "painted once";
	EXPECT_NE(SpriteLibrary::Find("flag/0"), SpriteLibrary::Find("flag/1"));
	EXPECT_NE(SpriteLibrary::Find("meter_0"), nullptr);
	EXPECT_NE(SpriteLibrary::Find("meter_5"), nullptr);
	// Valid numbers end at flag 31 and meter step 5. "flag/3x" must fail too, so a leading digit
	// alone is not enough.
	for (const char *bad : { "flag/32", "flag/-1", "flag/3x", "flag/", "meter_6", "meter_", "no such picture" }) {
		EXPECT_EQ(SpriteLibrary::Find(bad), nullptr) << bad;
	}
	SpriteLibrary::Clear();
}
