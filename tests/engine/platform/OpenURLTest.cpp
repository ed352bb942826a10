/*
 * Tests which addresses the platform agrees to open, and what it records about them in a headless
 * engine. A table of addresses goes through OpenURL and IsOpenableURL, which must give the same
 * answer, and then the log and the list of opened addresses are compared with it. A separate test
 * covers the order of that list and its lifetime, which is tied to the running engine.
 */
#include <ostream>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "tests/engine/platform/PlatformFixture.h"

namespace engine {
namespace {

struct URLCase {
  const char* name;
  // A std::string rather than a C string, because one case carries a NUL byte with more text after
  // it.
  std::string url;
  bool accepted;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const URLCase& c, std::ostream* os) { *os << c.name; }

class OpenURLTest : public testing::PlatformFixture, public ::testing::WithParamInterface<URLCase> {};

TEST_P(OpenURLTest, OnlyPlainWebAddressesAreAcceptedAndHeadlessNothingIsOpened) {
  // This depends on the fixture's engine: the last test in the file shows it turning false once no
  // engine runs.
  ASSERT_TRUE(Platform::InsideEditor());
  const URLCase& c = GetParam();
  Log::Capture log;
  EXPECT_EQ(Platform::OpenURL(c.url), c.accepted);
  EXPECT_EQ(Platform::IsOpenableURL(c.url), c.accepted);
  EXPECT_EQ(log.lines().size(), 1u);  // refused, or "not opening" when headless
  if (c.accepted) {
    // An assertion that stops the test, since front() on an empty list is undefined.
    ASSERT_EQ(Platform::OpenedURLs().size(), 1u);
    EXPECT_EQ(Platform::OpenedURLs().front(), c.url);
  } else {
    EXPECT_TRUE(Platform::OpenedURLs().empty());
    // The newline case would split its message in two if the address were logged as it came.
    for (const auto& line : log.lines()) EXPECT_EQ(line.find('\n'), std::string::npos) << "a forged log line";
  }
}

// The nul_byte case passes its length, 20 characters of address plus the NUL and the x, because a
// string built from the bare literal would end at the NUL and become an acceptable address.
INSTANTIATE_TEST_SUITE_P(
    Addresses, OpenURLTest,
    ::testing::Values(URLCase{"http", "http://example.com", true},
                      URLCase{"https_with_query", "https://example.com/a/b?x=1&y=%20z#top", true},
                      URLCase{"https_upper_case", "HTTPS://EXAMPLE.COM/Page", true},
                      URLCase{"mixed_case_port", "HtTp://example.com:8080/", true},
                      URLCase{"file", "file:///etc/passwd", false}, URLCase{"javascript", "javascript:alert(1)", false},
                      URLCase{"mailto", "mailto:someone@example.com", false},
                      URLCase{"ftp", "ftp://example.com/", false}, URLCase{"no_scheme", "example.com", false},
                      URLCase{"scheme_without_slashes", "https:example.com", false},
                      URLCase{"no_host", "https://", false},
                      URLCase{"empty_host_then_path", "http:///etc/passwd", false},
                      URLCase{"shell_backticks", "https://example.com/`reboot`", false},
                      URLCase{"shell_pipe", "https://example.com/$(id)|sh", false},
                      URLCase{"shell_quote", "https://example.com/\";rm", false}, URLCase{"empty", "", false},
                      URLCase{"space_inside", "https://example.com/a b", false},
                      URLCase{"leading_space", " https://example.com", false},
                      URLCase{"newline", "https://example.com/\nforged log line", false},
                      URLCase{"nul_byte", std::string("https://example.com/\0x", 22), false},
                      URLCase{"non_ascii", "https://exämple.com/", false}),
    [](const ::testing::TestParamInfo<URLCase>& p) { return std::string(p.param.name); });

using OpenedURLsTest = testing::PlatformFixture;

TEST_F(OpenedURLsTest, AreKeptInOrderPerEngine) {
  EXPECT_TRUE(Platform::OpenURL("https://example.com/one"));
  // A refused address in the middle must leave no trace in the list compared below.
  EXPECT_FALSE(Platform::OpenURL("file:///two"));
  EXPECT_TRUE(Platform::OpenURL("http://example.com/three"));
  EXPECT_EQ(Platform::OpenedURLs(), (std::vector<std::string>{"https://example.com/one", "http://example.com/three"}));

  // The fixture's engine has to go before the fresh one is made, so that the empty list below
  // belongs to a new engine and not to the one that opened two addresses.
  engine.reset();
  EXPECT_FALSE(Platform::InsideEditor());  // no engine running
  EngineConfig config;
  config.headless = true;
  Engine fresh(config, clock);
  EXPECT_TRUE(Platform::OpenedURLs().empty());
}

}  // namespace
}  // namespace engine
