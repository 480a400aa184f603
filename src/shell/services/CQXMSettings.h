#pragma once
#include <QImage>
#include <QString>
#include <cstdint>

class TQXMForm;
class TQXPropsTMnger;
class TTENROSettingInfoDic;
class TTenroResourceMIX;
struct TKZPmtRuleVals;

// Settings and resources: the own settings, the platform's rule values, the loaded resources and
// icons, the props, and the folders of saved records.
class TQXMSettings
{
public:
    explicit TQXMSettings(TQXMForm &form) : m_F(form) { }

    TTENROSettingInfoDic *settings() const;
    const TKZPmtRuleVals &rule_Vals() const;
    // The broadcast rooms' study windows follow the game.
    bool follow_Study() const;
    // The loaded resources (null before loading) and an entry of the icon list.
    TTenroResourceMIX *res() const;
    QImage icon(int32_t idx) const;
    TQXPropsTMnger *props() const;
    // The program folder with a trailing "/".
    QString root_Path() const;
    // Folders of saved game records, ending in "/"; made when missing.
    QString go_Folder() const;
    QString cchs_Folder() const;
    QString ichs_Folder() const;
    QString pd_Folder() const;
    QString wzq_Folder() const;

private:
    TQXMForm &m_F;
};
