#include "CDialogSysInfoQuery.h"
#include "CDlgCtGmFullScrInterface.h"
#include "CTenroFailBox.h"
#include "CTenroUtils.h"
#include "CKZClickLabel.h"
#include "CKZFormStyle.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZWrdLabel.h"
#include "CTenroContext.h"
#include "CTenroDrawUtil.h"
#include "CTenroImage.h"
#include "IResources.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include <utility>

int TDialogSysInfoQuery::tick_IntervalMs = 1000;

namespace {
constexpr int FORM_W = 522, FORM_H = 246;
constexpr int BTN_W = 212, BTN_H = 38;
constexpr int LABEL_LEFT = 12, LABEL_TOP = 18;

// The window a question belongs to: the one the player works in (the main window, or the
// full-screen window a room lies in), else the main window; none while they are off the screen.
const QWidget *boxHost(const QWidget *box)
{
    const QWidget *mf = tenroUi().MainForm;
    const QWidget *act = QApplication::activeWindow();
    const auto shown = [box](const QWidget *w) { return w && w != box && w->isVisible() && !w->isMinimized(); };
    if (shown(act) && (act == mf || qobject_cast<const TDlgCtGmFullScrInterface *>(act)))
        return act;
    return shown(mf) ? mf : nullptr;
}

// A wait ended by the box or its window, not by a loop told to end from outside (the program quits).
constexpr int WAIT_WOKEN = 0x51a;

// Ends a wait when the watched window is shown again (or leaves its minimised state).
class TShowWatch : public QObject
{
public:
    explicit TShowWatch(QEventLoop *loop) : m_Loop(loop) { }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Show || e->type() == QEvent::WindowStateChange)
            m_Loop->exit(WAIT_WOKEN);
        return false;
    }

private:
    QEventLoop *m_Loop;
};

QImage smallIcon(const char *list, int idx)
{
    const IResources *r = tenroUi().RES_MIX;
    return r ? r->get_ListPicture(QLatin1String(list), idx) : QImage();
}
} // namespace

namespace {
TKZBoxCloser &armedCloser()
{
    static TKZBoxCloser c;
    return c;
}
} // namespace

void tenro_ArmBoxCloser(const TKZBoxCloser &c)
{
    armedCloser() = c;
}

TKZBoxCloser tenro_TakeBoxCloser()
{
    return std::exchange(armedCloser(), TKZBoxCloser{});
}

int tenro_ExecToAnswer(QDialog *dlg)
{
    if (!dlg)
        return 0;
    QPointer<QDialog> d(dlg);
    // Only done() answers (its finished signal); a hide ends exec() too, with no answer: whoever
    // hid it, the question is still asked.
    bool answered = false;
    const QMetaObject::Connection c = QObject::connect(dlg, &QDialog::finished, dlg, [&answered] { answered = true; });
    int r = dlg->exec();
    const auto mayShow = [&d] {
        const QWidget *owner = d->parentWidget() ? d->parentWidget()->window() : nullptr;
        return !d->property(HIDDEN_WITH_ALL).toBool() && (!owner || (owner->isVisible() && !owner->isMinimized()));
    };
    // Still shown after exec(): its loop was told to end from outside (the program quits): no more asked.
    while (d && !answered && !d->isVisible()) {
        // Hidden with its window (or all of them by the hot key): waits hidden, its count-down
        // running, till it or its window is shown again; a lapse, its closer or its owner's end
        // still end it.
        bool woken = true;
        while (woken && d && !answered && !d->isVisible() && !mayShow()) {
            QEventLoop wait;
            QObject::connect(d, &QDialog::finished, &wait, [&wait] { wait.exit(WAIT_WOKEN); });
            QObject::connect(d, &QObject::destroyed, &wait, [&wait] { wait.exit(WAIT_WOKEN); });
            TShowWatch watch(&wait);
            d->installEventFilter(&watch);
            const QPointer<QWidget> owner = d->parentWidget() ? d->parentWidget()->window() : nullptr;
            if (owner)
                owner->installEventFilter(&watch);
            woken = wait.exec() == WAIT_WOKEN;
            if (owner)
                owner->removeEventFilter(&watch);
            if (d)
                d->removeEventFilter(&watch);
        }
        if (!woken || !d || answered)
            break;
        // Shown again as it was left, modal as before.
        d->hide();
        r = d->exec();
    }
    if (!d)
        return r;
    QObject::disconnect(c);
    // Answered while hidden (its count-down, its closer): its own result.
    return answered ? d->result() : r;
}

