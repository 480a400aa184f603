#pragma once
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

class TDlgCtGmFullScrInterface;

// Register of the open full-screen contest-game windows, keyed by room number. It owns what it
// holds. The hot key and the stay-on-top switch do not reach these windows.
class TKZGmFullScrDlgMng
{
public:
    TKZGmFullScrDlgMng() = default;
    ~TKZGmFullScrDlgMng();
    TKZGmFullScrDlgMng(const TKZGmFullScrDlgMng &) = delete;
    TKZGmFullScrDlgMng &operator=(const TKZGmFullScrDlgMng &) = delete;

    // The room number used; -1 for null or a room already listed (the first window stays).
    int add_Dlg(TDlgCtGmFullScrInterface *dlg);
    TDlgCtGmFullScrInterface *get_OneDlg(int rmnum) const;
    TDlgCtGmFullScrInterface *get_OneDlg_WithGmID(const QString &gmid) const;
    // Windows freed behind the register's back are not counted.
    int get_DlgCount() const;
    // The windows still open, in room-number order.
    QList<TDlgCtGmFullScrInterface *> get_AllDlgs() const;
    void del_Dlg(int rmnum);
    void del_AllDlg();
    void upd_AllDlgTitle(const QString &title);
    void set_SmDlgsOnTop(bool) { }
    void to_HideAllDlg() { }
    void to_ShowAllDlg() { }

private:
    QMap<int, QPointer<TDlgCtGmFullScrInterface>> Dlg_ListMap;
};
