#pragma once
#include "CKPopupWndBase.h"

class QTreeWidget;
class QTreeWidgetItem;
class QToolButton;
class IQPUsActStore;

// The drop-down of saved accounts of the default kind, each with a button that deletes it.
class TDlgKZUsActSel : public TKPopupWndBase
{
    Q_OBJECT
public:
    explicit TDlgKZUsActSel(QWidget *parent = nullptr);

    QTreeWidget *LstVw_UsAct = nullptr;

    QString sel_usact;   // chosen account
    QString usact_setid; // kind the list was filled for
    QString dft_usname;  // account to preselect
    int sel_usidx = -1;
    bool is_delact = false; // an account was deleted
    QList<QToolButton *> sbtn_list;

    void set_UsActMng(IQPUsActStore *ustmng) { ussetmng_obj = ustmng; }
    void ini_UsActData();
    bool can_ShowDlg() const;
    void doset_DftUsName(const QString &usnm) { dft_usname = usnm; }
    QTreeWidgetItem *get_ActShowItem(const QString &usname) const;
    void clr_AllSBtn();
    // Prepares the list for showing (selection of the preset account).
    void prepare_Show();
    // Deletes the account at an index (the delete button's work); called after a deletion the
    // login dialog refreshes its fields.
    void del_Act(int idx);
    // Chooses the account at an index (a click on an item); closes with OK.
    void sel_Act(int idx);
    // Runs when the drop-down closes: writes the store when an account was deleted.
    void on_Closed();

Q_SIGNALS:
    void sig_ActDeleted();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void place_Buttons();
    IQPUsActStore *ussetmng_obj = nullptr;
};
