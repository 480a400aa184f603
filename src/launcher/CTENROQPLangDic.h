#pragma once
#include <QString>
#include <QStringList>

// The launcher's fixed texts, one field per key of its text list. Every other text of the
// launcher is looked up by key in the language list.
class TTENROQPLangDic
{
public:
    // Fills every field from name=value lines; a null list changes nothing. The addresses are
    // stored with dots where the list writes dashes.
    void ini_LangList(const QStringList *LangDic_List);

    QString CAP_TITLE, CAP_AGREE, CAP_REFUSE, CAP_OK, CAP_DTDIR, CAP_XLSFT, CAP_TXTFT, CAP_DBUYMNY;
    QString LGS_TITL, LGS_LGQP, LGS_LGNK, LGS_DOLG, LGS_QPNT, LGS_PWNT, LGS_NKNT, LGS_SPWD, LGS_SALG, LGS_DORG,
        LGS_FGPW, LGS_DFPW, LGS_FPNT, LGS_RTLG;
    QString MSG_OCTIGM, MSG_NEEDDF, MSG_QTHASR, MSG_FRPSE, MSG_NTBUYMNY, MSG_FILEFTERR, MSG_OUTRES;
    // Login refusals that are not a wrong password: the account is in use, only managers may log in.
    QString ERR_LOGINED, MNGS_NOLOGIN_NOMNG;
    QString URL_BUYMNY, URL_HMPAGE, URL_PHONE, URL_QP_GO, URL_QP_CC, URL_QP_IC, URL_QP_PD, URL_QP_WZQ, URL_BOC_GO,
        URL_BOC_CC, URL_BOC_IC, URL_BOC_PD, URL_BOC_WZQ, URL_QPBBS, URL_QPHALL;
};

// The value of a name=value line (the first line of that name); empty when absent.
QString qp_ListValue(const QStringList &list, const QString &name);

// The launcher's text dictionary of the running hall window (an empty one while there is none).
const TTENROQPLangDic &qp_LangDic();
void qp_SetLangDic(const TTENROQPLangDic *dic);
// An address of the lists: dashes stand for dots only when it holds no dot.
QString qp_UrlValue(QString v);
