#pragma once

#include "CSPanelSkinForm.h"

#include <QString>
#include <memory>
#include <vector>

class IQXCntConsoleHost;
class QTreeWidget;
class TKZImgGdiBitBtn;
class TKZQXCntUsVsTableInfo;
class QTreeWidgetItem;

// The player pairings of one team pairing of a club-team knockout contest, with both players'
// clubs and each game's result; shown modally by the console and the participants' view.
class TDlgCntUsVtbClrInfo : public TSPanelSkinForm
{
    Q_OBJECT
public:
    explicit TDlgCntUsVtbClrInfo(IQXCntConsoleHost *host, QWidget *owner = nullptr);
    ~TDlgCntUsVtbClrInfo() override;

    void add_VtbLst(const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> *vtlst);
    void Btn_CloseClick();

    // The title of a team pairing: "club【 branch 】 VS club【 branch 】"; empty when the model
    // does not know the contest or the pairing.
    static QString get_Title(IQXCntConsoleHost *host, const QString &cntid, const QString &gpvtbid);
    // Creates, fills, shows modally through the host and frees the dialog.
    static void show_For(QWidget *owner, IQXCntConsoleHost *host, const QString &cntid, const QString &gpvtbid,
                         const std::vector<std::unique_ptr<TKZQXCntUsVsTableInfo>> &vtlst);

    // Puts the icon of the main window's list at idx on a cell; nothing for -1 or a missing one.
    static void set_CellIcon(QTreeWidgetItem *it, int col, const IQXCntConsoleHost *host, int32_t idx);

    QTreeWidget *LstVw_UsVtb = nullptr;
    TKZImgGdiBitBtn *Btn_Close = nullptr;
    int32_t gpidx1 = -1, gpidx2 = -1, gpimg1 = -1, gpimg2 = -1;
    QString gpnm1, gpnm2;

private:
    IQXCntConsoleHost *m_Host;
};
