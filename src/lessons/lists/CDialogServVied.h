#pragma once
#include "CDlgRcdListBase.h"

struct TTenroVidInfo;
struct TTenroSgfUnInfo;
class TTENROLangDic;

// The Go record types of the dictionary: seven categories of eight, keys 10000 + 100 x category
// + type, captions "category-type"; prefix is the type search's head text.
TRcdTypeTable go_RcdTypeTable(const TTENROLangDic *dic, const QString &prefix);

// The Go lesson recordings on the server (the main window's instance, shown with the playback
// room); the recording goes to the playback room.
class TDialogServVied : public TDlgRcdListBase
{
    Q_OBJECT
public:
    explicit TDialogServVied(IRcdListHost *host);
    // A page of the recording list.
    void add_UnListInfoToList(int32_t srchkey, int32_t sgrpid, int32_t sopemark, const QList<TTenroVidInfo> &rows);
    static TRcdListRow to_Row(const TTenroVidInfo &e);

protected:
    QString game_CaptionKey() const override { return QStringLiteral("CAP_CPGO"); }
};

// The Go courseware on the server, for the teacher's school room: built like the recording list,
// without length and language, asked with the courseware requests.
class TDialogServSGFUN : public TDlgRcdListBase
{
    Q_OBJECT
public:
    explicit TDialogServSGFUN(IRcdListHost *host);
    void add_UnListInfoToList(int32_t srchkey, int32_t sgrpid, int32_t sopemark, const QList<TTenroSgfUnInfo> &rows);
    static TRcdListRow to_Row(const TTenroSgfUnInfo &e);

protected:
    QString game_CaptionKey() const override { return QStringLiteral("CAP_CPGO"); }
    QStringList row_Cells(const TRcdListRow &r, const QString &typecap) const override;
};
