#pragma once
#include "CFrameVRGmRoomBase.h"
#include "ICChsBocRooms.h"

#include <QString>
#include <cstdint>
#include <memory>

class ICCBoardHost;
class ICChsPlayRoomHost;
class ICChsBocRoomHost;
class TKZCChsTrsBean;
class TKZCCVRGmMng;

// The operator's room of a relayed Chinese-chess game, on the console all games share: red (the
// console's white side) shown first, the time per move, the board keyed by both sides and the
// Chinese-chess requests through the handler; boxes and questions go through the play room's
// host, the tab closes from the event loop without the ordinary exit request.
class TFrameCCHSVRGMRm : public TFrameVRGmRoomBase, public ICChsVRGmRoom
{
public:
    static constexpr int SFRM_TYPE = 7;

    TFrameCCHSVRGMRm(QWidget *aowner, ICChsPlayRoomHost *host, ICChsBocRoomHost *vrhost, ICCBoardHost *boardhost,
                     TTenroResourceMIX *resmix);
    ~TFrameCCHSVRGMRm() override;

    // ==== frame
    int get_RoomType() const override { return SFRM_TYPE; }
    int get_ChessType() const override { return 1; }
    void reset_GoImg(TTenroResourceMIX *resmix) override;
    void set_StoneSoundAffect(bool issd) override;

    // ==== ICChsVRGmRoom
    void ini_VRGmInfo(const QString &rmdsc) override;
    void ini_VRGmInfo(const TCCVRGmState &st) override;
    void dotrs_NRvGmInfo(bool isok) override { rcv_GmInfo(isok); }
    void dts_NRvGmStart(bool isok) override { rcv_GmStart(isok); }
    void dts_NRvGmOver(bool isok) override { rcv_GmOver(isok); }
    void dts_NRvSvSaveQP(bool isok) override { rcv_SvSaveQP(isok); }
    void dts_NRvAuthBocUser(const QString &usid, int32_t retid) override { rcv_AuthBocUser(usid, retid); }

    // ==== the console under the Chinese-chess room's names (public: tests press them)
    void dotrs_NSdGmInfo() { dts_NSdGmInfo(); }
    void dts_NsdGmStart() { Btn_GmStartClick(); }
    void dts_NSdGoStone(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty);
    void dts_GoRegretOne() { Btn_RegretClick(); }
    void dts_NsdSvSaveQP() { Btn_UpQPClick(); }
    void Timer_GmTimer() { do_GmTimeTick(); }
    void set_BtnState() { upd_OpeBtnState(); }
    void show_GmTimeInfo() { upd_GmTimeShow(); }
    void Btn_StudyClick();

    TKZCCVRGmMng *manager() const { return Mng_VirGm.get(); }

    int32_t LmtStpTm_Rule = 0;
    // Red is the console's white side.
    int32_t &LmtTm_RD = LmtTm_WT, &LmtSec_RD = LmtSec_WT, &LmtSct_RD = LmtSct_WT;
    QString &UserNm_RD = UserNm_WT;
    QLineEdit *Edit_RDName = nullptr, *Edit_RDFace = nullptr, *Edit_RDLevel = nullptr, *Edit_BkName = nullptr;
    QLabel *Label_BkFaceId = nullptr, *Label_RDUserName = nullptr, *SShp_RDMTTime = nullptr, *SShp_RDSecCT = nullptr;

protected:
    bool brd_IsBlackTurn() const override;
    void brd_SetPlaying(bool on) override;
    bool brd_TakeBack() override;
    int32_t brd_NowStoneIndex() const override;
    void brd_SetRoom(int32_t roomnum) override;
    void brd_PaintCod() override;
    void brd_Resize() override;
    void snd_GmInfo(const TVRGmInfoInput &in) override;
    void snd_RoomReq(TVRGmReq req) override;
    void snd_MidInfo(int32_t stidx, const QString &text) override;
    void snd_GmOver(const QString &text, int32_t result) override;
    void snd_AuthBocUser(const QString &usid) override;
    int host_ModalDlg(QDialog *dlg) override;
    void host_CaptionChanged() override;
    void host_CloseTab() override;
    void show_MsgText(const QString &text) const override;
    bool ask_Sure(const char *key) override;
    QString get_OwnNickname() const override;

private:
    TKZCChsTrsBean *bean() const;
    ICChsPlayRoomHost *Host;
    ICChsBocRoomHost *VRHost;
    std::unique_ptr<TKZCCVRGmMng> Mng_VirGm;
};
