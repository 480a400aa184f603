#pragma once
#include "CKZPDBoard.h"
#include "CKZPDLogicDef.h"
#include "CKZPDPaintCtrl.h"
#include "CKZPDQiPu.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>

class IPDBoardHost;
class QWidget;
class TKZHanvoSmcDgm;
class TTenroResourceMIX;

// Board modes (Mng_Mode).
inline constexpr int32_t PDMNG_NONE = -1;
inline constexpr int32_t PDMNG_ADDSTN = 1;
inline constexpr int32_t PDMNG_ADDSTN_BD = 2;
inline constexpr int32_t PDMNG_ADDSTN_STUDY = 3;
inline constexpr int32_t PDMNG_DFTGM = 4;
inline constexpr int32_t PDMNG_DFTGM_STUDY = 5;
inline constexpr int32_t PDMNG_QIPU = 6;
inline constexpr int32_t PDMNG_QIPU_STUDY = 7;
inline constexpr int32_t PDMNG_GMPLAY = 10;
inline constexpr int32_t PDMNG_GMLOOK = 11;
inline constexpr int32_t PDMNG_GMPAUSE = 12;

// The working base of the draughts board managers: joins the rules model, the record and the
// painter into one board: clicks to selections, capture routes and moves, record stepping, study
// branches, set-up positions, the end-of-game judgement, the board view and the move sounds. It
// sends nothing to the network; the managers of the rooms do that.
class TKZPDSMngItfc : public TKZPDSMngInterface
{
public:
    TKZPDSMngItfc(QWidget *Owner, TTenroResourceMIX *resmix, IPDBoardHost *host, bool issmallboard = false);
    ~TKZPDSMngItfc() override;
    TKZPDSMngItfc(const TKZPDSMngItfc &) = delete;
    TKZPDSMngItfc &operator=(const TKZPDSMngItfc &) = delete;

    // ---- overridable steps
    void isStMv_DrawOver() override;
    virtual void doMouse_Down(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int32_t X, int32_t Y);
    virtual void to_RePaintAll();
    virtual void doParse_NowBd();
    virtual void doParse_NowBd(int32_t stcol);
    virtual void doDraw_NowBd();
    virtual void doSel_Stone(const QPoint &srcpt);
    virtual bool doBtn_GoBackOne();
    virtual bool doBtn_GoBackStart();

    // ---- look and settings
    void reset_GoImg(TTenroResourceMIX *resmix = nullptr);
    void to_ResizeBdSize();
    void to_ChgCodDraw();
    bool is_WhiteDown() const;
    void to_SetWhiteDown(bool iswtdown);
    void to_TrsWhiteDown();
    void ply_sd_st(int32_t itval);
    void doMouse_Move(Qt::KeyboardModifiers Shift, int32_t X, int32_t Y);

    // ---- coordinates
    QPoint get_DwCod_BD(int32_t msx, int32_t msy, bool needtscod) const;

    // ---- analysis and selection
    void ini_RoadData();
    void ini_BdParseData();
    void doSetData_AftParse();
    void doSet_RoadData();
    const TPDMvPsMk *doGet_NowSelRoad() const;
    bool get_OnlyDstPt(QPoint &dstpt) const;
    bool doGet_NowSelRdOnlyDst(const TPDMvPsMk *mvobj, QPoint &dstpt) const;

    // ---- drawing
    bool doDraw_NowRoad();
    bool doDraw_NextRoad();
    void doDraw_LstMvScDt();

    // ---- moves and record; 0 means refused
    int32_t go_OneStep(const QPoint &srcpt, const QPoint &dstpt, bool ispsnxt);
    int32_t go_OneStep(TPDMvPsMk &mvobj, const QPoint &dstpt, bool ispsnxt);
    int32_t go_OneStep(const TPDPdnDsc *pdnobj, bool ispsnxt);
    int32_t go_OneStep_Logic(const TPDPdnDsc *pdnobj);
    int32_t go_OneStep_Logic(const QPoint &srcpt, const QPoint &dstpt);
    bool go_BackStep_Logic();
    bool goBack_OneStepBase();
    void goLogic_End();
    bool goQP_Start();
    bool goQP_Pres();
    bool goQP_Next();
    bool goQP_End();
    bool goQP_Jump(int32_t jmpto);
    bool goQP_Study_Begin();
    bool goQP_Study_Pres();
    bool goQP_Study_Start(bool redw);
    bool goQP_Study_Over();
    bool goQP_CBST_Start();
    int32_t LoadQp_PdnStr(const QString &pndstr);
    int32_t LoadQp_PdnObj(const TKZPDQiPu *pndobj);
    void LoadQp_LocalFile();
    void LoadQp_LocalFile(const QString &filename);
    void clr_AllAddStnList();
    // The set-up pieces; empty when there are none.
    QList<TPDStone> get_AllAddStnList() const;
    void ini_NewDftGmBoard();
    QString get_LastMvPdnStr(bool issmp) const;
    int32_t get_NowBoardResult(QString &showmsg);
    std::unique_ptr<TKZPDQiPu> crt_NowMndQPObj(bool isctgming) const;
    std::unique_ptr<TKZHanvoSmcDgm> crt_NowMndDgmObj(const QString &dgmnt) const;

    static bool is_StudyMode(int32_t mode) { return mode == 3 || mode == 5 || mode == 7; }
    bool is_SclStudyMod_CanMvSt() const
    {
        return Mng_Mode == 2 || Mng_Mode == 3 || Mng_Mode == 4 || Mng_Mode == 5 || Mng_Mode == 7;
    }

    std::map<int32_t, TPDStone> add_stones_map;
    QList<TPDStone> bdstudy_stones_list;
    QWidget *ctl_parent = nullptr;
    std::unique_ptr<TKZPDPaintCtrl> paint_ctrl;
    std::unique_ptr<TKZPDBoard> the_board;
    bool is_SoundAffect = true;
    int32_t mouse_X = -1;
    int32_t mouse_Y = -1;
    int32_t Room_ID = 0;
    int32_t Mng_Mode = PDMNG_NONE;
    TPDStone *NowSel_Stn = nullptr;
    bool isonly_stone = false;
    QPoint only_dstpt{-1, -1};
    bool isonly_noroad = true;
    int32_t dw_road_idx = -1;
    // Copies of the model's routes, so that a new analysis never leaves them dangling.
    QList<TPDMvPsMk> road_list;
    int32_t gm_pdn_rst = PDNRST_NONE;
    int32_t qp_now_stidx = 0;
    std::unique_ptr<TKZPDQiPu> qp_obj;
    int32_t qp_errcode = 0;
    int32_t stdy_now_stidx = 0;
    TTenroResourceMIX *res_mix = nullptr;
    IPDBoardHost *board_host = nullptr;

private:
    int32_t finish_Step(int32_t r, int32_t tp, int32_t col, bool ispsnxt);
};
