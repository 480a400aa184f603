#pragma once

#include "CKZQXCntSelfInfo.h"
#include "CKZQxCtRgsStsOBJ.h"

#include <QString>
#include <map>
#include <memory>

// What the main window keeps of the official contest replies that the contest model has no
// place for, until the zone frame takes them over.
struct TQXCntZoneKeep
{
    std::map<int32_t, int32_t> self_scores;                               // score-contest score by game kind
    std::map<QString, std::unique_ptr<TKZQXCntUserJSClrPtInfo>> self_pts; // by contest id
    TQxCtRgsStsInfoLstMng rgs_counts;
};
