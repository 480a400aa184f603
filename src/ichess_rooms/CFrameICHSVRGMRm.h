#pragma once
#include "CFrameVRGmRoomBase.h"
#include "IIChsRooms.h"

#include <memory>

class IICBoardHost;
class IICBocRoomHost;
class TKZICVRGmMng;

// The operator's room of a chess game played elsewhere, on the console all games share: the
// chess board keyed by both sides, the time per move, white shown first, clocks from elapsed
// time and the chess requests. The game's requests and the board's calls in
// CFrameICHSVRGMRm_Game.cpp.
class TFrameICHSVRGMRm : public TFrameVRGmRoomBase, public IICVRGmRoom
{
public:
    enum : int32_t { MD_INFO = VRGM_PREPARE, MD_PLAYING = VRGM_PLAYING, MD_OVER = VRGM_OVER };

    // The hosts and the resources are the main window's (fakes in tests); all outlive the frame.
    TFrameICHSVRGMRm(QWidget *aowner, IICBocRoomHost *host, IICBoardHost *boardhost, TTenroResourceMIX *resmix);
    ~TFrameICHSVRGMRm() override;

    // ---- room frame
    void reset_GoImg(TTenroResourceMIX *resmix) override;
    int get_RoomType() const override { return IChsRm::RMTP_VRGM; }
    int get_ChessType() const override { return IChsRm::IC_CHSTYPE; }
    void set_StoneSoundAffect(bool issd) override;

    // ---- IICVRGmRoom
    void ini_VRGmInfo(const QString &rmdsc) override { TFrameVRGmRoomBase::ini_VRGmInfo(rmdsc); }
    void ini_VRGmInfo(const QString &wtname, const QString &wtfcid, const QString &wtlevel, const QString &bkname,
                      const QString &bkfcid, const QString &bklevel, const QString &gmname, int32_t lmtm,
                      int32_t lmstptm, int32_t lmsec, int32_t secct, const QString &gmotherinfo, int32_t gmstmod,
                      bool qpsvd, const QString &gmresult, const QString &aubocusid, int32_t wttm, int32_t wtsct,
                      int32_t bktm, int32_t bksct, const QList<KZIC_MOVPOS> &strec) override;
    void dotrs_NRvGmInfo(bool isok) override { rcv_GmInfo(isok); }
    void dts_NRvGmStart(bool isok) override { rcv_GmStart(isok); }
    void dts_NRvGmOver(bool isok) override { rcv_GmOver(isok); }
    void dts_NRvSvSaveQP(bool isok) override { rcv_SvSaveQP(isok); }
    void dts_NRvAuthBocUser(const QString &bcusid, int32_t retid) override { rcv_AuthBocUser(bcusid, retid); }

    // ---- the board's call after an accepted move
    void dts_NSdGoStone(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty, int32_t bgchg);

    // ---- the console's controls under the chess room's names
    void dotrs_NSdGmInfo() { dts_NSdGmInfo(); }
    void dts_NsdGmStart() { Btn_GmStartClick(); }
    void Btn_StudyClick();
    TKZICVRGmMng *manager() const { return Mng_VirGm.get(); }

    int32_t LmtStpTm_Rule = 0;
    std::unique_ptr<TKZICVRGmMng> Mng_VirGm;
    // Black's name field and face-id label (Edit_BKName, Label_BKFace).
    QLineEdit *Edit_BkName = nullptr;
    QLabel *Label_BkFaceId = nullptr;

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

private:
    IICBocRoomHost *Host = nullptr;
    IICBoardHost *BoardHost = nullptr;
};
