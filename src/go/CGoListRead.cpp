// The lists that Go bodies carry, each read whole before anything is handed on, so that a bad
// item drops its message without a partial delivery. Coordinates are handed on as they come, for
// the rooms and the board to refuse.
#include "CGoTrsSend.h"
#include "CTENROSEROBJ.h"

#include "CKZHanvoSmcDgm.h"
#include "CTenroBoard.h"
#include "CTenroVaryListMng.h"

QStringList gotrs_ReadUserList(const TTENRONETSERSequenceObject &seq)
{
    QStringList out;
    out.reserve(seq.count());
    for (int i = 0; i < seq.count(); ++i)
        out << seq.get_Str(i);
    return out;
}

bool gotrs_ReadMark(const TTENRONETSERSequenceObject &it, Stone_Mark &mk)
{
    const QString text = it.get_Str(0);
    mk.x = it.get_Int(1);
    mk.y = it.get_Int(2);
    // Drawn as its character: the message carries no picture index.
    mk.imgindex = 0;
    if (text.isEmpty())
        return false;
    mk.adchr = text.at(0);
    return true;
}

QList<TTenroStone> gotrs_ReadStoneList(const TTENRONETSERSequenceObject &seq)
{
    QList<TTenroStone> out;
    out.reserve(seq.count());
    for (int i = 0; i < seq.count(); ++i) {
        const auto &st = seq.get_Seq(i);
        const int32_t stcol = st.get_Int(0), posx = st.get_Int(1), posy = st.get_Int(2);
        out.append(TTenroStone(posx, posy, stcol));
    }
    return out;
}

QList<Stone_Mark> gotrs_ReadMarkList(const TTENRONETSERSequenceObject &seq)
{
    QList<Stone_Mark> out;
    for (int i = 0; i < seq.count(); ++i) {
        Stone_Mark mk;
        if (gotrs_ReadMark(seq.get_Seq(i), mk))
            out.append(mk);
    }
    return out;
}

QList<TKZHanvoSmcDgm> gotrs_ReadDgmList(const TTENRONETSERSequenceObject &seq)
{
    QList<TKZHanvoSmcDgm> out;
    for (int i = 0; i < seq.count(); ++i) {
        const auto &it = seq.get_Seq(i);
        TKZHanvoSmcDgm d;
        d.sdgm_stdidx = it.get_Int(0);
        d.sdgm_id = it.get_Str(1);
        d.sdgm_qpinfo = it.get_Str(2);
        d.sdgm_admkinfo = it.get_Str(3);
        d.sdgm_note = it.get_Str(4);
        out.append(d);
    }
    return out;
}
