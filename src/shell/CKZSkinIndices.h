#pragma once
#include <cstdint>

class TTENROSettingInfoDic;

// How many pictures of each look the resource loader has; -1: the list does not exist.
struct TKZSkinCounts
{
    int32_t boards = 0, stoneBgs = -1, ccStones = 0, icBoards = 0, ic3DStones = 0, ic2DStones = 0, pdStones = 0;
};

namespace CKZSkinIndices {
// Puts every look index of the client's game kind that names no picture back to its default.
void chk_SkinIndices(TTENROSettingInfoDic &s, int32_t gmtype, const TKZSkinCounts &c);
} // namespace CKZSkinIndices
