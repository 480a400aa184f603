#pragma once
#include "CKPopupWndBase.h"

class QLabel;
class QTextBrowser;
class QTreeWidget;
class TKZImgGdiBitBtn;
class TTenroImage;

// Change to another game server of the same game kind: the servers with their user counts beside
// the platform's page; a double click on a server asks the main window for the transfer.
// Results: 1 after choosing a server, 2 otherwise.
class TDlgSrvLst : public TKPopupWndBase
{
    Q_OBJECT
public:
    TDlgSrvLst();

    TTenroImage *Img_BkAll = nullptr;
    QTreeWidget *LstVw_SrvIf_All = nullptr;
    QLabel *Lbl_ChgNote = nullptr;
    QTextBrowser *WBS_SrvBoc = nullptr;
    TKZImgGdiBitBtn *SBtn_ReFresh = nullptr, *SBtn_Close = nullptr;
    bool domsd = false;

    int to_Show(QWidget *wnd) { return ShowModalAt(wnd, 0, 0, false); }
    void LstVw_SrvIf_AllDblClick();

protected:
    void showEvent(QShowEvent *e) override;

private:
    void fill_List();
};
