#include "CTenroGamePlayManager.h"

#include <gtest/gtest.h>

TEST(PlayManager, Builds)
{
    SUCCEED();
}
