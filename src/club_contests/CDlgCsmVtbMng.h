#pragma once

#include "CCsmVtbBoard.h"
#include "CDbListStrPkg.h"
#include "CKZDlgRpSkinIntface.h"

#include <memory>
#include <vector>

class QLabel;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;
class TKZImgGdiBitBtn;
class TKZQXContestInfo;
class TKZQXCsmCntClrInfo;

// The pairing-table dialog of the club contests: per group a source list of registrants not
// yet placed, ">>" and "<<", and the arrangement table (GRPPCHG: below the members who have
// played). It shows a TCsmVtbBoard taken at load and holds no pointer into the record; OK looks
// the contest up again by id and sends only when the record still has every registrant placed.
class TDlgCsmVtbMng : public TKZDlgRpSkinIntface
{
    Q_OBJECT
public:
    TDlgCsmVtbMng();

    // Loads the dialog for one contest; null arguments leave it empty (OK then closes with 2).
    void ini_RgsUsListInfo(const TKZQXContestInfo *ctbsobj, const TKZQXCsmCntClrInfo *cmclrobj);
    // GRPDSDT: viewing only, as the console asks.
    void setSkin_OnlyView();

    struct GroupView
    {
        QLabel *cap = nullptr;
        QTreeWidget *src = nullptr;
        QTreeWidget *fixed = nullptr;
        QTreeWidget *table = nullptr;
        TKZImgGdiBitBtn *in = nullptr, *out = nullptr;         // as the row's rating says (red first)
        TKZImgGdiBitBtn *inBlue = nullptr, *outBlue = nullptr; // PSITRDT: the blue side's own
    };

    TCsmVtbBoard board;
    QString csmct_seqid;
    // GRPPCHG: the order the console sends after result 1.
    std::vector<std::unique_ptr<TDbListStrPkg>> newvtb;
    std::vector<GroupView> views;
    TKZImgGdiBitBtn *Btn_Ok = nullptr, *Btn_Cancel = nullptr, *Btn_DataOut = nullptr;
    QLabel *Lbl_SetNote = nullptr;
    // GRPDSDT: how the boards meet; GRPPCHG: played members stay, and the teams' order note.
    QLabel *Lbl_SetNote_1 = nullptr, *Lbl_OrdRmd_Note = nullptr;
    QMenu *PMnu_DtOut = nullptr;

    // The moves and OK as the buttons run them (tests drive them directly).
    void doOriMvNew(int g, int side);
    void doNewMvOri(int g, int side);
    void doSnd_CstmVtb();
    // Export to a file (true: written).
    bool doDataOut_Txt(const QString &filename);
    bool doDataOut_Xls(const QString &filename);
    void MnuDt_ToTxtClick();
    void MnuDt_ToXlsClick();

    void to_PaintInnerBkImg(bool rpttsbtns) override;

protected:
    void reject() override { done(2); }

private:
    void build_Views();
    // Refills the lists of one group (-1: all).
    void fill_Views(int only);
    void upd_Buttons(int g);
    int srcRow(int g) const;
    int tblRow(int g) const;
    void sel_Rows(int g, int src, int row);
    bool ask_Replace(const QString &filename);
};
