#pragma once
#include "CDlgRcdListBase.h"
#include "ICChsListDlgs.h"
#include "IIChsRecordDlgs.h"

class TTENROLangDic;

// The recording types of a game kind (1 Chinese chess, 2 chess) from the program's dictionary;
// empty without one.
TRcdTypeTable rcd_TypeTable(int32_t chstype, const TTENROLangDic *dic);

// The Chinese-chess recording list (the main window's dlg_cc_vdlist).
class TDlgCChsRcdList : public TDlgRcdListBase, public ICChsRcdListDlg
{
    Q_OBJECT
public:
    explicit TDlgCChsRcdList(IRcdListHost *host);
    void add_UnListInfoToList(int32_t srchkey, int32_t sgrpid, int32_t sopemark,
                              const QList<TKZCCVidInfo> &rows) override;
    void close_Dlg() override { close(); }
    bool is_Fetching() const override;

protected:
    QString game_CaptionKey() const override { return QStringLiteral("CAP_CPCCHS"); }
};

// The chess recording list (the main window's dlg_ic_vdlist).
class TDlgIChsRcdList : public TDlgRcdListBase, public IICRcdListDlg
{
    Q_OBJECT
public:
    explicit TDlgIChsRcdList(IRcdListHost *host);
    QWidget *dlg_Widget() override { return this; }
    void add_UnListInfoToList(int32_t srchkey, int32_t sgrpid, int32_t sopemark,
                              const QList<TKZICVidInfo> &rows) override;

protected:
    QString game_CaptionKey() const override { return QStringLiteral("CAP_CPICHS"); }
};
