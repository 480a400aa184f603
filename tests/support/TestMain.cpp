/*
 * Runs the linked tests under a plain QCoreApplication, with the user's folders redirected before
 * it exists.
 */
#include <QCoreApplication>
#include "CTestUserDirs.h"

#include <gtest/gtest.h>
#include <cstdlib>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const TTestUserDirs userDirs;
    ::testing::UnitTest::GetInstance()->listeners().Append(new TTestUserDirsEach);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
