// Test commands of the betting dialog, the entertainment rooms and the props dialogs:
//   lot <step>      the open lottery room: sym <1-3>, amt <button 0-6>, zero, props <slot 0-3> (its
//                   box), propspic <slot 0-3> (a click on its picture),
//                   buy; dump prints "ui: lot room=<n> turn=<t> canbuy=<0|1> sel=<symbol>
//                   own=<own stones> now=<chosen> all=<all stones> pool=<pool or -> last=<symbol>
//                   shares=<s1,s2,s3> buy=<0|1> used=<props used> dim=<the weakest contrast of
//                   the panel's greyed texts> chosen=<props chosen> chosenpic=<0|1 its picture
//                   shown> framed=<slot the frame stands round, or ->"
//   rwd <step>      the open reward-box room: open, box (the box picture); dump prints "ui: rwd
//                   room=<n> turn=<t> all=<boxes> left=<left> own=<own boxes> open=<0|1>
//                   box=<1 when the box picture is the loader's> pics=<ok|no|- for each result
//                   place> notes=<n1|n2|n3|n4>"
//   bet <step>      req <room> <mark> asks for a room's bet record; side <1|2>, amt <button 0-6>,
//                   go (Bet), page <0-2>, shot <file>; dump prints "ui: bet room=<n> shown=<0|1>
//                   page=<p> status=<s> side=<side> stake=<stake> betbtn=<0|1> stats=<caption>
//                   own=<area:side:amount;...> note=<note>"
//   nick <text>     uses the nickname props: types the new nickname into its dialog and presses OK
//   face <id> [<file>]  uses the change-face props: its dialog's face picker opens, prints "ui:
//                   facepick faces=<the ids the picker offers, ',' between>" (with a file, a picture
//                   of the screen under it is saved there first) and the face of that id is
//                   clicked; then OK; prints "ui: face sent=<0|1>"
//   mny             prints "ui: mny copper=<own copper> gold=<own gold>"
//   sysrwd          prints "ui: sysrwd shown=<0|1> btn=<the close button's caption, to the line's end>"
//                   for the system reward notice ("ui: sysrwd none" when there is none)
//   nboc <step>     the open web-broadcast room: del (the manager's delete); dump prints
//                   "ui: nboc tabs=<room:type,...> title=<the room's title>"
//   wlt <step>      the wallet box: open (the tool bar's shop button), page <0-5> and buytab,
//                   owntab <0-2> (its tool and tab buttons), add <props> <count> (types the count
//                   into the place of that props on the page shown and presses its button), buy,
//                   rcy, dmd (the carts' buttons), club <club> <amount> <note> (fills the gift to a
//                   club and presses Send), clubcheck <club> <amount> (fills them and presses Check,
//                   then prints "ui: wltclub name=<the club name shown> log=<what the check added to
//                   the club log>"), send <nickname> <amount> (fills the copper to a user
//                   and presses its Send), close (its title bar's close); dump prints "ui: wlt
//                   shown=<0|1> page=<page>
//                   props=<props on the page shown> wait=<0|1>
//                   gold=<shown> copper=<shown> dmd=<shown> own=<props:count,...> club=<last line
//                   of the club log>" and "ui: wltsend btn=<0|1> gbtn=<0|1 the club gift's Send>
//                   log=<last line of the send log>"
#include "CDlgRmBetIfAll.h"
#include "CDlgSelfMnyBox.h"
#include "CDlgStsChgNick.h"
#include "CDlgSysRdRwdIf.h"
#include "CDlgStsChgSysFace.h"
#include "CDlgUsFaceSel.h"
#include "CFmBetAreaIf.h"
#include "CFmBetRate.h"
#include "CFmBetToBet.h"
#include "CFmEntLottery2.h"
#include "CFmEntRndReward.h"
#include "CFmListViewSf.h"
#include "CFmNetBoc.h"
#include "CKZImgGdiBitBtn.h"
#include "CKZUiScript.h"
#include "CQXMDlgMnger.h"
#include "CQXMForm.h"
#include "CQXMWalletDesk.h"
#include "CQXPropsTMnger.h"
#include "CTenroImage.h"
#include "CTenroResourceMIX.h"
#include "CTenroUserOBJ.h"
#include "CWltStsCart.h"
#include "CWltStsPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolButton>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace uiscript_wallet {
template <class T> T *room(TQXMForm *f)
{
    for (int i = 0; i < f->PageControl_Main->count(); ++i)
        if (auto *r = dynamic_cast<T *>(f->m_Tabs.frame_At(i)))
            return r;
    return nullptr;
}

