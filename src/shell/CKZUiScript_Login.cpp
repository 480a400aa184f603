// Test commands of the login frame and the user information dialog.
#include "CKZUiScript.h"
#include "CQXMForm.h"

#include "CDialogUserInfo.h"
#include "CFrameHall.h"
#include "CFrameLogin.h"
#include "CKZHanvoLogicDef.h"
#include "CKZImgGdiBitBtn.h"
#include "CQXMDlgMnger.h"
#include "CTenroFailBox.h"
#include "CTenroResourceMIX.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>
#include <QTreeWidget>

namespace uiscriptlogin_detail {
QString plain(const QString &rich)
{
    QTextDocument d;
    d.setHtml(rich);
    return d.toPlainText();
}
} // namespace uiscriptlogin_detail

// failbox <ok|cancel>   presses the button of the shown program box, printing
//                       "ui: failbox <text> | <button captions>" (or "ui: failbox none")
// login dump            prints "ui: login servers=<names> rgs=<0|1> nick=<0|1> ok=<0|1> note=<text>"
// login server <row>    selects that row of the server list and clicks its confirm button
// login rgs <nickname>  types the nickname (when asked) and clicks the registration's confirm button
// info <usid>           the hall user menu's information item for that user
// info pos <usid>       the hall user menu's position item for that user
// info dump             prints "ui: info nick=<nickname> id=<shown id> score=<Go score> level=<Go level>
//                       strip=<states> friendly=<row> total=<row> club=<shown club name>
//                       logo=<the club logo picture shown, 1 the first, 0 none, -1 another>
//                       kinds=<room:game kind of its picture, -1 none,...> rooms=<room:action,...>"
// info shot <file>      saves a picture of the information dialog
// settings shot <file>  opens the settings dialog from the title bar and saves a picture of it
bool TKZUiScript::run_Login(const QString &cmd, const QString &arg)
{
    using namespace uiscriptlogin_detail;
    if (cmd == QLatin1String("failbox")) {
        const QString seen = TTenroFailBox::press_Shown(arg != QLatin1String("cancel"));
        qInfo("ui: failbox %s", seen.isEmpty() ? "none" : qUtf8Printable(seen));
        return true;
    }
    if (cmd == QLatin1String("login")) {
        TFrameLogin *fl = m_Form->m_HallDlgs.frame_login.data();
        const QString sub = arg.section(QLatin1Char(' '), 0, 0), rest = arg.section(QLatin1Char(' '), 1);
        if (!fl) {
            qInfo("ui: login none");
            return true;
        }
        if (sub == QLatin1String("dump")) {
            QStringList names;
            for (int i = 0; i < fl->LstVw_SrvIf_All->topLevelItemCount(); ++i)
                names << fl->LstVw_SrvIf_All->topLevelItem(i)->text(1);
            qInfo("ui: login servers=%s shown=%d rgs=%d nick=%d ok=%d note=%s",
                  qUtf8Printable(names.join(QLatin1Char(','))), int(fl->PnlSvLstBk->isVisible()),
                  int(fl->Pnl_AddUsIf->isVisible()), int(fl->Edt_UPft_Nk->isVisible()),
                  int(fl->SBtn_UPft_OK->S_Enabled()), qUtf8Printable(plain(fl->Lbl_UPft_NkNote->text())));
        } else if (sub == QLatin1String("server")) {
            const int row = rest.toInt();
            if (row >= 0 && row < fl->LstVw_SrvIf_All->topLevelItemCount())
                fl->LstVw_SrvIf_All->setCurrentItem(fl->LstVw_SrvIf_All->topLevelItem(row));
            uiscript_Click(fl->SBtn_SvSel);
        } else if (sub == QLatin1String("rgs")) {
            if (fl->Edt_UPft_Nk->isVisible())
                fl->Edt_UPft_Nk->setText(rest);
            uiscript_Click(fl->SBtn_UPft_OK);
        }
        return true;
    }
    if (cmd == QLatin1String("settings") && arg.startsWith(QLatin1String("shot "))) {
        if (auto *btn = m_Form->Panel_SPF_TitlBase->findChild<QWidget *>(QStringLiteral("SBtn_Mn_Setting")))
            uiscript_Click(btn);
        if (QWidget *dlg = m_Form->QXMDlg_Mnger->get_Dlg(DGTP_USSETTING)) {
            dlg->grab().save(arg.mid(5));
            qInfo("ui: shot %s", qUtf8Printable(arg.mid(5)));
        }
        return true;
    }
    if (cmd != QLatin1String("info"))
        return false;
    auto *dlg = dynamic_cast<TDialogUserInfo *>(m_Form->m_Mod.user_InfoDlg());
    if (arg == QLatin1String("dump")) {
        if (!dlg || !dlg->isVisible()) {
            qInfo("ui: info none");
            return true;
        }
        QStringList strip;
        for (int i = 0; i < TDialogUserInfo::STRIP_COUNT; ++i)
            strip << QString::number(dlg->strip_State(0, i));
        // The Go record's friendly and total rows: games-wins-losses-draws.
        const auto row = [&](int r) {
            const QTreeWidget *v = dlg->LstVw_Scr[0];
            const QTreeWidgetItem *it = v && v->topLevelItemCount() > r ? v->topLevelItem(r) : nullptr;
            return it ? QStringList{it->text(2), it->text(3), it->text(4), it->text(5)}.join(QLatin1Char('-'))
                      : QString();
        };
        // The position list: room number and what the user does there, as shown; and the game
        // kind whose hall picture its game-kind column shows (-1 none of them).
        QStringList rooms, kinds;
        for (int i = 0; i < dlg->ListView_UsPos->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *it = dlg->ListView_UsPos->topLevelItem(i);
            rooms << it->text(0) + QLatin1Char(':') + it->text(3);
            const QImage shown = it->icon(1).pixmap(16, 16).toImage();
            int kind = -1;
            for (int k = 0; k < 5 && kind < 0; ++k)
                if (!shown.isNull() && shown == m_Form->get_ListIcon(get_ChessTypeImgIdx(k)).pixmap(16, 16).toImage())
                    kind = k;
            kinds << it->text(0) + QLatin1Char(':') + QString::number(kind);
        }
        // The club logo shown: its place in the club logo list of the resources.
        int logo = 0;
        const QImage logoShown = dlg->Img_GpIcon->isHidden()
                                     ? QImage()
                                     : dlg->Img_GpIcon->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        if (!logoShown.isNull()) {
            logo = -1;
            const QList<QImage> &logos = m_Form->RES_MIX->ListBmp_UsGrpLogo;
            for (int k = 0; k < logos.size() && logo < 0; ++k)
                if (logos.at(k).convertToFormat(QImage::Format_ARGB32) == logoShown)
                    logo = k + 1;
        }
        qInfo("ui: info nick=%s id=%s score=%s level=%s strip=%s friendly=%s total=%s club=%s logo=%d kinds=%s "
              "rooms=%s",
              qUtf8Printable(dlg->Edit_UsNick->text()),
              qUtf8Printable(dlg->Edit_UsId->isVisible() ? dlg->Edit_UsId->text() : QString()),
              qUtf8Printable(dlg->Edit_Scr[0]->text()), qUtf8Printable(dlg->Edit_Level[0]->text()),
              qUtf8Printable(strip.join(QLatin1Char(','))), qUtf8Printable(row(4)), qUtf8Printable(row(5)),
              qUtf8Printable(dlg->Edit_GpName->isHidden() ? QString() : dlg->Edit_GpName->text()), logo,
              qUtf8Printable(kinds.join(QLatin1Char(','))), qUtf8Printable(rooms.join(QLatin1Char(','))));
    } else if (arg.startsWith(QLatin1String("shot "))) {
        if (dlg) {
            dlg->grab().save(arg.mid(5));
            qInfo("ui: shot %s", qUtf8Printable(arg.mid(5)));
        }
    } else if (arg.startsWith(QLatin1String("pos "))) {
        user_Menu(arg.mid(4), TFrameHall::MI_ShUsPos);
    } else if (!user_Menu(arg, TFrameHall::MI_Usinfo) && m_Form->frame_hall) {
        m_Form->m_Mod.req_UserInfo(arg, 0);
    }
    return true;
}
