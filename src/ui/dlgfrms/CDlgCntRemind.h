#pragma once
#include "CSPanelSkinForm.h"

class QCheckBox;
class QLabel;
class TKZImgGdiBitBtn;
class TTenroImage;

// Tells the player that a contest game of his has started, with a sound as it shows; the room is
// entered whatever the answer. The check box asks not to be reminded again.
class TDlgCntRemind : public TSPanelSkinForm
{
    Q_OBJECT
public:
    TDlgCntRemind();
    ~TDlgCntRemind() override;

    TTenroImage *Img_AllBk = nullptr;
    QLabel *Lbl_Info = nullptr;
    QCheckBox *ChkBx_NotRmd = nullptr;
    TKZImgGdiBitBtn *Btn_OK = nullptr;

    // The text in the title and, indented, in the dialog.
    void set_ShowInfo(const QString &text);

protected:
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void paint_InnerBk();
    void show_Title();
    QString info_text;
};