int b(bool v)
{
    return v ? 1 : 0;
}

void click(QAbstractButton *btn)
{
    if (btn && btn->isEnabled())
        btn->click();
}

void press(TKZImgGdiBitBtn *btn)
{
    if (btn && btn->S_Enabled())
        btn->Click();
}

// The place of a props on the shop or own page the wallet shows.
TWltStsOnePnl *place(TDlgSelfMnyBox *w, int32_t id)
{
    for (TWltStsPage *p : w->findChildren<TWltStsPage *>())
        if (p->isVisible())
            for (TWltStsOnePnl *one : p->stslist_fm)
                if (one->pts_id == id && one->isVisible())
                    return one;
    return nullptr;
}

// The props on the shop or own page shown.
QString shownProps(TDlgSelfMnyBox *w)
{
    QStringList ids;
    for (TWltStsPage *p : w->findChildren<TWltStsPage *>())
        if (p->isVisible())
            for (TWltStsOnePnl *one : p->stslist_fm)
                if (one->pts_id != 0 && one->isVisible())
                    ids << QString::number(one->pts_id);
    return ids.join(QLatin1Char(','));
}

QString ownProps(const TQXPropsTMnger *pm)
{
    QStringList own;
    if (pm)
        for (const TQXPropsCtList *l : {&pm->prpids_self_bet, &pm->prpids_self_lck, &pm->prpids_self_inf})
            for (const TQXPropsCtInfo &p : *l)
                own << QStringLiteral("%1:%2").arg(p.prp_id).arg(p.prp_count);
    return own.join(QLatin1Char(','));
}
// The contrast of a widget's greyed text on its ground, as people read it (4.5 and more reads well).
double dim_Contrast(const QWidget *w)
{
    const auto lum = [](const QColor &c) {
        const auto ch = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * ch(c.redF()) + 0.7152 * ch(c.greenF()) + 0.0722 * ch(c.blueF());
    };
    const QPalette &p = w->palette();
    const double a = lum(p.color(QPalette::Disabled, w->foregroundRole())),
                 b = lum(p.color(QPalette::Disabled, w->backgroundRole()));
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}
} // namespace uiscript_wallet

