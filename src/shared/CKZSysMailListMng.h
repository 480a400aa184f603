#pragma once
#include <QString>
#include <cstdint>
#include <map>

// One system mail as the server delivers it.
struct KZQXSysMail_Info
{
    QString smail_id;
    QString smail_date;
    QString smail_cont;
};

// System mails by id, and the rules that turn a notice's command and values into a title and a
// text. A notice's content is "%nnnn%" followed by its values, each behind the character U+0001.
class TKZSysMailListMng
{
public:
    std::map<QString, KZQXSysMail_Info> SMail_Map;

    int32_t add_OneSMail(const KZQXSysMail_Info &info);
    int32_t del_OneSMail(const QString &id);
    void del_AllSMail() { SMail_Map.clear(); }
    KZQXSysMail_Info get_SmcDgm(const QString &id) const;
    int32_t get_size() const { return static_cast<int32_t>(SMail_Map.size()); }

    static QString SMail_MCommand(const QString &content);
    static QString SMail_MCont(const QString &content);
    static QString SMail_MCont(const QString &command, const QString &content);
    static QString SMail_MTitle(const QString &command);
};
