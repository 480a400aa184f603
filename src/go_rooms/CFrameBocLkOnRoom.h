#pragma once
#include "CFrameBocPanes.h"

#include <memory>

class TKZImgGdiBitBtn;
class TTenroBocLkOnMng;

// A viewer's broadcast room: a large board that follows the commentator (when the platform lets
// it) or the relayed game, with the panes every broadcast room has. The viewer may leave the
// commentator, browse the record himself and catch up later.
class TFrameBocLkOnRoom : public TFrameBocPanes, public IGoBocLkOnRoom, public IGoBocLkOnIni
{
public:
    // The hosts and the resources are the main window's (fakes in tests); all outlive the frame.
    TFrameBocLkOnRoom(QWidget *aowner, IGoPlayRoomHost *host, IGoBocRoomHost *bochost, IGoBoardHost *boardhost,
                      TTenroResourceMIX *resmix);
    ~TFrameBocLkOnRoom() override;

    TTenroBocBoardMng *bigBoard() const override;
    TTenroBocLkOnMng *board() const { return Boc_BdMng.get(); }

    // ---- frame
    int get_RoomType() const override { return FRMTP_BROADCAST_LKON; }
    void set_RoomNum(int32_t roomnum) override;
    void exit_Room() override;

    // ---- entry
    void ini_FstSetInfo(int32_t rlyrmid, int32_t rmid, const TENRO_GAMEINFO &gminfo, int32_t gmnowstatus,
                        const QList<TTenroStone> &strec, int32_t bklftm, int32_t bksct, int32_t wtlftm, int32_t wtsct,
                        const QList<TKZHanvoSmcDgm> &bcsdgmlist, const QStringList &uslist,
                        const TGoBocMngInfo &mnginfo) override;

    // ---- the commentator's board
    void ntRc_BC_ChgMngMode(int32_t nowsts, int32_t stidx) override;
    void ntRc_BC_GoStone(int32_t posx, int32_t posy, int32_t stcol) override;
    void ntRc_BC_AddMark(int32_t posx, int32_t posy, QChar admk) override;
    void ntRc_BC_ClrMark() override;
    void ntRc_BC_Pres(int32_t stidx) override;
    void ntRc_BC_Pres5(int32_t stidx) override;
    void ntRc_BC_Start() override;
    void ntRc_BC_Next(int32_t stidx) override;
    void ntRc_BC_Next5(int32_t stidx) override;
    void ntRc_BC_End(int32_t stidx) override;
    void ntRc_BC_ToNum(int32_t stidx) override;
    void ntRc_BC_extRmBocPause() override;
    void ntRc_BC_extRmBocOver() override;
    void ntRc_BC_UsCminCtnMng(const QString &usid) override;

    // ---- the relayed game
    void ntRc_GmStart() override;
    void ntRc_GmRegretOne() override;
    void ntRc_GmPassOne() override;

    // ---- commentator
    void set_UserRoomOwner(const QString &usid);
    void set_RmOwnerUser(const TTenroUserInfo *usinfo);
    void set_ShowUsRmOwnerInfo(const TTenroUserInfo *usinfo);

    // ---- viewer's actions
    void Mnu_QPStudyClick();
    void Mnu_SynVRGmClick();
    void Btn_goJumpClick();
    void set_CtrlsByMode() override;
    bool follows_Study() const;

    // The navigation bar over the commentary pane.
    QWidget *Panel_LBTlsBase = nullptr;
    TKZImgGdiBitBtn *Btn_RefreshWithRmOwner = nullptr;
    QMenu *PMnu_BocStatus = nullptr;
    QAction *Mnu_SynVRGm = nullptr, *Mnu_QPStudy = nullptr;

protected:
    void on_RoomOwnerAdded(const TTenroUserInfo &usinfo) override;
    void on_UserGone(const QString &usid) override;
    int32_t study_JumpIndex() const override;

private:
    std::unique_ptr<TTenroBocLkOnMng> Boc_BdMng;
};
