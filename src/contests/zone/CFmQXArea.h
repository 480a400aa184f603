#pragma once

#include "CKZQXCntZoneCore.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QStackedWidget;
class QTextBrowser;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class TKZImgGdiBitBtn;
class TTenroImage;
class TKZQXCntGmMng;
class TKZQXCntSelfInfo;
class TKZWebBSUtil;
class TKZQXCntGmTreeView;
class TKZQXCntCsmTreeView;
class TKZQXCntRgsTreeView;
class IQXCntGmListView;
class IQXCntCsmListView;

// The contest zone tab: three pages (club contests, contest games, registration counts) switched
// by the top buttons, and the web pane of contest notices below. The state lives in the core.
class TFmQXArea : public QWidget
{
    Q_OBJECT
public:
    // The contest manager stays the caller's; the participation store is the zone's.
    TFmQXArea(QWidget *parent, IQXCntZoneHost *host, TKZQXCntGmMng *mng = nullptr);
    ~TFmQXArea() override;

    TKZQXCntZoneCore &core() { return *m_Core; }
    // The contest manager's views: the zone's lists and, when given, the hall's.
    IQXCntGmListView *gmView() const;
    IQXCntGmListView *hallGmView() const;
    std::vector<IQXCntCsmListView *> csmViews() const;
    void set_HallLists(QTreeWidget *games, QTreeWidget *clubs, QTreeWidget *counts = nullptr);
    // Draws the game-kind pictures of every list again, once the icon list has been made.
    void reDraw_ListPictures();
    TKZQXCntSelfInfo &selfInfo() { return *QXCnt_SelfPtPMng; }
    TKZWebBSUtil *web() const { return SWebBws_QXCntTopInfo.get(); }

    // Appends a notice to the zone's pane.
    void add_Notice(const QString &html);
    // Presses a top button: its page shows.
    void reSetDown_TabBtns_TopAll(int index);
    // The top strip drawn again from the window's picture (on a skin change).
    void reDraw_SkinImg();
    int current_Page() const;
    // The registration buttons follow the core's state.
    void reFresh_ScrCntBtns();
    void reset_WebFont();
    // A double click on a club contest (the zone's list or the hall's) shows its full record.
    void LstVw_CsmCnt_AllDblClick(QTreeWidgetItem *item);
    // A double click on a game (the zone's games list or the hall's) enters its room.
    void ListView_GmInfo_DblClick(QTreeWidget *view);

    QTreeWidget *LstVw_CsmCnt_All = nullptr, *LstVw_GmInfoList_All = nullptr, *LstVw_RgsIf_All = nullptr;
    QTextBrowser *WBSw_QXCntTopInfo = nullptr;
    TKZImgGdiBitBtn *btnlist_topall[3] = {};
    QWidget *Pnl_FmAll_Top = nullptr;
    TTenroImage *Image_TopBase = nullptr, *Img_TopAll_Line = nullptr;
    TKZImgGdiBitBtn *SBtn_AppCt_PS[TKZQXCntZoneCore::KIND_COUNT] = {};
    TKZImgGdiBitBtn *SBtn_AppCtIn_JS[TKZQXCntZoneCore::JS_KIND_COUNT] = {};

    // Swallows the reload key on the pane.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class TTimers;
    void ini_AllCapAndSkin();
    void reAlign_TabBtns_TopAll();
    void reReDraw_TabLine_TopAll();
    void reDraw_TopBakImg();

    std::unique_ptr<TKZQXCntSelfInfo> QXCnt_SelfPtPMng;
    std::unique_ptr<TTimers> m_Timers;
    std::unique_ptr<TKZQXCntZoneCore> m_Core;
    std::unique_ptr<TKZWebBSUtil> SWebBws_QXCntTopInfo;
    std::unique_ptr<TKZQXCntGmTreeView> m_GmRows, m_HallGmRows;
    std::unique_ptr<TKZQXCntCsmTreeView> m_CsmRows, m_HallCsmRows;
    std::unique_ptr<TKZQXCntRgsTreeView> m_RgsRows, m_HallRgsRows;
    std::function<QImage(int32_t)> m_Icons;
    QStackedWidget *PgCtrl_QxGmInfoList = nullptr;
    QPointer<QTreeWidget> m_HallGmView;
    QWidget *Panel_RtBase = nullptr;
};
