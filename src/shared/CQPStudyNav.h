#pragma once
// What the record study boards of the two chess games share: stepping through the loaded
// record, the set-up reset and the study's diagram. M is the board manager, which makes this a
// friend; its moves, stones and marks are of its own game.
#include "CKZHanvoSmcDgm.h"
#include "CTenroContext.h"
#include "CTenroUserOBJ.h"

#include <algorithm>
#include <cstdint>
#include <memory>

template <class M> struct TQPStudyNav
{
    // Up to five record moves forward, drawn once at the end.
    static bool next5(M &m)
    {
        if (m.Index_QPStep < 0 || m.record_Moves() == 0)
            return false;
        for (int i = 0; i < 5 && m.logic_Next(); ++i) { }
        m.to_ResizeBdSize();
        return true;
    }

    // To the position after idx record moves (the end at most); only while the record is shown.
    static bool jump(M &m, bool showingRecord, int32_t idx)
    {
        if (!showingRecord || m.record_Moves() == 0 || idx < 0 || idx == m.Index_QPStep)
            return false;
        idx = std::min(idx, m.record_Moves());
        while (m.Index_QPStep < idx && m.logic_Next()) { }
        while (m.Index_QPStep > idx && m.go_LogicBackOneStep())
            --m.Index_QPStep;
        m.to_ResizeBdSize();
        return true;
    }

    // Back to the record's start position.
    static bool restart(M &m)
    {
        m.Index_QPStep = 0;
        m.set_StartPosition();
        m.ini_StonesAndData();
        m.to_PaintAddMark();
        return true;
    }

    // An empty board to set up (the board itself already cleared and turned).
    static void reset_Setup(M &m, int32_t setupMode)
    {
        m.ini_StonesAndData();
        m.Mng_Mode = setupMode;
        m.add_mode = -1;
        m.Index_QPStep = -1;
        m.Index_StdStep = -1;
        m.clear_AddMark();
        m.St_BoardStones.clear();
        m.St_AddMoves.clear();
    }

    // The study as a diagram of the own user: the record's attributes, the set-up stones, the
    // study's moves and the marks.
    template <class QiPu, class Moves> static std::unique_ptr<TKZHanvoSmcDgm> diagram(const M &m, const Moves &moves)
    {
        QiPu tmp;
        tmp.set_QiPuAttrInfo(m.Manul_Chs.get());
        tmp.set_AddStList(&m.St_BoardStones);
        tmp.set_StepList(&moves);
        tmp.set_AddMarkList(&m.Add_Marks);
        auto dgm = std::make_unique<TKZHanvoSmcDgm>();
        if (const TTenroUserInfo *me = tenroCtx().USER_INFO)
            dgm->sdgm_usid = me->user_id;
        dgm->sdgm_qpinfo = tmp.get_SaveQiPuString();
        dgm->sdgm_admkinfo.clear();
        return dgm;
    }
};