bool TKZUiScript::run_Wallet(const QString &cmd, const QString &arg)
{
    namespace uw = uiscript_wallet;
    const QString step = arg.section(QLatin1Char(' '), 0, 0);
    const QString a1 = arg.section(QLatin1Char(' '), 1, 1), a2 = arg.section(QLatin1Char(' '), 2, 2);
    if (cmd == QLatin1String("lot")) {
        TFmEntLottery2 *r = uw::room<TFmEntLottery2>(m_Form);
        if (!r) {
            qInfo("ui: lot none");
            return true;
        }
        if (step == QLatin1String("sym"))
            uw::click(r->img_sel.value(a1.toInt() - 1));
        else if (step == QLatin1String("amt"))
            uw::click(r->sbtn_list.value(a1.toInt()));
        else if (step == QLatin1String("zero"))
            uw::click(r->SBtn_ToBet_ZERO);
        else if (step == QLatin1String("props"))
            uw::click(r->stsckbx_list.value(a1.toInt()));
        else if (step == QLatin1String("propspic")) {
            // A left click on the slot's picture, as the mouse gives it.
            if (TTenroImage *img = r->stsimg_list.value(a1.toInt())) {
                const QPointF at(img->width() / 2.0, img->height() / 2.0);
                QMouseEvent down(QEvent::MouseButtonPress, at, img->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                                 Qt::NoModifier);
                QMouseEvent up(QEvent::MouseButtonRelease, at, img->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                               Qt::NoModifier);
                QApplication::sendEvent(img, &down);
                QApplication::sendEvent(img, &up);
            }
        } else if (step == QLatin1String("buy"))
            uw::click(r->SBtn_Buy);
        else if (step == QLatin1String("dump")) {
            QStringList shares;
            for (QLabel *l : r->lbl_share)
                shares << l->text();
            // Which symbol a shown picture is: "-" when hidden, "?" when it is none of them.
            auto picOf = [](const QImage &shown) {
                for (int s = 1; s <= 3; ++s) {
                    const QImage pic = TFmEntLottery2::symbol_Pic(s).toImage();
                    if (!pic.isNull()
                        && shown.convertToFormat(QImage::Format_ARGB32) == pic.convertToFormat(QImage::Format_ARGB32))
                        return QString::number(s);
                }
                return QStringLiteral("?");
            };
            QStringList pics;
            for (QPushButton *b : r->img_sel)
                pics << picOf(b->icon().pixmap(TFmEntLottery2::symbol_Pic(1).size()).toImage());
            const auto shownPic = [&](const QLabel *l) {
                return l->isHidden() ? QStringLiteral("-") : picOf(l->pixmap().toImage());
            };
            // Which slot the frame stands round ("-" when hidden).
            const auto framedSlot = [&] {
                if (!r->Img_Sts_Bk->isVisible())
                    return QStringLiteral("-");
                for (int i = 0; i < r->stsimg_list.size(); ++i)
                    if (r->Img_Sts_Bk->geometry().contains(r->stsimg_list[i]->geometry()))
                        return QString::number(i);
                return QStringLiteral("?");
            };
            // The weakest greyed text of the panel: an amount button, a count, the note.
            double dim = 99;
            for (const QWidget *w : {static_cast<const QWidget *>(r->sbtn_list.value(0)),
                                     static_cast<const QWidget *>(r->lbl_count.value(0)),
                                     static_cast<const QWidget *>(r->Lbl_BuyCount_Note)})
                if (w)
                    dim = std::min(dim, uw::dim_Contrast(w));
            qInfo("ui: lot room=%d turn=%d canbuy=%d sel=%d own=%lld now=%lld all=%s pool=%s last=%d shares=%s buy=%d "
                  "pics=%s lastpic=%s ownpic=%s used=%d dim=%.1f chosen=%d chosenpic=%d framed=%s",
                  r->get_RoomNum(), r->loty_turn, uw::b(r->loty_canbuy), r->sel_st_idx, qint64(r->loty_selfbuy_all),
                  qint64(r->loty_selfbuy_now), qUtf8Printable(r->loty_allct),
                  qUtf8Printable(r->Pnl_PrStBase->isHidden()
                                     ? QStringLiteral("-")
                                     : r->Lbl_PrStCt->text() + QLatin1Char('/') + r->LblBCtSt_PstAll->text()),
                  r->loty_lstst, qUtf8Printable(shares.join(QLatin1Char(','))), uw::b(r->SBtn_Buy->isEnabled()),
                  qUtf8Printable(pics.join(QLatin1Char(','))), qUtf8Printable(shownPic(r->Img_Lst_St)),
                  qUtf8Printable(shownPic(r->Img_Sf_1)), r->loty_selfbuy_stsid, dim, r->bet_stsid,
                  uw::b(r->Img_Self_Buy->isVisible() && r->Img_Self_Buy->has_Picture()), qUtf8Printable(framedSlot()));
        }
        return true;
    }
    if (cmd == QLatin1String("sysrwd")) {
        auto *d = qobject_cast<TDlgSysRdRwdIf *>(m_Form->m_Boxes.reg_Dlg(TDlgSysRdRwdIf::DLG_TYPE));
        if (!d)
            qInfo("ui: sysrwd none");
        else
            qInfo("ui: sysrwd shown=%d btn=%s", uw::b(d->isVisible()), qUtf8Printable(d->SBtn_Close->Caption()));
        return true;
    }
    if (cmd == QLatin1String("rwd")) {
        TFmEntRndReward *r = uw::room<TFmEntRndReward>(m_Form);
        if (!r) {
            qInfo("ui: rwd none");
            return true;
        }
        if (step == QLatin1String("open"))
            uw::click(r->SBtn_Open);
        else if (step == QLatin1String("box"))
            uw::click(r->Img_BoxOpS);
        else if (step == QLatin1String("dump")) {
            QStringList notes, pics;
            for (QLabel *l : r->Lbl_RwdNote)
                notes << l->text();
            const TTenroResourceMIX *res = m_Form->RES_MIX.get();
            auto same = [](const QImage &shown, const QImage &pic) {
                return !pic.isNull()
                       && shown.convertToFormat(QImage::Format_ARGB32) == pic.convertToFormat(QImage::Format_ARGB32);
            };
            for (QLabel *l : r->Img_OpBox) {
                const QImage shown = l->isHidden() ? QImage() : l->pixmap().toImage();
                pics << (res && same(shown, res->RwdPng_Ok)   ? QStringLiteral("ok")
                         : res && same(shown, res->RwdPng_No) ? QStringLiteral("no")
                                                              : QStringLiteral("-"));
            }
            const QImage box = res ? res->RwdPng_Box : QImage();
            qInfo("ui: rwd room=%d turn=%d all=%d left=%d own=%d open=%d box=%d pics=%s notes=%s", r->get_RoomNum(),
                  r->rwd_turn, r->rwd_allct, r->rwd_rmdct, r->self_getct, uw::b(r->is_OpenEnabled()),
                  uw::b(!r->Img_BoxOpS->isHidden() && same(r->Img_BoxOpS->icon().pixmap(box.size()).toImage(), box)),
                  qUtf8Printable(pics.join(QLatin1Char(','))), qUtf8Printable(notes.join(QLatin1Char('|'))));
        }
        return true;
    }
    if (cmd == QLatin1String("bet")) {
        TDlgRmBetIfAll *d = m_Form->wallet_Desk() ? m_Form->wallet_Desk()->bet_Dlg() : nullptr;
        if (step == QLatin1String("req")) {
            if (m_Form->wallet_Desk())
                m_Form->wallet_Desk()->dSnd_NwBet_BsClrIf(a1.toInt(), a2.toInt());
            return true;
        }
        if (!d) {
            qInfo("ui: bet none");
            return true;
        }
        if (step == QLatin1String("side"))
            uw::click(a1 == QLatin1String("1") ? d->SBtn_Bet_Fst : d->SBtn_Bet_Sct);
        else if (step == QLatin1String("amt"))
            uw::click(d->fm_tobet->sbtn_list.value(a1.toInt()));
        else if (step == QLatin1String("go"))
            uw::click(d->SBtn_ToBet);
        else if (step == QLatin1String("page"))
            a1 == QLatin1String("1")   ? d->do_ShowPg_BetClrIf()
            : a1 == QLatin1String("2") ? d->do_ShowPg_GmUser()
                                       : d->do_ShowPg_BetBs();
        else if (step == QLatin1String("shot")) {
            d->grab().save(a1);
            qInfo("ui: shot %s", qUtf8Printable(a1));
        } else if (step == QLatin1String("dump")) {
            QStringList own;
            const QTreeWidget *lv = d->fm_sfbtif->LstVw_Ctrl;
            for (int i = 0; i < lv->topLevelItemCount(); ++i)
                own << lv->topLevelItem(i)->text(1) + QLatin1Char(':') + lv->topLevelItem(i)->text(2) + QLatin1Char(':')
                           + lv->topLevelItem(i)->text(3);
            // The shown area's side picture and the two sides' stones, each "1" when it is the
            // resource's picture.
            QString sides;
            const auto *af = dynamic_cast<const TFmBetAreaIf *>(d->Nb_Area->currentWidget());
            if (const TTenroResourceMIX *res = m_Form->RES_MIX.get(); af && res) {
                auto same = [](const QImage &shown, const QImage &pic) {
                    return !pic.isNull()
                           && shown.convertToFormat(QImage::Format_ARGB32)
                                  == pic.convertToFormat(QImage::Format_ARGB32);
                };
                const QString list = TFmBetAreaIf::get_SideIconList(af->chs_type);
                const QImage vs = res->get_ListPicture(QStringLiteral("QXBet_BtCtCpList"),
                                                       TFmBetAreaIf::get_SidePicIdx(af->chs_type));
                const QImage st1 = res->get_ListPicture(list, 2), st2 = res->get_ListPicture(list, 3);
                sides = QStringLiteral("%1%2%3")
                            .arg(uw::b(same(af->Img_Bet_UsVs->pixmap().toImage(), vs)))
                            .arg(uw::b(same(af->SBtn_ShowFst->icon().pixmap(st1.size()).toImage(), st1)
                                       && same(af->Img_Side_Fst->pixmap().toImage(), st1)))
                            .arg(uw::b(same(af->SBtn_ShowSct->icon().pixmap(st2.size()).toImage(), st2)
                                       && same(af->Img_Side_Sct->pixmap().toImage(), st2)));
            }
            // Each amount button: "1" when it shows its picture, and the greyed one while disabled.
            // The share bar: "1" per side when the bar shows that side's picture on its side.
            QString amtpics, bar;
            if (const TTenroResourceMIX *res = m_Form->RES_MIX.get()) {
                auto same = [](const QImage &a, const QImage &b) {
                    return !b.isNull()
                           && a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
                };
                for (int i = 0; i < d->fm_tobet->sbtn_list.size(); ++i) {
                    const QPushButton *btn = d->fm_tobet->sbtn_list[i];
                    const QImage on = res->get_ListPicture(QStringLiteral("QXBet_BtCutList"), 2 + i);
                    const QImage off = res->get_ListPicture(QStringLiteral("QXBet_BtCutList_A"), 2 + i);
                    amtpics +=
                        QString::number(uw::b(same(btn->icon().pixmap(on.size(), QIcon::Normal).toImage(), on)
                                              && same(btn->icon().pixmap(off.size(), QIcon::Disabled).toImage(), off)
                                              && btn->text().isEmpty()));
                }
                TFmBetRate *r = d->fm_betrate;
                const QImage shown = r->grab().toImage();
                const QSize inner = r->rect().adjusted(1, 1, -1, -1).size();
                const QImage fst = res->QXBet_Rate_Fst.scaled(inner, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                const QImage sct = res->QXBet_Rate_Sct.scaled(inner, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                const int y = inner.height() / 2, xa = r->split_x - 4, xb = r->split_x + 3;
                auto at = [&](const QImage &img, int x) {
                    return img.valid(x - 1, y - 1) ? img.pixelColor(x - 1, y - 1) : QColor();
                };
                bar = QStringLiteral("%1%2")
                          .arg(uw::b(!fst.isNull() && shown.pixelColor(xa, y) == at(fst, xa)))
                          .arg(uw::b(!sct.isNull() && shown.pixelColor(xb, y) == at(sct, xb)));
            }
            // Where the props caption lies in a picture of the dialog.
            const QLabel *cap = d->fm_tobet->Lbl_SelfBtIfCap;
            const QRect capat(cap->mapTo(d, QPoint(0, 0)), cap->size());
            qInfo("ui: bet room=%d shown=%d page=%d side=%d stake=%lld betbtn=%d amtpics=%s bar=%s capat=%d,%d,%d,%d "
                  "sides=%s stats=%s own=%s note=%s",
                  d->bet_rmid, uw::b(d->isVisible()), d->Notebook->currentIndex(), d->fm_tobet->self_betdrt,
                  qint64(d->fm_tobet->self_betct), uw::b(d->SBtn_ToBet->isEnabled()), qUtf8Printable(amtpics),
                  qUtf8Printable(bar), capat.x(), capat.y(), capat.width(), capat.height(), qUtf8Printable(sides),
                  qUtf8Printable(d->Lbl_BetStats->text()), qUtf8Printable(own.join(QLatin1Char(';'))),
                  qUtf8Printable(d->Pnl_Note->isHidden() ? QString() : d->Lbl_Note->text().trimmed()));
        }
        return true;
    }
    if (cmd == QLatin1String("nick")) {
        if (m_Form->Props_Dic)
            m_Form->Props_Dic->doUse_Sts(PRPID_CHGNICK);
        auto *d = qobject_cast<TDlgStsChgNick *>(
            m_Form->QXMDlg_Mnger ? m_Form->QXMDlg_Mnger->get_Dlg(TDlgStsChgNick::DLG_TYPE) : nullptr);
        if (!d) {
            qInfo("ui: nick nodlg");
            return true;
        }
        d->Edt_New->setText(arg);
        d->SBtn_Ok->click();
        qInfo("ui: nick sent=%d", uw::b(d->issel_ok));
        return true;
    }
    if (cmd == QLatin1String("face")) {
        if (m_Form->Props_Dic)
            m_Form->Props_Dic->doUse_Sts(PRPID_CHGFACE);
        auto *d = qobject_cast<TDlgStsChgSysFace *>(
            m_Form->QXMDlg_Mnger ? m_Form->QXMDlg_Mnger->get_Dlg(TDlgStsChgSysFace::DLG_TYPE) : nullptr);
        if (!d) {
            qInfo("ui: face nodlg");
            return true;
        }
        // The picker waits in a loop of its own: it is answered from there, once it shows.
        auto *poll = new QTimer(d);
        const QString id = arg.section(QLatin1Char(' '), 0, 0), file = arg.section(QLatin1Char(' '), 1).trimmed();
        connect(poll, &QTimer::timeout, poll, [poll, id, file] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *p = qobject_cast<TDlgUsFaceSel *>(w);
                    p && p->isVisible() && p->windowHandle() && p->windowHandle()->isExposed()) {
                    poll->stop();
                    if (!file.isEmpty() && p->screen())
                        p->screen()->grabWindow(0).save(file);
                    qInfo("ui: facepick faces=%s", qUtf8Printable(p->offered_Faces().join(QLatin1Char(','))));
                    Q_EMIT p->Web_Faces->anchorClicked(QUrl(QStringLiteral("tenro://set_face/") + id));
                    poll->deleteLater();
                    return;
                }
        });
        poll->start(20);
        d->do_SelNewFace();
        d->SBtn_Ok->click();
        qInfo("ui: face sent=%d", uw::b(d->issel_ok));
        return true;
    }
    if (cmd == QLatin1String("mny")) {
        qInfo("ui: mny copper=%lld gold=%lld", m_Form->USER_INFO ? qint64(m_Form->USER_INFO->omny_copp) : qint64(-1),
              m_Form->USER_INFO ? qint64(m_Form->USER_INFO->omny_gold) : qint64(-1));
        return true;
    }
    if (cmd == QLatin1String("wlt"))
        return run_WalletBox(step, arg);
    if (cmd == QLatin1String("nboc")) {
        TFmNetBoc *r = uw::room<TFmNetBoc>(m_Form);
        if (step == QLatin1String("del") && r)
            r->Mnu_DelRmClick();
        else if (step == QLatin1String("show") && r) // the player clicks the room's tab
            m_Form->PageControl_Main->setCurrentWidget(r->parentWidget() ? r->parentWidget() : r);
        else if (step == QLatin1String("dump")) {
            QStringList tabs;
            for (int i = 2; i < m_Form->PageControl_Main->count(); ++i)
                if (TTenroFrameInterface *f = m_Form->m_Tabs.frame_At(i))
                    tabs << QStringLiteral("%1:%2").arg(f->get_RoomNum()).arg(f->get_RoomType());
            const TTenroFrameInterface *cur = m_Form->m_Tabs.frame_At(m_Form->PageControl_Main->currentIndex());
            qInfo("ui: nboc tabs=%s cur=%d title=%s", qUtf8Printable(tabs.join(QLatin1Char(','))),
                  cur ? cur->get_RoomNum() : -1, qUtf8Printable(r ? r->get_FrameTitleInfo() : QString()));
        }
        return true;
    }
    return false;
}

