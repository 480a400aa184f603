#pragma once
#include <QStringList>
#include <cstdint>

// The launcher's constants. They are plain fields: the hall window reads them when it needs them,
// so a caller may set another heartbeat interval before the login.
class THallSetDic
{
public:
    THallSetDic() = default;
    // The hall parameter list of the resource library; the constants stay as they are.
    void ini_HallSetList(const QStringList *HallSet_List) { Q_UNUSED(HallSet_List); }

    int32_t pwd_minsz = 6;   // shortest password accepted
    int32_t hrt_tm = 180000; // heartbeat (session-key message) interval, ms
    int32_t icct_top = 6;    // top-button icons
    int32_t icct_gm = 5;     // game-button icons
};
