/*
 * Declares the viewers' room as a frame built on the shared broadcast panes that also receives the
 * broadcast calls. Calls about the relayed game are passed inline to the base's relay functions,
 * while those about the commentator are carried out in the source file on Mng_VRBoc. The protected
 * overrides are how the base reaches that board without knowing its type.
 */
#pragma once
#include "CFmCCVRBocPanes.h"

class TKZCCVRGmBocLkOnMng;

// The viewers' broadcast room (frame type 6): the relayed game on a board that mirrors the
// commentator's (while the platform lets viewers follow him), his commentary of the shown step,
// and the viewer's own browsing of the game.
class TFmCCVRBocLKOnRm : public TFmCCVRBocPanes, public ICChsBocLkOnRoom
{
public:
    static constexpr int SFRM_TYPE = 6;

    TFmCCVRBocLKOnRm(QWidget *aowner, ICChsPlayRoomHost *host, ICChsBocRoomHost *bochost, ICCBoardHost *boardhost,
                     TTenroResourceMIX *resmix);
    // Defined in the source file, where the board manager is a complete type; unique_ptr cannot
    // delete one that is only declared, as here.
    ~TFmCCVRBocLKOnRm() override;

    int get_RoomType() const override { return SFRM_TYPE; }
    void set_RoomNum(int32_t roomnum) override;
    void exit_Room() override;
    void set_StoneSoundAffect(bool issd) override;

    // ==== ICChsBocLkOnRoom
    void ini_FstSetInfo(const TCCBocRmState &st, const KZCC_GAMEINFO &gi) override;
    void ntRc_GmInfoChg(const KZCC_GAMEINFO &gi) override { relay_GmInfoChg(gi); }
    void ntRc_GmStart() override { relay_GmStart(); }
    void ntRc_GmGoSt(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty, int32_t, int32_t, int32_t,
                     int32_t) override
    {
        // Only the two squares are passed on; the four unnamed numbers are not used.
        relay_GmGoSt(srcx, srcy, dstx, dsty);
    }
    void ntRc_GmRegretOne() override { relay_GmRegretOne(); }
    void ntRc_GmOver(const QString &gmrst, const QString &gmotherinfo) override { relay_GmOver(gmrst, gmotherinfo); }
    void rec_ScmDgmByBoc(const TKZHanvoSmcDgm &dgm) override { rec_BocDgm(dgm); }
    // The base's name must be spelled out: an unqualified call would find this override and
    // recurse without end.
    void rec_ScmDgmByUser(const TKZHanvoSmcDgm &dgm) override { TFmCCVRBocPanes::rec_ScmDgmByUser(dgm); }
    void ntRc_BC_ChgMngMode(int32_t mode, int32_t stidx) override;
    void ntRc_BC_GoStone(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty) override;
    void ntRc_BC_AddMark(int32_t posx, int32_t posy, QChar addchr) override;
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

    // ==== the viewer's controls (public: tests press them)
    // 0 start, 1 back five, 2 back, 3 next, 4 next five, 5 end.
    void Btn_StepClick(int32_t which);
    void Mnu_SynVRGmClick();
    void Mnu_QPStudyClick();
    // Derives the enabled buttons from the board's mode; call it after a change of mode.
    void set_BtnState();

    // The room keeps ownership, so the pointer must not be deleted or kept beyond the room.
    TKZCCVRGmBocLkOnMng *manager() const { return Mng_VRBoc.get(); }

    TKZImgGdiBitBtn *Btn_RefreshWithRmOwner = nullptr;
    QMenu *PMnu_BocStatus = nullptr;
    QAction *Mnu_SynVRGm = nullptr, *Mnu_QPStudy = nullptr;

protected:
    void refit_MainBoard() override;
    TKZCCBocGameBoard *gameBoard() const override;
    void upd_RoomCtrls() override { set_BtnState(); }
    bool is_BoardOver() const override;
    int32_t study_Step() const override;

private:
    // Destroyed before the base class part, so the manager goes while its panel still exists.
    std::unique_ptr<TKZCCVRGmBocLkOnMng> Mng_VRBoc;
    // False without a broadcast host, so such a room ignores the commentator's steps.
    bool follow() const;
};
