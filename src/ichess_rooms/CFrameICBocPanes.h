#pragma once
#include "CKZICLogicDef.h"
#include "CFrameBocPanesBase.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class QAction;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class QTextEdit;
class QTreeWidget;
class QVBoxLayout;
class QWidget;
class IICBoardHost;
class IICBocRoomHost;
class IICPlayRoomHost;
class TBoardCornerBtns;
class TKZICBocMngBase;
class TKZImgGdiBitBtn;
class TKZICQiPu;
class TKZICSmallBDMng;
class TKZWebBSUtil;

// What the commentator's broadcast room and the onlookers' room share: the right-hand column
// with the small live board, the room buttons, the commentary pane (the diagrams of the move
// shown), the user list, the chat and the game information; the title; saving and studying the
// live record. The rooms add their commentary board and what acts on it. Text from other users
// (notes, nicknames, results) is always shown as text, never as markup.
class TFrameICBocPanes : public TFrameBocPanesBase
{
public:
    // rmtab: the users and the chat on a tab of their own (the commentator's room); else under the
    // commentary.
    TFrameICBocPanes(QWidget *aowner, IICPlayRoomHost *host, IICBocRoomHost *bochost, IICBoardHost *boardhost,
                     TTenroResourceMIX *resmix, bool rmtab);
    ~TFrameICBocPanes() override;

    // The room's commentary board.
    virtual TKZICBocMngBase *bigBoard() const = 0;

    // ---- frame
    int get_ChessType() const override { return 2; }
    void reset_GoImg(TTenroResourceMIX *resmix) override;
    void set_StoneSoundAffect(bool issd) override;
    QString get_FrameTitleInfo() override;

    // ---- game information and diagrams
    void show_GameInfo(const KZIC_GAMEINFO &gminfo);
    void rec_ScmDgmByBoc_Panes(const TKZHanvoSmcDgm &sminfo);
    void rec_ScmDgmByUser(const TKZHanvoSmcDgm &sminfo);
    // A system tip appended to the commentary pane, as text.
    void add_GmVaryTip(const QString &text);
    // The board is out of step with the relayed game: said once, in the commentary pane.
    void tell_OutOfStep();
    // The relayed game's notices, alike in both rooms: the information (keeping the result), the
    // start, a move, a take-back and the end, on the small board and the commentary board.
    void relay_GmInfoChg(const KZIC_GAMEINFO &gminfo);
    void relay_GmStart();
    void relay_GmGoSt(int32_t srcx, int32_t srcy, int32_t dstx, int32_t dsty, int32_t bgchg);
    void relay_GmRegretOne();
    void relay_GmOver(const QString &gmrst, const QString &gmotherinfo);

    // ---- tools
    // The relayed game's record with the broadcast's header and its PGN text; null before the
    // first move.
    std::unique_ptr<TKZICQiPu> get_LiveRecord() const;
    void Menu_SaveSGFClick();
    void Btn_RStudyClick();
    void show_SmallBoard(bool isshow);
    void Btn_RMenuClick();

    TKZICSmallBDMng *smallBoard() const { return Mng_Small.get(); }
    bool eventFilter(QObject *obj, QEvent *ev) override;

    // ---- state
    KZIC_GAMEINFO Boc_GmInfo;
    bool OutOfStep_Told = false;

    // ---- controls
    QWidget *Panel_BDBase = nullptr;
    QVBoxLayout *Lay_Left = nullptr;
    QWidget *Panel_VRRmBase = nullptr;
    TBoardCornerBtns *Corner_Btns = nullptr;
    // the tool-bar button is the commentator's: null in the viewers' room
    TKZImgGdiBitBtn *Btn_FullScreenP = nullptr, *Btn_ShowCodP = nullptr, *Btn_ShowTools = nullptr;
    QWidget *Panel_Tools = nullptr;
    TKZImgGdiBitBtn *Btn_RMenu = nullptr, *Btn_RExtRoom = nullptr, *Btn_RStudy = nullptr;
    QMenu *R_UsOptMenu = nullptr, *PMnu_RmMenu = nullptr;
    QAction *Menu_SaveSGF = nullptr, *Menu_RmImpolite = nullptr, *Mnu_RmNotRmd = nullptr, *Mnu_ShowSmallBD = nullptr,
            *Mnu_HideSmallBD = nullptr;
    QTabWidget *Page_Info = nullptr;
    QVBoxLayout *Lay_GmTab = nullptr;
    QTextBrowser *WB_GMVaryMsg = nullptr, *WB_ChatInfo = nullptr;
    QLabel *Label_BocMngUserInfo = nullptr, *Label_BlackName = nullptr, *Label_WhiteName = nullptr;
    QTextEdit *Memo_GmInfo = nullptr;
    // The room's bets under the commentary pane, hidden until the room has any; the viewers'
    // room has the splitter over it.
    QWidget *Split_Bet = nullptr, *Panel_Bet = nullptr;

protected:
    // The six navigation buttons, added to a tool row.
    void crt_NavBar(QWidget *parent, QHBoxLayout *nav);
    QString get_DgmLevelString(const TTenroUserInfo &u) const override;
    void show_DgmStudy(const TKZHanvoSmcDgm &dgm) override;
    // Every page says so while the board waits for a full state.
    void on_VaryPageShown() override;
    // The room's controls for the game's state; after every relayed move too where asked.
    virtual void upd_RoomCtrls() = 0;
    // The move the study window on the live record opens at; -1 for the record's end.
    virtual int32_t study_OpenAt() const { return -1; }
    bool Ctrls_FollowMoves = false;

    IICPlayRoomHost *Host = nullptr;
    IICBocRoomHost *BocHost = nullptr;
    std::unique_ptr<TKZICSmallBDMng> Mng_Small;
};
