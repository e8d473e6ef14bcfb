// own
#include "core/services/message_box.h"
#include "tests/support/fake_services.h"

// std
#include <gtest/gtest.h>

namespace {

TEST(MessageBox, ShowInfoAndBeepGoThroughTheMessageService)
{
    ScopedFakeServices services;
    ShowInfo("No hidden cards to show.");
    Beep(48);
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text, "No hidden cards to show.");
    EXPECT_EQ(services.messages.shown[0].caption, "Quorvane");
    EXPECT_EQ(services.messages.shown[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(services.messages.beeps, 1);
}

}  // namespace
