#pragma once
#include "CSPanelSkinForm.h"
#include "IDialogHub.h"

class QCheckBox;
class QTimer;
class TKZWrdLabel;
class TKZImgGdiBitBtn;
class TTenroImage;
class TKZClickLabel;

// The skinned message and question box: a word-wrapped text, OK and cancel buttons with settable
// captions and a count-down that refuses by itself. Results: 1 OK; 2 cancel, close or time-out.
// This variant belongs to the main window; TDialogSysInfoQuery2 has no owner, TDialogSysInfoQuery3
// adds a do-not-remind mark.
class TDialogSysInfoQuery : public TSPanelSkinForm
{
    Q_OBJECT
public:
    explicit TDialogSysInfoQuery(QWidget *owner = nullptr); // null: the main window
    ~TDialogSysInfoQuery() override;

    enum { mrOk = 1, mrCancel = 2 };
    static constexpr int DFT_SHOW_TIME = 24;

    TTenroImage *Img_AllBk = nullptr;
    TKZWrdLabel *Label_Info = nullptr;
    TKZImgGdiBitBtn *Btn_OK = nullptr, *Btn_Cancel = nullptr;
    QTimer *Timer1 = nullptr;

    int Show_Time = DFT_SHOW_TIME;
    QString OKBtn_Caption, CanCelBtn_Caption;
    bool Auto_TM_Refuse = true;

    void set_ShowInfo(const QString &text);
    // Negative: no count-down at all (never turned back on).
    void set_ShowTime(int seconds);
    void set_OnlyShowQuitBtn(bool autosetcap);
    void set_OkBtnCaption(const QString &text);
    void set_CancelBtnCaption(const QString &text);
    virtual void to_PaintInnerBkImg();

    // Length of one count-down step; one second in the program, shorter in tests.
    static int tick_IntervalMs;

    // Shows a box as asked: centred, modal, freed afterwards; the result and the mark in a (0 for a
    // box nobody waits for).
    static int ask_Modal(TKZBoxAsk &a);

protected:
    enum Variant { vMain = 1, vOwnerless = 2, vNotRemind = 3 };
    TDialogSysInfoQuery(Variant v, QWidget *owner);

    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void reject() override;
    virtual void place_Extra(int labelH) { Q_UNUSED(labelH); }

    void Timer1Timer();
    void Btn_OKClick();
    void Btn_CancelClick();

    const Variant variant;
};

class TDialogSysInfoQuery2 : public TDialogSysInfoQuery
{
    Q_OBJECT
public:
    TDialogSysInfoQuery2();
};

class TDialogSysInfoQuery3 : public TDialogSysInfoQuery
{
    Q_OBJECT
public:
    TDialogSysInfoQuery3();
    QCheckBox *ChkBox_NotRmd = nullptr;
    TKZClickLabel *Lbl_NotRmd = nullptr;
    void set_NotNtChkStr(const QString &text);
    bool is_NotRemind() const;

protected:
    void place_Extra(int labelH) override;
};
