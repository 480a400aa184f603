#pragma once
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class TKZGrpOwnRdUnCut;
class TKZImgGdiBitBtn;

// Limits a server list to the material of one club: a check box, the clubs that own material of
// the owner's kind with their counts, a search by club name and a refresh button.
class TFmSchLmtGrp : public QWidget
{
    Q_OBJECT
public:
    // srdtype: 1 courseware, 2 recordings; srdchstype: the game kind.
    TFmSchLmtGrp(QWidget *parent, int32_t srdtype, int32_t srdchstype);

    QCheckBox *ChkBox_LmGrp = nullptr;
    TKZImgGdiBitBtn *Btn_Fresh = nullptr;
    QWidget *Pnl_GrpBase = nullptr;
    QLabel *Lbl_GpName = nullptr;
    QLineEdit *Edt_GpName = nullptr;
    TKZImgGdiBitBtn *Btn_SrchGrp = nullptr;
    QTreeWidget *LstVw_Grps = nullptr;

    int32_t srd_type, srd_chs_type;
    int32_t selgp_id = 0;
    QString selgp_name;
    int32_t srch_idx = -1;
    int hgt_min = 0;

    // Replaces the clubs (null: none); clubs the program does not know are left out.
    void do_IniGpDatas(const std::vector<std::unique_ptr<TKZGrpOwnRdUnCut>> *list);
    // The chosen club when the box is ticked and there are clubs, else 0.
    int32_t get_GrpSel() const;
    bool Is_ShowGpList() const;
    void do_ReSelGps(bool on);
    void do_LstChecked(QTreeWidgetItem *it);
    void do_SrchGps(const QString &text);

    // Asks for the club list again (the owner sends it).
    std::function<void(int32_t srdtype, int32_t chstype)> on_Refresh;
    // The owner lays out again and restarts its searches where needed.
    std::function<void()> on_Changed;

protected:
    // The owner sizes the frame by the restriction's state: the club list follows.
    void resizeEvent(QResizeEvent *e) override;

private:
    void lay_Out();
};