int tenro_AskBox(TKZBoxAsk &a)
{
    if (const TKZBoxCloser c = tenro_TakeBoxCloser(); c.armed) {
        if (!c.obj)
            return TDialogSysInfoQuery::mrCancel;
        a.closer = c.obj;
    }
    // What a box says also goes to the log: it is read there when nobody sits at the screen. A hub
    // logs its own boxes, which also come from its own calls.
    if (IDialogHub *h = tenroCtx().DIALOG_HUB)
        return h->ask(a);
    TTenroFailBox::log_Text(a.text);
    return TDialogSysInfoQuery::ask_Modal(a);
}

void tenro_ShowNotice(const QString &text, QWidget *over, TKZBoxAsk::Kind kind)
{
    if (text.isEmpty())
        return;
    TKZBoxAsk a;
    a.kind = kind;
    a.text = text;
    a.onlyOk = true;
    a.showTime = 20;
    a.noWait = true;
    a.modeless = true;
    a.over = over;
    tenro_AskBox(a);
}

void tenro_ShowNotRemindNotice(const QString &title, const QString &text, const QString &mark, int seconds,
                               QWidget *over, std::function<void(bool)> done)
{
    TKZBoxAsk a;
    a.kind = TKZBoxAsk::kNotRemind;
    a.title = title;
    a.text = text;
    a.onlyOk = true;
    a.showTime = seconds;
    a.notRemindCaption = mark;
    a.noWait = true;
    a.modeless = true;
    a.over = over;
    a.notRemindDone = std::move(done);
    tenro_AskBox(a);
}

TDialogSysInfoQuery::TDialogSysInfoQuery(QWidget *owner)
    : TDialogSysInfoQuery(vMain, owner ? owner : tenroUi().MainForm)
{
}

TDialogSysInfoQuery2::TDialogSysInfoQuery2() : TDialogSysInfoQuery(vOwnerless, nullptr)
{
}

TDialogSysInfoQuery::TDialogSysInfoQuery(Variant v, QWidget *owner) : TSPanelSkinForm(owner), variant(v)
{
    const TTenroUiEnv &env = tenroUi();
    resize(FORM_W, FORM_H);
    set_S_BoardSizeable(false);
    set_S_WinIconMaxEnable(false);
    set_S_WinIconMinEnable(false);

    setFont(env.SFT_BIG);
    apply_MainSkin();
    Lab_Caption->setStyleSheet(QStringLiteral("color:#ffffff"));
    Panel_SPF_ContBase->setFont(env.SFT_BIG);

    Img_AllBk = new TTenroImage(Panel_SPF_ContBase);
    Img_AllBk->setGeometry(Panel_SPF_ContBase->rect());

    Show_Time = DFT_SHOW_TIME;
    Auto_TM_Refuse = true;
    set_S_Title(tenroText(QStringLiteral("APP_TITLE")));
    setFont(env.SFT_BIG);

    Label_Info = new TKZWrdLabel(Panel_SPF_ContBase);
    Label_Info->move(LABEL_LEFT, LABEL_TOP);
    Label_Info->set_Font(v == vMain ? env.SFT_XBIG : env.SFT_BIG);
    Label_Info->set_S_LineSpace(12);
    // the content panel is W - 10 wide once the form is laid out
    Label_Info->set_S_MaxLineWidth(FORM_W - 2 * SPF_CONT_INSET - 30);
    if (v != vMain)
        Label_Info->set_S_BKTimageCtrl(Img_AllBk);

    QFont bf = env.SFT_XBIG;
    bf.setBold(true);
    Btn_OK = new TKZImgGdiBitBtn(Panel_SPF_ContBase);
    Btn_Cancel = new TKZImgGdiBitBtn(Panel_SPF_ContBase);
    Btn_OK->setGeometry(12, 156, BTN_W, BTN_H);
    Btn_Cancel->setGeometry(288, 156, BTN_W, BTN_H);
    TTenroDrawUtil::set_GdiBtnSkin_LightA(Btn_OK, smallIcon(TResName::SBtnIcnList, 0),
                                          smallIcon(TResName::SBtnIcnAList, 0), bf, false);
    TTenroDrawUtil::set_GdiBtnSkin_LightA(Btn_Cancel, smallIcon(TResName::SBtnIcnList, 1),
                                          smallIcon(TResName::SBtnIcnAList, 1), bf, false);
    Btn_OK->set_S_Spacing(8);
    Btn_Cancel->set_S_Spacing(8);
    OKBtn_Caption = tenroText(QStringLiteral("GAME_AGREE"));
    CanCelBtn_Caption = tenroText(QStringLiteral("CAP_REFUSE"));
    Btn_OK->set_Caption(OKBtn_Caption);
    Btn_Cancel->set_Caption(CanCelBtn_Caption);
    connect(Btn_OK, &TKZImgGdiBitBtn::clicked, this, &TDialogSysInfoQuery::Btn_OKClick);
    connect(Btn_Cancel, &TKZImgGdiBitBtn::clicked, this, &TDialogSysInfoQuery::Btn_CancelClick);

    Timer1 = new QTimer(this);
    Timer1->setInterval(tick_IntervalMs);
    connect(Timer1, &QTimer::timeout, this, &TDialogSysInfoQuery::Timer1Timer);
}