bool TKZUiScript::run_WalletBox(const QString &step, const QString &arg)
{
    namespace uw = uiscript_wallet;
    const QStringList a = arg.split(QLatin1Char(' '));
    TQXMWalletDesk *desk = m_Form->wallet_Desk();
    if (step == QLatin1String("open")) {
        uw::press(m_Form->m_Tools.btn(5));
        return true;
    }
    TDlgSelfMnyBox *w = desk ? desk->wallet_Box() : nullptr;
    if (!w) {
        qInfo("ui: wlt none");
        return true;
    }
    if (step == QLatin1String("page"))
        uw::press(w->tsbtn_list.value(a.value(1).toInt()));
    else if (step == QLatin1String("buytab"))
        uw::press(w->buybtn_list.value(a.value(1).toInt()));
    else if (step == QLatin1String("owntab"))
        uw::press(w->sfwbtn_list.value(a.value(1).toInt()));
    else if (step == QLatin1String("add")) {
        TWltStsOnePnl *p = uw::place(w, a.value(1).toInt());
        if (!p) {
            qInfo("ui: wlt noprops %s", qUtf8Printable(a.value(1)));
            return true;
        }
        p->Edt_Ct->setText(a.value(2));
        uw::press(p->SBtn_Op);
    } else if (step == QLatin1String("buy"))
        uw::press(w->SBtn_BuySts);
    else if (step == QLatin1String("rcy"))
        uw::press(w->SBtn_RcySts);
    else if (step == QLatin1String("dmd"))
        uw::press(w->SBtn_DmdSts);
    else if (step == QLatin1String("club")) {
        w->Edt_SMGp_GpID->setText(a.value(1));
        w->Edt_SMGp_Cut->setText(a.value(2));
        w->Edt_SMGp_Note->setText(a.mid(3).join(QLatin1Char(' ')));
        uw::press(w->SBtn_SdGpMny_OK);
    } else if (step == QLatin1String("clubcheck")) {
        const qsizetype from = w->REdt_GpSdMny->toPlainText().size();
        w->Edt_SMGp_GpID->setText(a.value(1));
        w->Edt_SMGp_Cut->setText(a.value(2));
        uw::press(w->SBtn_SdGpMny_Chk);
        qInfo("ui: wltclub name=%s log=%s", qUtf8Printable(uiscript_Word(w->Lbl_GPName->text())),
              qUtf8Printable(uiscript_Word(w->REdt_GpSdMny->toPlainText().mid(from).trimmed())));
    } else if (step == QLatin1String("send")) {
        w->Edt_SdUsid->setText(a.value(1));
        w->Edt_SdCount->setText(a.value(2));
        uw::press(w->Btn_SdMny);
    } else if (step == QLatin1String("close")) {
        if (w->Img_Close->isEnabled())
            Q_EMIT w->Img_Close->clicked();
    } else if (step == QLatin1String("dump")) {
        const QString log = w->REdt_GpSdMny->toPlainText().trimmed();
        const QString sent = w->REdt_SdMny->toPlainText().trimmed();
        qInfo("ui: wlt shown=%d page=%d props=%s wait=%d gold=%s copper=%s dmd=%s own=%s carts=%s/%d,%s/%d,%s/%d "
              "club=%s",
              uw::b(w->isVisible()), w->current_Page(), qUtf8Printable(uw::shownProps(w)), uw::b(w->is_Waiting()),
              qUtf8Printable(w->Lbl_SfOw_Gold->text()), qUtf8Printable(w->Lbl_SfOw_Copp->text()),
              qUtf8Printable(w->Lbl_SfOw_Dmd->text()), qUtf8Printable(uw::ownProps(m_Form->Props_Dic)),
              qUtf8Printable(w->Lbl_ToTal->text()), w->fmlsvw_buysts->rowCount(),
              qUtf8Printable(w->Lbl_ToTalRcy->text()), w->fmlsvw_rcysts->rowCount(),
              qUtf8Printable(w->Lbl_ToTalDmd->text()), w->fmlsvw_dmdsts->rowCount(),
              qUtf8Printable(log.section(QLatin1Char('\n'), -1).simplified()));
        // After the wallet's line, whose tag begins this one's.
        qInfo("ui: wltsend btn=%d gbtn=%d log=%s", uw::b(w->Btn_SdMny->S_Enabled()),
              uw::b(w->SBtn_SdGpMny_OK->S_Enabled()), qUtf8Printable(sent.section(QLatin1Char('\n'), -1).simplified()));
    }
    return true;
}
