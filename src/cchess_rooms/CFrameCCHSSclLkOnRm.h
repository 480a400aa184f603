#pragma once
#include "CFrameCCHSSclRoomBase.h"
#include "ICChsSclRooms.h"

#include <memory>

class TKZCCSclLkOnMng;

// The listener's side of a Chinese-chess school room (type 4): the teacher's board as he shows
// it, the users with the teacher on top, the chat and the teacher's presence.
class TFrameCCHSSclLkOnRm : public TFrameCCHSSclRoomBase, public ICChsSclLkOnRoom
{
public:
    static constexpr int SFRM_TYPE = 4;

    TFrameCCHSSclLkOnRm(QWidget *aowner, ICChsPlayRoomHost *host, ICCBoardHost *boardhost, TTenroResourceMIX *resmix);
    ~TFrameCCHSSclLkOnRm() override;

    int get_RoomType() const override { return SFRM_TYPE; }
    TKZCCSclBoardBase *board() const override;
    TKZCCSclLkOnMng *manager() const { return Mng_Scl.get(); }
    void del_user(const QString &userid) override;
    void dNet_SclRc_OwDisnt(int wtsnd) override;
    void dNet_SclRc_OwDsOff() override;

    // ==== ICChsSclLkOnRoom
    void NtRec_IniRmInfo(const TCCSclRmState &st) override;
    void NtRc_SvSingQP(const QString &qpinfo) override;
    void NtRec_CLBD() override;
    void NtRec_CBADMD() override;
    void NtRec_CBADST(int32_t posx, int32_t posy, int32_t stcol, int32_t sttype) override;
    void NtRec_AdMark(int32_t posx, int32_t posy, const QString &admk) override;
    void NtRec_CBPYMD() override;
    void NtRec_NBPYMD() override;
    void NtRec_LDQP(const QString &qpstr) override;
    void NtRec_GONEXT(int32_t stpidx) override;
    void NtRec_GONEXT5(int32_t stpidx) override;
    void NtRec_GOEND(int32_t stpidx) override;
    void NtRec_GOPRES(int32_t stpidx) override;
    void NtRec_GOPRES5(int32_t stpidx) override;
    void NtRec_GOSTART(int32_t stpidx) override;
    void NtRec_GOSTEP(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty) override;
    void NtRec_CLMK() override;
    void NtRec_STDBG() override;
    void NtRec_STDED() override;

    QString UsNick_Owner;
    bool Is_SclWorking = false;

private:
    std::unique_ptr<TKZCCSclLkOnMng> Mng_Scl;
    void show_QPInfo();
};