TDialogSysInfoQuery::~TDialogSysInfoQuery() = default;

TDialogSysInfoQuery3::TDialogSysInfoQuery3() : TDialogSysInfoQuery(vNotRemind, nullptr)
{
    ChkBox_NotRmd = new QCheckBox(Panel_SPF_ContBase);
    ChkBox_NotRmd->setGeometry(20, 128, 13, 13);
    Lbl_NotRmd = new TKZClickLabel(Panel_SPF_ContBase);
    QFont f = tenroUi().SFT_BIG;
    f.setBold(true);
    Lbl_NotRmd->setFont(f);
    Lbl_NotRmd->move(38, 129);
    set_NotNtChkStr(tenroText(QStringLiteral("USGP_MSG_URNTNT")));
    connect(Lbl_NotRmd, &TKZClickLabel::clicked, this, [this] { ChkBox_NotRmd->toggle(); });
}

void TDialogSysInfoQuery3::set_NotNtChkStr(const QString &text)
{
    Lbl_NotRmd->setText(text);
    Lbl_NotRmd->adjustSize();
}

bool TDialogSysInfoQuery3::is_NotRemind() const
{
    return ChkBox_NotRmd->isChecked();
}

void TDialogSysInfoQuery3::place_Extra(int labelH)
{
    const int top = labelH + 36;
    Lbl_NotRmd->move(38, top);
    ChkBox_NotRmd->move(20, top + (Lbl_NotRmd->height() - ChkBox_NotRmd->height()) / 2);
}

void TDialogSysInfoQuery::set_ShowInfo(const QString &text)
{
    Label_Info->set_Caption(QStringLiteral("    ") + text);
    Label_Info->to_rePaint();
    const int lh = Label_Info->height();
    const bool v3 = variant == vNotRemind;
    resize(width(), lh + (v3 ? 166 : 126));
    const int btop = lh + (v3 ? 76 : 36);
    Btn_OK->move(Btn_OK->x(), btop);
    Btn_Cancel->move(Btn_Cancel->x(), btop);
    place_Extra(lh);
    to_PaintInnerBkImg();
    update();
}

void TDialogSysInfoQuery::set_ShowTime(int seconds)
{
    Show_Time = seconds;
    if (seconds < 0)
        Auto_TM_Refuse = false;
}

void TDialogSysInfoQuery::set_OnlyShowQuitBtn(bool autosetcap)
{
    Btn_Cancel->hide();
    Btn_OK->move((width() - Btn_OK->width()) / 2, Btn_OK->y());
    if (autosetcap)
        set_OkBtnCaption(tenroText(QStringLiteral("CAP_OK")));
}

void TDialogSysInfoQuery::set_OkBtnCaption(const QString &text)
{
    OKBtn_Caption = text;
    Btn_OK->set_Caption(text);
}

void TDialogSysInfoQuery::set_CancelBtnCaption(const QString &text)
{
    CanCelBtn_Caption = text;
    Btn_Cancel->set_Caption(text);
}

void TDialogSysInfoQuery::to_PaintInnerBkImg()
{
    Img_AllBk->setGeometry(Panel_SPF_ContBase->rect());
    Img_AllBk->size_PictureToCtrl();
    TTenroDrawUtil::copy_BakImg(Image_Bak, Img_AllBk, TTenroDrawUtil::LIGHT_VEIL_ALPHA, true);
    Label_Info->to_rePaint();
}

void TDialogSysInfoQuery::showEvent(QShowEvent *e)
{
    TSPanelSkinForm::showEvent(e);
    // Shown again after a hide, its count-down goes on from where it is, not from a fresh second.
    if (!Auto_TM_Refuse) {
        Timer1->stop();
    } else if (!Timer1->isActive()) {
        Timer1->setInterval(tick_IntervalMs);
        Timer1->start();
    }
    to_PaintInnerBkImg();
}

void TDialogSysInfoQuery::resizeEvent(QResizeEvent *e)
{
    TSPanelSkinForm::resizeEvent(e);
    if (Img_AllBk)
        to_PaintInnerBkImg();
}

void TDialogSysInfoQuery::keyPressEvent(QKeyEvent *e)
{
    // Enter never answers the question.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    TSPanelSkinForm::keyPressEvent(e);
}

void TDialogSysInfoQuery::reject()
{
    Timer1->stop();
    done(mrCancel);
}

