#include <QApplication>
#include "CTestUserDirs.h"

#include <gtest/gtest.h>
#include <cstdlib>

int main(int argc, char **argv)
{
    // CTest lists the tests without the test's environment: never need a display.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    const TTestUserDirs userDirs;
    ::testing::UnitTest::GetInstance()->listeners().Append(new TTestUserDirsEach);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
