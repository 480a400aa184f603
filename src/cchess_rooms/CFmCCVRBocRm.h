#pragma once
#include "CFmCCVRBocPanes.h"

class TKZCChsTrsBean;

class QCheckBox;
class QLabel;
class TKZCCVRGmBocMng;

// The commentator's broadcast room (frame type 5): the relayed game on his board, which he
// browses, varies with moves and letter marks, and publishes as diagrams for the viewers.
class TFmCCVRBocRm : public TFmCCVRBocPanes, public ICChsBocRoom
{
public:
    static constexpr int SFRM_TYPE = 5;

    TFmCCVRBocRm(QWidget *aowner, ICChsPlayRoomHost *host, ICChsBocRoomHost *bochost, ICCBoardHost *boardhost,
                 TTenroResourceMIX *resmix);
    ~TFmCCVRBocRm() override;

    int get_RoomType() const override { return SFRM_TYPE; }
    void set_RoomNum(int32_t roomnum) override;
    void exit_Room() override;
    void set_StoneSoundAffect(bool issd) override;

    // ==== ICChsBocRoom
    void ini_FstSetInfo(const TCCBocRmState &st, const KZCC_GAMEINFO &gi) override;
    void add_userList(const QStringList &uslist) override;
    void ntRc_GmInfoChg(const KZCC_GAMEINFO &gi) override { relay_GmInfoChg(gi); }
    void ntRc_GmStart() override { relay_GmStart(); }
    void ntRc_GmGoSt(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty, int32_t, int32_t, int32_t,
                     int32_t) override
    {
        relay_GmGoSt(srcx, srcy, dstx, dsty);
    }
    void ntRc_GmRegretOne() override { relay_GmRegretOne(); }
    void ntRc_GmOver(const QString &gmrst, const QString &gmotherinfo) override { relay_GmOver(gmrst, gmotherinfo); }
    void rec_ScmDgmByBoc(const TKZHanvoSmcDgm &dgm) override;
    void rec_ScmDgmByUser(const TKZHanvoSmcDgm &dgm) override { TFmCCVRBocPanes::rec_ScmDgmByUser(dgm); }

    // ==== the commentator's controls (public: tests press them)
    // 0 start, 1 back five, 2 back, 3 next, 4 next five, 5 end.
    void Btn_StepClick(int32_t which);
    void Btn_StudyClick();
    void Btn_RestoreClick();
    void Btn_UpChangeClick();
    void extRm_BocPause();
    void extRm_BocOver();
    void set_FmUsOpeByModeChg();

    TKZCCVRGmBocMng *manager() const { return Mng_VRBoc.get(); }

    TKZImgGdiBitBtn *Btn_Study = nullptr, *Btn_Restore = nullptr, *Btn_ClearMark = nullptr, *Btn_UpChange = nullptr;
    QCheckBox *ChkBox_Add = nullptr;
    QPlainTextEdit *Memo_GmVaryText = nullptr;
    QLabel *Label_VryDgmNoteCap = nullptr; // caption of the note
    QMenu *PMU_ExtRm = nullptr;
    QAction *Mnu_ExtMtnRm = nullptr, *Mnu_ExtDelRm = nullptr;

protected:
    void refit_MainBoard() override;
    TKZCCBocGameBoard *gameBoard() const override;
    void upd_RoomCtrls() override { set_FmUsOpeByModeChg(); }

private:
    std::unique_ptr<TKZCCVRGmBocMng> Mng_VRBoc;
    TKZCChsTrsBean *bean() const;
};
