#include <QCoreApplication>
#include "CTestUserDirs.h"

#include <gtest/gtest.h>
#include <cstdlib>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const TTestUserDirs userDirs;
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
