#pragma once
#include "CFrameICBocPanes.h"
#include "IIChsRooms.h"

class TKZICVRGmBocLkOnMng;

// The onlookers' broadcast room (type 6): the commentary board follows the commentator (when
// the platform lets onlookers follow his study) or the onlooker's own walk through the record;
// the small board, for users allowed many contest rooms, plays the relayed game.
class TFmICVRBocLKOnRm : public TFrameICBocPanes, public IICBocLkOnRoom
{
public:
    TFmICVRBocLKOnRm(QWidget *aowner, IICPlayRoomHost *host, IICBocRoomHost *bochost, IICBoardHost *boardhost,
                     TTenroResourceMIX *resmix);
    ~TFmICVRBocLKOnRm() override;

    TKZICBocMngBase *bigBoard() const override;
    TKZICVRGmBocLkOnMng *commentBoard() const { return Mng_VRBoc.get(); }

    int get_RoomType() const override { return IChsRm::RMTP_BOCLKON; }
    void set_RoomNum(int32_t roomnum) override;
    void exit_Room() override;

    // ---- IICBocLkOnRoom
    void ini_FstSetInfo(int32_t rlyrmid, int32_t rmid, const KZIC_GAMEINFO &gminfo, int32_t gmnowstatus,
                        const QList<KZIC_MOVPOS> &strec, int32_t wtlftm, int32_t wtsct, int32_t bklftm, int32_t bksct,
                        const QList<TKZHanvoSmcDgm> &bcsdgmlist, const QStringList &uslist,
                        const TICBocMngInfo &mnginfo) override;
    void ntRc_GmInfoChg(const KZIC_GAMEINFO &gminfo) override { relay_GmInfoChg(gminfo); }
    void ntRc_GmStart() override { relay_GmStart(); }
    void ntRc_GmGoSt(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty, int32_t bgchg, int32_t, int32_t, int32_t,
                     int32_t) override
    {
        relay_GmGoSt(srcx, srcy, dstx, dsty, bgchg);
    }
    void ntRc_GmRegretOne() override { relay_GmRegretOne(); }
    void ntRc_GmOver(const QString &gmrst, const QString &gmotherinfo) override { relay_GmOver(gmrst, gmotherinfo); }
    void rec_ScmDgmByUser(const TKZHanvoSmcDgm &sminfo) override { TFrameICBocPanes::rec_ScmDgmByUser(sminfo); }
    void rec_ScmDgmByBoc(const TKZHanvoSmcDgm &sminfo) override { rec_ScmDgmByBoc_Panes(sminfo); }
    void ntRc_BC_ChgMngMode(int32_t nowsts, int32_t stidx) override;
    void ntRc_BC_GoStone(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty, int32_t bgchg) override;
    void ntRc_BC_AddMark(int32_t posx, int32_t posy, QChar admk) override;
    void ntRc_BC_ClrMark() override;
    void ntRc_BC_Pres(int32_t stidx) override;
    void ntRc_BC_Pres5(int32_t stidx) override;
    void ntRc_BC_Start() override;
    void ntRc_BC_Next(int32_t stidx) override;
    void ntRc_BC_Next5(int32_t stidx) override;
    void ntRc_BC_End(int32_t stidx) override;
    void ntRc_BC_ToNum(int32_t) override { }
    void ntRc_BC_extRmBocPause() override;
    void ntRc_BC_extRmBocOver() override;
    void ntRc_BC_UsCminCtnMng(const QString &usid) override;

    // ---- following and own study
    void upd_Buttons();
    void upd_RoomCtrls() override { upd_Buttons(); }
    int32_t study_OpenAt() const override;
    bool Mnu_QPStudyClick();
    bool Mnu_SynVRGmClick();
    // The commentator's label: his name, or paused / over when he is away (null).
    void set_RmOwnerUser(const TTenroUserInfo *usinfo);
    void set_RmOwnerUser(const QString &usid);

    TKZImgGdiBitBtn *Btn_RefreshWithRmOwner = nullptr;
    QMenu *PMnu_BocStatus = nullptr;
    QAction *Mnu_SynVRGm = nullptr, *Mnu_QPStudy = nullptr;

protected:
    void on_RoomOwnerAdded(const TTenroUserInfo &usinfo) override { set_RmOwnerUser(&usinfo); }
    void on_UserGone(const QString &usid) override;

private:
    // The commentator's board actions are followed only when the platform lets onlookers follow.
    bool follows() const;
    std::unique_ptr<TKZICVRGmBocLkOnMng> Mng_VRBoc;
};
