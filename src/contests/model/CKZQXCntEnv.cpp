#include "IQXCntEnv.h"

TKZQXCntEnv &qxCntEnv()
{
    static TKZQXCntEnv env;
    return env;
}
