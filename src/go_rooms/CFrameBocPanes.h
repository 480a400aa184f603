#pragma once
#include "CDialogOrbitJudgeShow.h"
#include "CFrameBocPanesBase.h"
#include "CTenroVaryListMng.h"
#include "IGoRooms.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <utility>

class QAction;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class TKZImgGdiBitBtn;
class QTabWidget;
class QTextBrowser;
class QTextEdit;
class QTreeWidget;
class QVBoxLayout;
class QWidget;
class IGoBoardHost;
class IGoBocRoomHost;
class IGoPlayRoomHost;
class TBoardCornerBtns;
class TKZWebBSUtil;
class TTenroBocBoardMng;
class TTenroBocSmallBdMng;

// What the commentator's broadcast room and the viewers' room share: the right-hand column with
// the small live board, the room buttons, the diagram pane (the commentary page of a move), the
// user list, the chat and the game information; the title; saving and studying the live record.
// The rooms add their large board and what acts on it. The user list, chat, user menu and the
// diagram panes are the broadcast panes' of every game.
class TFrameBocPanes : public TFrameBocPanesBase, public IGoBocRoom, public IOrbitJudgeRoom
{
public:
    // rmtab: the user list and the chat on a tab of their own (the commentator's room); the
    // viewers' room has them under the commentary.
    TFrameBocPanes(QWidget *aowner, IGoPlayRoomHost *host, IGoBocRoomHost *bochost, IGoBoardHost *boardhost,
                   TTenroResourceMIX *resmix, bool rmtab = false);
    ~TFrameBocPanes() override;

    // The room's large board.
    virtual TTenroBocBoardMng *bigBoard() const = 0;

    // ---- frame
    int get_ChessType() const override { return 0; }
    void reset_GoImg(TTenroResourceMIX *resmix) override;
    void set_StoneSoundAffect(bool issd) override;
    QString get_FrameTitleInfo() override;

    // ---- diagrams and game information
    void ntRc_GmInfoChg(const TENRO_GAMEINFO &gminfo) override;
    void rec_ScmDgmByBoc(const TKZHanvoSmcDgm &sminfo) override;
    void rec_ScmDgmByUser(const TKZHanvoSmcDgm &sminfo) override;
    // A relayed stone on both boards and the end of the game, alike in both rooms.
    void ntRc_GmGoSt(int32_t posx, int32_t posy, int32_t stcol, int32_t bklftm, int32_t bksct, int32_t wtlftm,
                     int32_t wtsct) override;
    void ntRc_GmOver(const QString &gmrst, const QString &gmotherinfo) override;
    void add_GmVaryBlock(const QString &html);

    // ---- tools
    void Menu_SaveSGFClick();
    void Btn_RStudyClick();
    void toshow_OrbitJudge();
    // The judgement popup closed: the big board's territory view off.
    void toclose_OrbitJudge() override;
    TDialogOrbitJudgeShow *dlg_orbit = nullptr; // made on first use, a child of the room
    void show_SmallBoard(bool isshow);
    // The board-edge buttons follow the board panel's right edge.
    void Panel_LftTopBaseResize();
    // Managers get the room menu (revoking the broadcast), other users the user options.
    void Btn_RMenuClick();

    TTenroBocSmallBdMng *smallBoard() const { return Boc_SmallBdMng.get(); }
    bool eventFilter(QObject *obj, QEvent *ev) override;

    // ---- state
    TENRO_GAMEINFO Boc_GmInfo;

    // ---- controls
    QWidget *Panel_LftTopBase = nullptr;
    QWidget *Panel_RtBase = nullptr;
    QVBoxLayout *Lay_Left = nullptr;
    QWidget *Panel_BocBd = nullptr;
    QLabel *Label_Hint = nullptr;
    TBoardCornerBtns *Corner_Btns = nullptr;
    TKZImgGdiBitBtn *Btn_FullScreenP = nullptr, *Btn_ShowCodP = nullptr;
    TKZImgGdiBitBtn *Btn_RMenu = nullptr, *Btn_RExtRoom = nullptr, *Btn_ROrbit = nullptr, *Btn_RShowNum = nullptr,
                    *Btn_RStudy = nullptr;
    QMenu *R_UsOptMenu = nullptr;
    QMenu *PMnu_RmMenu = nullptr;
    QAction *Menu_SaveSGF = nullptr, *Menu_RmImpolite = nullptr, *Mnu_RmNotRmd = nullptr, *Mnu_ShowSmallBD = nullptr,
            *Mnu_HideSmallBD = nullptr;
    QTabWidget *Page_Info = nullptr;
    QVBoxLayout *Lay_GmTab = nullptr;
    QTextBrowser *Web_GmVaryInfo = nullptr, *Web_ChatInfo = nullptr;
    QLabel *Label_BocMngUserInfo = nullptr, *Label_BlackName = nullptr, *Label_WhiteName = nullptr;
    // The game-information tab and the players' faces and stones on it.
    QWidget *TbSht_GmInfo = nullptr;
    QLabel *Image_BKFace = nullptr, *Image_WTFace = nullptr, *ImgStone_F = nullptr, *ImgStone_S = nullptr;
    QLineEdit *Edit_GoJump = nullptr;
    // The room's bet controls (the commentator's room has no splitter over them).
    QWidget *Panel_Bet = nullptr, *Split_Bet = nullptr;
    QTextEdit *Memo_GmInfo = nullptr;
    // The jump of the record navigation.
    TKZImgGdiBitBtn *Btn_goJump = nullptr;

protected:
    // The navigation buttons and the jump field, added to a tool row.
    void crt_NavBar(QWidget *parent, QHBoxLayout *nav);
    // The bar lies on background picture idx, tiled (the see-through step buttons show it); a new
    // resource set lays it again.
    void set_BarPicture(QWidget *bar, int idx);
    void show_GameInfo(const TENRO_GAMEINFO &gminfo);
    QString get_DgmLevelString(const TTenroUserInfo &u) const override;
    void show_DgmStudy(const TKZHanvoSmcDgm &dgm) override;
    // The room's controls for the board's mode.
    virtual void set_CtrlsByMode() = 0;
    // A commentator's diagram was stored (and shown when its move is on the page).
    virtual void on_BocDgm(const TKZHanvoSmcDgm &) { }
    // The move the relayed game's study window opens at; below 0 at the end, where the
    // commentator's window opens: it studies the live game, not his commentary board.
    virtual int32_t study_JumpIndex() const { return -1; }

    IGoPlayRoomHost *Host = nullptr;
    IGoBocRoomHost *BocHost = nullptr;
    std::unique_ptr<TTenroBocSmallBdMng> Boc_SmallBdMng;

private:
    TTenroResourceMIX *ResMix = nullptr;
    QList<std::pair<QWidget *, int>> Bar_Pics;
};
