#pragma once
#include "CFrameBocPanes.h"

#include <memory>

class QCheckBox;
class TTenroBocPSDMng;

// The commentator's broadcast room: the relayed game live on the small board, and a large
// commentary board on which he follows the game, browses its record and studies variations with
// stones and letters. Every step goes to the server for the viewers; a study with a note can be
// published as a diagram under its move.
class TFrameBocRoom : public TFrameBocPanes, public IGoBocMngRoom
{
public:
    // The hosts and the resources are the main window's (fakes in tests); all outlive the frame.
    TFrameBocRoom(QWidget *aowner, IGoPlayRoomHost *host, IGoBocRoomHost *bochost, IGoBoardHost *boardhost,
                  TTenroResourceMIX *resmix);
    ~TFrameBocRoom() override;

    TTenroBocBoardMng *bigBoard() const override;
    TTenroBocPSDMng *board() const { return Boc_BdMng.get(); }

    // ---- frame
    int get_RoomType() const override { return FRMTP_BROADCAST; }
    void set_RoomNum(int32_t roomnum) override;
    // The main window closes the room: the broadcast pauses.
    void exit_Room() override { extRm_BocPause(); }

    // ---- entry
    void ini_FstSetInfo(int32_t rlyrmid, int32_t rmid, const TENRO_GAMEINFO &gminfo, int32_t gmnowstatus,
                        const QList<TTenroStone> &strec, int32_t bklftm, int32_t bksct, int32_t wtlftm, int32_t wtsct,
                        const QList<TKZHanvoSmcDgm> &bcsdgmlist) override;
    void add_userList(const QStringList &uslist) override { TFrameBocPanes::add_userList(uslist); }

    // ---- the relayed game
    void ntRc_GmInfoChg(const TENRO_GAMEINFO &gminfo) override;
    void ntRc_GmStart() override;
    void ntRc_GmRegretOne() override;
    void ntRc_GmPassOne() override;

    // ---- the commentator's buttons
    void Btn_goJumpClick();
    void Btn_StudyClick();
    void Btn_RestoreClick();
    void Btn_ClrMarkClick();
    void ChkBox_AddClick();
    void to_uploadGMStudy();
    void extRm_BocPause();
    void extRm_BocOver();
    void exit_Room2();
    void set_CtrlsByMode() override;
    void set_ShowUsRmOwnerInfo();

    QCheckBox *ChkBox_Add = nullptr;
    TKZImgGdiBitBtn *Btn_Study = nullptr, *Btn_Restore = nullptr, *Btn_ClrMark = nullptr, *Btn_UpChange = nullptr;
    QTextEdit *Memo_GmVaryText = nullptr;
    QWidget *Panel_LftBtmBase = nullptr;
    TKZImgGdiBitBtn *Btn_ShowTools = nullptr;
    QMenu *PMU_ExtRm = nullptr;
    QAction *Mnu_ExtMtnRm = nullptr, *Mnu_ExtDelRm = nullptr;

protected:
    bool is_SelfRoomOwner() const override { return true; }
    void on_BocDgm(const TKZHanvoSmcDgm &dgm) override;

private:
    void step(int32_t stidx);
    std::unique_ptr<TTenroBocPSDMng> Boc_BdMng;
    bool Leaving = false;
};
