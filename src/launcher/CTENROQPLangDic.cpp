#include "CTENROQPLangDic.h"

QString qp_ListValue(const QStringList &list, const QString &name)
{
    for (const QString &line : list) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0 && QStringView(line).left(eq) == name) {
            QString v = line.mid(eq + 1);
            if (v.endsWith(QLatin1Char('\r')))
                v.chop(1);
            return v;
        }
    }
    return {};
}

void TTENROQPLangDic::ini_LangList(const QStringList *LangDic_List)
{
    if (!LangDic_List)
        return;
    const QStringList &l = *LangDic_List;
    struct F
    {
        const char *key;
        QString TTENROQPLangDic::*field;
    };
#define QPF(n)                                                                                                         \
    F                                                                                                                  \
    {                                                                                                                  \
#n, &TTENROQPLangDic::n                                                                                        \
    }
    static const F texts[] = {QPF(CAP_TITLE),  QPF(CAP_AGREE),   QPF(CAP_REFUSE),        QPF(CAP_OK),
                              QPF(CAP_DTDIR),  QPF(CAP_XLSFT),   QPF(CAP_TXTFT),         QPF(CAP_DBUYMNY),
                              QPF(LGS_TITL),   QPF(LGS_LGQP),    QPF(LGS_LGNK),          QPF(LGS_DOLG),
                              QPF(LGS_QPNT),   QPF(LGS_PWNT),    QPF(LGS_NKNT),          QPF(LGS_SPWD),
                              QPF(LGS_SALG),   QPF(LGS_DORG),    QPF(LGS_FGPW),          QPF(LGS_DFPW),
                              QPF(LGS_FPNT),   QPF(LGS_RTLG),    QPF(MSG_OCTIGM),        QPF(MSG_NEEDDF),
                              QPF(MSG_QTHASR), QPF(MSG_FRPSE),   QPF(MSG_NTBUYMNY),      QPF(MSG_FILEFTERR),
                              QPF(MSG_OUTRES), QPF(ERR_LOGINED), QPF(MNGS_NOLOGIN_NOMNG)};
    static const F urls[] = {QPF(URL_BUYMNY), QPF(URL_HMPAGE), QPF(URL_PHONE),   QPF(URL_QP_GO),  QPF(URL_QP_CC),
                             QPF(URL_QP_IC),  QPF(URL_QP_PD),  QPF(URL_QP_WZQ),  QPF(URL_BOC_GO), QPF(URL_BOC_CC),
                             QPF(URL_BOC_IC), QPF(URL_BOC_PD), QPF(URL_BOC_WZQ), QPF(URL_QPBBS),  QPF(URL_QPHALL)};
#undef QPF
    for (const F &f : texts)
        this->*f.field = qp_ListValue(l, QLatin1String(f.key));
    // Dashes stand for dots only in an address written without any dot.
    for (const F &f : urls) {
        this->*f.field = qp_UrlValue(qp_ListValue(l, QLatin1String(f.key)));
    }
}

namespace CTENROQPLangDic {
const TTENROQPLangDic *g_dic = nullptr;
}

const TTENROQPLangDic &qp_LangDic()
{
    static const TTENROQPLangDic empty;
    return CTENROQPLangDic::g_dic ? *CTENROQPLangDic::g_dic : empty;
}

void qp_SetLangDic(const TTENROQPLangDic *dic)
{
    CTENROQPLangDic::g_dic = dic;
}

QString qp_UrlValue(QString v)
{
    if (!v.contains(QLatin1Char('.')))
        v.replace(QLatin1Char('-'), QLatin1Char('.'));
    return v;
}
