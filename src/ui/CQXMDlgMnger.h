#pragma once
#include <QMap>
#include <QPointer>
#include <QWidget>

// Register of the single-instance dialogs, at most one per dialog-type number. It owns what it
// holds: what it removes, it frees.
class TQXMDlgMnger
{
public:
    TQXMDlgMnger() = default;
    ~TQXMDlgMnger();
    TQXMDlgMnger(const TQXMDlgMnger &) = delete;
    TQXMDlgMnger &operator=(const TQXMDlgMnger &) = delete;

    // 1 when listed; 0 for null, or for a taken type without delest (the old one stays).
    int add_Dlg(int dgtp, QWidget *dlg, bool delest);
    QWidget *get_Dlg(int dgtp) const;
    void del_Dlg(int dgtp);
    void del_AllDlg();
    // Stay-on-top for every visible dialog; the recording upload dialog is never put on top.
    void set_SmDlgsOnTop(bool isontop);
    void to_HideAllDlg();
    void to_ShowAllDlg();
    int count() const { return int(Dlg_ListMap.size()); }

private:
    QMap<int, QPointer<QWidget>> Dlg_ListMap;
};
