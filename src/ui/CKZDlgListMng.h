#pragma once
#include <QMap>
#include <QPointer>
#include <QRecursiveMutex>
#include <QWidget>

// Shared walks of the registers: hide every visible window, show again those that were hidden so.
namespace TKZDlgWalk {
void hide_One(QWidget *w);
void show_One(QWidget *w);
} // namespace TKZDlgWalk

// Register of many dialogs of one kind (the received short-message windows), keyed by a running
// number it gives. It owns what it holds: what it removes, it frees.
class TKZDlgListMng
{
public:
    TKZDlgListMng();
    ~TKZDlgListMng();
    TKZDlgListMng(const TKZDlgListMng &) = delete;
    TKZDlgListMng &operator=(const TKZDlgListMng &) = delete;

    // Lists the dialog and returns its number (0, 1, 2, ... in order of adding).
    int add_Dlg(QWidget *dlg);
    // Removes and frees a listed dialog; an empty register starts numbering at 0 again.
    void del_Dlg(int number);
    // Closes and frees every dialog; the numbering goes on.
    void del_AllDlg();
    void to_HideAllDlg();
    void to_ShowAllDlg();

    QWidget *get_Dlg(int number) const;
    int count() const;
    int next_Id() const { return fm_id; }

private:
    int fm_id = 0;
    QMap<int, QPointer<QWidget>> Dlg_ListMap;
    mutable QRecursiveMutex Syn_Ope; // a dialog closed by del_AllDlg reports back into del_Dlg
};
