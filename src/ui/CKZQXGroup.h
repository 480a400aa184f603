#pragma once
#include "CTenroUiEnv.h"

#include <QPointer>
#include <QWidget>

class QFrame;
class QLabel;
class TTenroImage;

// Group box of the skinned dialogs: a lowered frame whose top edge runs through the middle of the
// caption, the caption on a patch of the background, the box filled with the background under it.
class TKZQXGroup : public QWidget
{
    Q_OBJECT
public:
    explicit TKZQXGroup(QWidget *parent = nullptr);

    QString Caption() const;
    void set_Caption(const QString &c);
    QFont S_Font() const;
    void set_S_Font(const QFont &f);
    TAlignment S_Alignment() const { return f_Lb_Alignment; }
    void set_S_Alignment(TAlignment a);
    int S_Spacing() const { return f_Lb_Spacing; }
    void set_S_Spacing(int s);
    TTenroImage *S_BkImgCtrl() const { return f_pnl_bkimg; }
    void set_S_BkImgCtrl(TTenroImage *img);

    void doReSet_CtrlPs_All();
    void doReset_CtrlPs_Label();
    void doReSet_CtrlPs_LbImg();
    void doReDraw_BkImg();
    // Copies the part of a source picture under a target image into it.
    static void copy_ImgBk(const TTenroImage *src, TTenroImage *dst);

    QLabel *sCtrl_Label = nullptr;
    QFrame *sCtrl_Bevel = nullptr;
    TTenroImage *sCtrl_BkImg = nullptr;
    TTenroImage *sCtrl_LbImg = nullptr;

protected:
    void resizeEvent(QResizeEvent *) override;

private:
    QPointer<TTenroImage> f_pnl_bkimg;
    int f_Lb_Spacing = 12;
    TAlignment f_Lb_Alignment = taLeftJustify;
};
