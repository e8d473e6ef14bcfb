// The test program: one QApplication for the whole run (headless under QT_QPA_PLATFORM=offscreen),
// then every test.

// Qt
#include <QApplication>

// std
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
