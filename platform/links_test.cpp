// own
#include "platform/links.h"
#include "tests/support/fake_services.h"

// std
#include <gtest/gtest.h>
#include <vector>

namespace {

class LinksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetUrlOpener([this](const QUrl& url) {
            opened_.push_back(url.toEncoded().toStdString());
            return true;
        });
    }
    void TearDown() override { SetUrlOpener(nullptr); }

    ScopedFakeServices services_;
    std::vector<std::string> opened_;
};

TEST_F(LinksTest, OpenLinkBuildsTheUrl)
{
    struct Case {
        const char* kind;
        std::string target;
        const char* url;
    };
    const Case cases[] = {
        {"HTTP", "www.example.com/scores", "http://www.example.com/scores"},
        {"http", "https://example.com/a", "https://example.com/a"},
        {"Http", "HTTP://Example.com/", "http://example.com/"},
        {"EMAIL", "ann@example.com", "mailto:ann@example.com"},
        {"email", "ann@example.com?subject=My score&body=50% + more",
         "mailto:ann@example.com?subject=My%20score&body=50%25%20%2B%20more"},
        {"EMAIL", "ann@example.com?subject=a&b=c#d", "mailto:ann@example.com?subject=a&b=c%23d"},
        {"EMAIL", "J\xF6rg@example.com", "mailto:J%C3%B6rg@example.com"},
    };
    for (const Case& c : cases) {
        opened_.clear();
        EXPECT_TRUE(OpenLink(c.kind, c.target)) << c.target;
        ASSERT_EQ(opened_.size(), 1u) << c.target;
        EXPECT_EQ(opened_[0], c.url);
    }
    EXPECT_TRUE(services_.messages.shown.empty());
}

TEST_F(LinksTest, AnotherKindIsAnError)
{
    EXPECT_FALSE(OpenLink("FTP", "ftp://example.com"));
    EXPECT_TRUE(opened_.empty());
    EXPECT_EQ(services_.messages.Texts(), std::vector<std::string>{"Error in parameters"});
}

TEST_F(LinksTest, ALinkNothingOpensIsReportedWithItsAddress)
{
    SetUrlOpener([](const QUrl&) { return false; });
    struct Case {
        const char* kind;
        std::string target;
        std::string address;  // what the player is given to copy
    };
    const Case cases[] = {
        {"HTTP", "www.example.com/scores", "http://www.example.com/scores"},
        {"EMAIL", "ann@example.com?subject=Hello", "ann@example.com"},
    };
    for (const Case& c : cases) {
        services_.messages.shown.clear();
        EXPECT_FALSE(OpenLink(c.kind, c.target)) << c.target;
        ASSERT_EQ(services_.messages.Texts().size(), 1u) << c.target;
        const std::string told = services_.messages.Texts()[0];
        EXPECT_NE(told.find(c.address), std::string::npos) << told;
        EXPECT_EQ(told.find("subject"), std::string::npos) << "only the address: " << told;
    }
}

TEST_F(LinksTest, ShellOpenOpensOnlyWebAndMailTargets)
{
    struct Case {
        std::string file;
        bool opened;
    };
    const Case cases[] = {
        {"https://example.com/a b", true}, {"http://example.com", true}, {"mailto:ann@example.com", true},
        {"file:///etc/passwd", false},     {"/usr/bin/xterm", false},    {"xterm -e rm -rf ~", false},
        {"javascript:alert(1)", false},    {"http://", false},           {"", false},
    };
    for (const Case& c : cases) {
        opened_.clear();
        EXPECT_EQ(ShellOpen(c.file, "-x", "/tmp", 1), c.opened ? ShellOpenDone : ShellOpenRefused) << c.file;
        EXPECT_EQ(opened_.size(), c.opened ? 1u : 0u) << c.file;
    }
    ShellOpen("https://example.com/a b", "", "", 0);
    EXPECT_EQ(opened_.back(), "https://example.com/a%20b");
    opened_.clear();
    EXPECT_FALSE(OpenLink("HTTP", "javascript:alert(1)"));
    EXPECT_TRUE(opened_.empty());
}

}  // namespace
