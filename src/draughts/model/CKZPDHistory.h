#pragma once
#include "CKZPDLogicDef.h"

#include <QList>
#include <memory>

// The moves played on a board, with the draw rules of international draughts.
class TKZPDHistory
{
public:
    QList<TPdMvMkClrIf> mvhis_lst;

    void clear_allcont() { mvhis_lst.clear(); }
    int32_t get_LstBoard_Sts() const
    {
        return mvhis_lst.isEmpty() ? PDBDSTS_NORMAL : mvhis_lst.constLast().mvmk_obj.bd_sts;
    }
    // The last move in PDN form; null for an empty history.
    std::unique_ptr<TPDPdnDsc> crt_LstMvQPPdnDsc() const;

    int32_t doParse_Rst() const;
    int32_t doParse_Rst_E3() const;
    int32_t doParse_Rst_SKm_5() const;
    int32_t doParse_Rst_SKm() const;
    int32_t doParse_Rst_E25() const;

    // The text a board manager shows for a board result: empty for none.
    static QString get_BdRstText(int32_t bdrst);

private:
    bool isKgMvNoEat(qsizetype k) const;
    bool lastAllInSts(qsizetype count, int32_t sts1, int32_t sts2) const;
};
