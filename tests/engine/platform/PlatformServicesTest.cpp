// The platform services: web addresses from the allow-list only, the screen kept awake, the kind.

#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Platform.h"
#include "testkit/HeadlessEngine.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// Checks the static Platform front by running it against a headless backend that records what
// reaches it. The constructor puts two addresses on the allow-list; each test then calls Platform
// and looks at the backend's record, at the captured log or at the list itself. List, wake wish
// and backend belong to Platform and not to the fixture, so the destructor puts all three back for
// the next test.
struct PlatformServices : ::testing::Test {
	LogCapture			log;
	HeadlessPlatform &	backend = static_cast<HeadlessPlatform &>(Platform::Use(std::make_unique<HeadlessPlatform>()));

						PlatformServices() {
							Platform::AllowAddresses({ "https://store.example.org/app?id=futsal", "https://example.org/privacy" });
						}
						~PlatformServices() override {
							Platform::AllowAddresses({});
							Platform::KeepScreenAwake(false);
							Platform::Use(nullptr);
						}
};

TEST_F(PlatformServices, OnlyAllowedAddressesReachTheBrowser) {
	struct Case {
		const char *	address;
		bool			opens;
	};
	const Case cases[] = {
		{ "https://example.org/privacy", true },
		{ "https://store.example.org/app?id=futsal", true },
		{ "https://example.org/privacy/", false },			// exact addresses only
		{ "http://example.org/privacy", false },
		{ "https://evil.example.com/", false },
		{ "file:///etc/passwd", false },
		{ "https://example.org/privacy; rm -rf ~", false },
		{ "", false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.address);
		EXPECT_EQ(Platform::OpenAddress(c.address), c.opens);
	}
	// Refused addresses leave no trace here, and the accepted ones stand in the order they were
	// asked for.
	EXPECT_EQ(backend.opened, (std::vector<std::string>{ "https://example.org/privacy", "https://store.example.org/app?id=futsal" }));
	// Eight cases less the two that open leaves six refusals; the empty address is logged like the
	// others.
	EXPECT_EQ(log.Count("not on the allow-list"), 6);
}

TEST_F(PlatformServices, TheAllowListTakesOnlyPlainHttpsAddresses) {
	Platform::AllowAddresses({ "https://example.org/ok", "http://example.org/plain", "https://", "https://a b.org/",
							   "https://user@example.org/", "javascript:alert(1)", "https://example.org/\nforged" });
	// Seven entries go in and one stays, so six are logged; the fixture's two addresses are gone
	// too, because the call replaces the list.
	EXPECT_EQ(Platform::AllowedAddresses(), (std::vector<std::string>{ "https://example.org/ok" }));
	EXPECT_EQ(log.Count("left off the allow-list"), 6);
	EXPECT_TRUE(log.Contains("https://example.org/\\x0aforged")) << "a control character is spelled out, not written into the log";
	EXPECT_FALSE(Platform::OpenAddress("http://example.org/plain"));
}

TEST_F(PlatformServices, TheScreenStaysAwakeAsAskedAndANewBackendIsTold) {
	Platform::KeepScreenAwake(true);
	EXPECT_TRUE(backend.screenAwake);
	auto &phone = static_cast<HeadlessPlatform &>(Platform::Use(std::make_unique<HeadlessPlatform>(PlatformKind::Phone)));
	// Nobody asks again after the swap: Platform itself has to pass the earlier wish on to the new
	// backend.
	EXPECT_TRUE(phone.screenAwake) << "the wish outlives a change of backend";
	EXPECT_TRUE(Platform::IsPhone());
	Platform::KeepScreenAwake(false);
	EXPECT_FALSE(phone.screenAwake);
}

} // namespace