void TDialogSysInfoQuery::Timer1Timer()
{
    --Show_Time;
    if (Show_Time < 0) {
        Timer1->stop();
        done(mrCancel);
        return;
    }
    const QString n = TTenroUtils::get_ParenStr(QString::number(Show_Time));
    if (!Btn_Cancel->isHidden())
        Btn_Cancel->set_Caption(CanCelBtn_Caption + n);
    else
        Btn_OK->set_Caption(OKBtn_Caption + n);
}

void TDialogSysInfoQuery::Btn_OKClick()
{
    Timer1->stop();
    done(mrOk);
}

void TDialogSysInfoQuery::Btn_CancelClick()
{
    Timer1->stop();
    done(mrCancel);
}

int TDialogSysInfoQuery::ask_Modal(TKZBoxAsk &a)
{
    QPointer<TDialogSysInfoQuery> box;
    TDialogSysInfoQuery3 *box3 = nullptr;
    switch (a.kind) {
    case TKZBoxAsk::kMain: box = new TDialogSysInfoQuery(); break;
    case TKZBoxAsk::kNotRemind: box = box3 = new TDialogSysInfoQuery3(); break;
    default: box = new TDialogSysInfoQuery2(); break;
    }
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    if (!a.title.isEmpty())
        box->set_S_Title(a.title);
    const bool aside = a.noWait && a.modeless && a.over && a.over->isVisible();
    if (aside && a.onlyOk && a.over->width() < FORM_W) {
        // A notice beside a board is no wider than the panel it stands over: the board stays clear.
        const int w = qMax(a.over->width(), BTN_W + 2 * LABEL_LEFT + 2 * SPF_CONT_INSET);
        box->resize(w, box->height());
        box->Label_Info->set_S_MaxLineWidth(w - 2 * SPF_CONT_INSET - 30);
    }
    box->set_ShowInfo(a.text);
    if (a.onlyOk)
        box->set_OnlyShowQuitBtn(a.okCaption.isEmpty());
    if (!a.okCaption.isEmpty())
        box->set_OkBtnCaption(a.okCaption);
    if (!a.cancelCaption.isEmpty())
        box->set_CancelBtnCaption(a.cancelCaption);
    box->set_ShowTime(a.showTime);
    if (box3 && !a.notRemindCaption.isEmpty())
        box3->set_NotNtChkStr(a.notRemindCaption);
    TKZFormStyle::set_StayOnTop(box, a.stayOnTop);
    if (a.ownWindow)
        box->setProperty(TDlgCtGmFullScrInterface::OWN_WINDOW, true);
    set_DlgInScreenCenter(box);
    const QWidget *host = aside ? nullptr : a.over && a.over->window()->isVisible() ? a.over->window() : boxHost(box);
    if (host) {
        const QRect r = host->frameGeometry();
        const QRect wa = tenro_WorkArea(r.center());
        const QSize sz = box->frameGeometry().size();
        QPoint at = r.center() - QPoint(sz.width() / 2, sz.height() / 2);
        at.setX(qBound(wa.left(), at.x(), qMax(wa.left(), wa.right() + 1 - sz.width())));
        at.setY(qBound(wa.top(), at.y(), qMax(wa.top(), wa.bottom() + 1 - sz.height())));
        box->move(at);
    } else if (aside) {
        const QRect wa = tenro_WorkArea(a.over->mapToGlobal(a.over->rect().center()));
        const QRect r(a.over->mapToGlobal(QPoint(0, 0)), a.over->size());
        const QSize sz = box->frameGeometry().size();
        QPoint at(r.left() + (r.width() - sz.width()) / 2, r.top() + (r.height() - sz.height()) / 2);
        at.setX(qBound(wa.left(), at.x(), qMax(wa.left(), wa.right() + 1 - sz.width())));
        at.setY(qBound(wa.top(), at.y(), qMax(wa.top(), wa.bottom() + 1 - sz.height())));
        box->move(at);
    }
    if (a.closer)
        QObject::connect(a.closer, &QObject::destroyed, box, [b = box.data()] { b->done(mrCancel); });
    if (a.noWait) {
        // No loop of its own: the events behind the caller go on. Modal to the user unless the
        // caller's window must keep its clicks.
        box->setWindowModality(a.modeless ? Qt::NonModal : Qt::ApplicationModal);
        if (a.modeless)
            box->setAttribute(Qt::WA_ShowWithoutActivating);
        if (box3 && a.notRemindDone)
            QObject::connect(box3, &QDialog::finished, box3,
                             [box3, done = a.notRemindDone] { done(box3->is_NotRemind()); });
        QObject::connect(box, &QDialog::finished, box, &QObject::deleteLater);
        box->show();
        return 0;
    }
    const int r = tenro_ExecToAnswer(box);
    if (!box)
        return mrCancel;
    if (box3)
        a.notRemind = box3->is_NotRemind();
    delete box;
    return r == mrOk ? mrOk : mrCancel;
}
