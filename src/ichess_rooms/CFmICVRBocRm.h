#pragma once
#include "CFrameICBocPanes.h"
#include "IIChsRooms.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class TKZICVRGmBocMng;

// The commentator's broadcast room (type 5): the relayed game on the small board, the
// commentary board on which he follows, walks through and studies it for the onlookers, posting
// diagrams; he leaves pausing the broadcast or, once the game is over, ending it.
class TFmICVRBocRm : public TFrameICBocPanes, public IICBocRoom
{
public:
    TFmICVRBocRm(QWidget *aowner, IICPlayRoomHost *host, IICBocRoomHost *bochost, IICBoardHost *boardhost,
                 TTenroResourceMIX *resmix);
    ~TFmICVRBocRm() override;

    TKZICBocMngBase *bigBoard() const override;
    TKZICVRGmBocMng *commentBoard() const { return Mng_VRBoc.get(); }

    int get_RoomType() const override { return IChsRm::RMTP_BOC; }
    void set_RoomNum(int32_t roomnum) override;
    void exit_Room() override { dts_NsdExtRm(false); }
    void add_userList(const QStringList &uslist) override { TFrameICBocPanes::add_userList(uslist); }

    // ---- IICBocRoom
    void ini_FstSetInfo(int32_t rlyrmid, int32_t rmid, const KZIC_GAMEINFO &gminfo, int32_t gmnowstatus,
                        const QList<KZIC_MOVPOS> &strec, int32_t wtlftm, int32_t wtsct, int32_t bklftm, int32_t bksct,
                        const QList<TKZHanvoSmcDgm> &bcsdgmlist) override;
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
    void rec_ScmDgmByBoc(const TKZHanvoSmcDgm &sminfo) override;

    // ---- controls
    void upd_CtrlStates();
    void upd_RoomCtrls() override { upd_CtrlStates(); }
    void Btn_UpChangeClick();
    void set_ExtMenuState();
    // Leaves pausing the broadcast, or ending it (only once the game is over).
    void dts_NsdExtRm(bool isover);

    TKZImgGdiBitBtn *Btn_Study = nullptr, *Btn_Restore = nullptr, *Btn_ClearMark = nullptr, *Btn_UpChange = nullptr;
    QCheckBox *ChkBox_Add = nullptr;
    QPlainTextEdit *Memo_GmVaryText = nullptr;
    QLabel *Label_VryDgmNoteCap = nullptr; // caption of the note
    QMenu *PMU_ExtRm = nullptr;
    QAction *Mnu_ExtMtnRm = nullptr, *Mnu_ExtDelRm = nullptr;

protected:
    bool is_SelfRoomOwner() const override { return true; }

private:
    std::unique_ptr<TKZICVRGmBocMng> Mng_VRBoc;
};
