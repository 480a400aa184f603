#pragma once
#include "CKZHanvoGmTmMng.h"

// Both clocks as they stood when the first own move the server has not confirmed went out: a move
// lost on the way gives them back, the mover's without the move's increment and the opponent's as
// if his turn never began.
class TKZGmClocksAtMove
{
public:
    // Called as an own move goes out, with the moves already in flight: of several the first counts.
    void keep(int32_t unconfirmed, const TKZHanvoGmTmMng &fst, const TKZHanvoGmTmMng &sct)
    {
        if (unconfirmed > 0 && m_Kept)
            return;
        m_Kept = true;
        m_Fst = fst;
        m_Sct = sct;
    }

    // The moves in flight are lost: both clocks as kept. False, and nothing changed, when none was.
    bool restore(TKZHanvoGmTmMng &fst, TKZHanvoGmTmMng &sct)
    {
        if (!m_Kept)
            return false;
        m_Kept = false;
        fst = m_Fst;
        sct = m_Sct;
        return true;
    }

    // The server has every own move in flight: the opponent's clock as kept, his turn having begun
    // there only now (the time his clock ran here while the moves were on their way is given
    // back). Nothing kept any more. False, and nothing changed, when none was.
    bool give_Back(bool fstIsOpponent, TKZHanvoGmTmMng &fst, TKZHanvoGmTmMng &sct)
    {
        if (!m_Kept)
            return false;
        m_Kept = false;
        if (fstIsOpponent)
            fst = m_Fst;
        else
            sct = m_Sct;
        return true;
    }

    // A new game: nothing kept.
    void clear() { m_Kept = false; }

private:
    bool m_Kept = false;
    TKZHanvoGmTmMng m_Fst, m_Sct;
};
