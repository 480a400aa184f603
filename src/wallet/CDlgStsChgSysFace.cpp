/*
 * Shows the user's present face beside a chosen one and sends the new id through the host.
 * Pressing the new picture or the note reaches do_SelNewFace by way of eventFilter, and take_Face
 * then decides whether the picked id is accepted. new_fcid holds the choice until SBtn_OkClick
 * sends it, and closeEvent reports the outcome to the host.
 */
#include "CDlgStsChgSysFace.h"

#include "CDlgUsFaceSel.h"
#include "CTenroContext.h"
#include "CTenroImage.h"
#include "CTenroUserOBJ.h"
#include "IInfoPropsDlgHost.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace cdlgstschgsysface {
QString ownFace()
{
    // Without a logged-on user record the id is empty, which SBtn_OkClick refuses to send.
    const TTenroUserInfo *me = tenroCtx().USER_INFO;
    return me ? me->user_faceid : QString();
}
} // namespace cdlgstschgsysface

TDlgStsChgSysFace::TDlgStsChgSysFace(IInfoPropsDlgHost *host) : m_host(host)
{
    set_S_Title(tenroText("LGIN_USFC_SEL"));
    set_S_WinIconMaxEnable(false);
    set_S_BoardSizeable(false);
    auto *g = new QGridLayout(Panel_SPF_ContBase);
    Img_Fc_Ori = new TTenroImage(Panel_SPF_ContBase);
    Img_Fc_New = new TTenroImage(Panel_SPF_ContBase);
    for (TTenroImage *i : {Img_Fc_Ori, Img_Fc_New}) {
        i->Stretch = true;
        i->setFixedSize(80, 80);
    }
    Img_Fc_New->setCursor(Qt::PointingHandCursor);
    Img_Fc_New->installEventFilter(this);
    Lbl_Arrow = new QLabel(QStringLiteral(" ==>>"), Panel_SPF_ContBase);
    Lbl_Arrow->setStyleSheet(QStringLiteral("color: rgb(128,0,0); font-weight: bold"));
    Lbl_Note = new QLabel(tenroText("LGIN_USFC_SELCK"), Panel_SPF_ContBase);
    Lbl_Note->setStyleSheet(QStringLiteral("color: rgb(128,0,0)"));
    Lbl_Note->setCursor(Qt::PointingHandCursor);
    Lbl_Note->installEventFilter(this);
    SBtn_Ok = new QPushButton(tenroText("CAP_OK"), Panel_SPF_ContBase);
    SBtn_Cnl = new QPushButton(tenroText("CAP_CANCEL"), Panel_SPF_ContBase);
    g->addWidget(Img_Fc_Ori, 0, 0);
    g->addWidget(Lbl_Arrow, 0, 1, Qt::AlignCenter);
    g->addWidget(Img_Fc_New, 0, 2);
    g->addWidget(Lbl_Note, 1, 2);
    g->addWidget(SBtn_Ok, 2, 1);
    g->addWidget(SBtn_Cnl, 2, 2);
    connect(SBtn_Ok, &QPushButton::clicked, this, [this] { SBtn_OkClick(); });
    connect(SBtn_Cnl, &QPushButton::clicked, this, [this] { close(); });
    // Starting from the present face means that OK does nothing until another one is picked.
    new_fcid = cdlgstschgsysface::ownFace();
    const QImage cur = m_host ? m_host->get_UsFace(new_fcid) : QImage();
    Img_Fc_Ori->set_Picture(cur);
    Img_Fc_New->set_Picture(cur);
}

void TDlgStsChgSysFace::showEvent(QShowEvent *e)
{
    issel_ok = false;
    m_closed = false;
    TKZDlgRpSkinIntface::showEvent(e);
}

bool TDlgStsChgSysFace::take_Face(const QString &faceid)
{
    // Face ids name files: only the picker's plain ids, and only when the picture loads.
    if (!TDlgUsFaceSel::is_FaceIdOk(faceid) || !m_host)
        return false;
    const QImage img = m_host->get_UsFace(faceid);
    if (img.isNull())
        return false;
    // Picture and id change together, after the checks, so OK sends the face on display. A refused
    // id leaves both as they were.
    Img_Fc_New->set_Picture(img);
    new_fcid = faceid;
    return true;
}

void TDlgStsChgSysFace::do_SelNewFace()
{
    if (!m_host)
        return;
    // The dialog is out of the way while the picker runs. hide() raises no close event, so the
    // host gets no report here, and the later show() runs showEvent, which clears the flags but
    // keeps new_fcid.
    hide();
    const QString id = m_host->pick_Face();
    take_Face(id);
    show();
}

void TDlgStsChgSysFace::SBtn_OkClick()
{
    if (new_fcid.isEmpty() || new_fcid == cdlgstschgsysface::ownFace())
        return;
    // closeEvent reads this during close(), so it has to be set first.
    issel_ok = true;
    if (m_host)
        m_host->send_StsUsInf(sts_id, new_fcid);
    close();
}

void TDlgStsChgSysFace::closeEvent(QCloseEvent *e)
{
    TKZDlgRpSkinIntface::closeEvent(e);
    if (!e->isAccepted() || m_closed)
        return;
    m_closed = true;
    if (m_host)
        m_host->infoDlg_Closed(DLG_TYPE, issel_ok);
}

bool TDlgStsChgSysFace::eventFilter(QObject *o, QEvent *e)
{
    if ((o == Img_Fc_New || o == Lbl_Note) && e->type() == QEvent::MouseButtonPress) {
        do_SelNewFace();
        // Returning true consumes the press, so the picture or label does not handle it as well.
        return true;
    }
    return TKZDlgRpSkinIntface::eventFilter(o, e);
}
