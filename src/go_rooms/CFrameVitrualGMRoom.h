#pragma once
#include "CFrameVRGmRoomBase.h"
#include "IGoRooms.h"

#include <memory>

class IGoBoardHost;
class IGoVRGmRoomHost;
class TTENROVRGmMng;

// The operator's console for a Go game played elsewhere, on the console all games share: the Go
// board, passes, move numbers, black's extra stones and the Go requests. The game's requests and
// the board's calls in CFrameVitrualGMRoom_Game.cpp.
class TFrameVitrualGMRoom : public TFrameVRGmRoomBase, public IGoVRGmRoom
{
public:
    // The hosts and the resources are the main window's (fakes in tests); all outlive the frame.
    TFrameVitrualGMRoom(QWidget *aowner, IGoVRGmRoomHost *host, IGoBoardHost *boardhost, TTenroResourceMIX *resmix);
    ~TFrameVitrualGMRoom() override;

    // ---- room frame
    void reset_GoImg(TTenroResourceMIX *resmix) override;
    int get_RoomType() const override { return FRMTP_VIRTUALGM; }
    int get_ChessType() const override { return 0; }
    void set_StoneSoundAffect(bool issd) override;

    // ---- the handler's calls
    void ini_VRGmInfo(const QString &rmdsc) override { TFrameVRGmRoomBase::ini_VRGmInfo(rmdsc); }
    void ini_VRGmInfo(const TGoVRGmIniInfo &info) override;
    void dts_NRvGmInfo(bool isok) override { rcv_GmInfo(isok); }
    void dts_NRvGmStart(bool isok) override { rcv_GmStart(isok); }
    void dts_NRvGmOver(bool isok) override { rcv_GmOver(isok); }
    void dts_NRvSvSaveQP(bool isok) override { rcv_SvSaveQP(isok); }
    void dts_NRvAuthBocUser(const QString &bcusid, int32_t retid) override { rcv_AuthBocUser(bcusid, retid); }

    // ---- the board's call after a legal stone
    void dts_NSdGoStone(int32_t posx, int32_t posy, int32_t stcol);

    // ---- Go's own controls
    void Btn_PassOneClick();
    void Btn_StudyClick();
    void Btn_ShowNumClick();
    TTENROVRGmMng *manager() const { return VirGm_Mng.get(); }

    std::unique_ptr<TTENROVRGmMng> VirGm_Mng;
    // Black's face-id label.
    QLabel *Label_FaceID = nullptr;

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
    IGoVRGmRoomHost *Host = nullptr;
    IGoBoardHost *BoardHost = nullptr;
};
