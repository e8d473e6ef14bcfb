// own
#include "platform/label_link.h"
#include "platform/links.h"
#include "tests/support/fake_services.h"

// Qt
#include <QTest>

// std
#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(LabelLink, LooksLikeALinkAndOpensOnlyWebAndMail)
{
    ScopedFakeServices services;
    std::vector<std::string> opened;
    SetUrlOpener([&](const QUrl& url) {
        opened.push_back(url.toString().toStdString());
        return true;
    });
    C_TLabel_Link link;
    link.setText("www.example.com");
    link.resize(120, 20);
    EXPECT_TRUE(link.font().underline());
    EXPECT_EQ(link.palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);

    QTest::mouseClick(&link, Qt::LeftButton);
    EXPECT_TRUE(opened.empty()) << "no target, nothing opened";

    struct Case {
        const char* kind;
        const char* target;
        const char* url;
    };
    const Case cases[] = {
        {"HTTP", "www.example.com", "http://www.example.com"},
        {"EMAIL", "ann@example.com", "mailto:ann@example.com"},
        {"FILE", "/bin/sh", nullptr},
    };
    for (const Case& c : cases) {
        opened.clear();
        link.SetLink(c.kind, c.target);
        QTest::mouseClick(&link, Qt::LeftButton);
        if (c.url != nullptr)
            EXPECT_EQ(opened, std::vector<std::string>{c.url});
        else
            EXPECT_TRUE(opened.empty()) << c.target;
    }
    EXPECT_EQ(services.messages.Texts(), std::vector<std::string>{"Error in parameters"});
    SetUrlOpener(nullptr);
}

}  // namespace
