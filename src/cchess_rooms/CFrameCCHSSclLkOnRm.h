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
    void add_user(const TTenroUserInfo &usinfo, bool isroom_user) override;
    void del_user(const QString &userid) override;
    void exit_Room() override;
    void set_IsSound(bool issound) override;
    // The room's notice from the hall heads the teacher's pane, once.
    void set_RoomNum(int32_t roomnum) override;
    // ---- the teacher's presence: away with a count-down, back, gone
    void dNet_SclRc_OwDisnt(int wtsnd) override;
    void dNet_SclRc_OwDsOff() override;
    void set_RmOwnerUser(const TTenroUserInfo *usinfo);
    // ---- microphone, hands and permissions
    void dNet_SclRc_WhoMicPw(const QString &usid, int opmark) override;
    void dNet_SclRc_PmFtDgm(bool ispms) override;
    void dNet_SclRc_PmFtHnd(bool ispms) override;
    // The own hand up or down; only while the teacher allows hands.
    void dNet_Snd_ACHnd(bool ispms);
    // Gives the microphone back to the teacher.
    void SBtn_SdSet_RenpClick();
    QPushButton *SBtn_SdSet_PHand = nullptr, *SBtn_SdSet_Renp = nullptr;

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

protected:
    bool show_TeacherIcon() const override { return true; }
    bool title_ShowsResult() const override { return true; }

private:
    std::unique_ptr<TKZCCSclLkOnMng> Mng_Scl;
    bool Is_Entering = false;
    void show_QPInfo();
    // The own microphone goes back to the teacher before the room goes.
    void give_BackMic();
    // The hall's notice of the room was put into the teacher's pane.
    bool Notice_Shown = false;
};
