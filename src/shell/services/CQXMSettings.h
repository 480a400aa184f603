#pragma once
#include <QImage>
#include <QString>
#include <cstdint>

class TQXMForm;
class TQXPropsTMnger;
class TTENROSettingInfoDic;
class TTenroResourceMIX;
struct TKZPmtRuleVals;

// Settings and resources: the own settings (applied, saved, and their show/hide hot key), the
// platform's rule values, the loaded resources and icons, the props, and the folders of saved
// records.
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

    // Look indices repaired against the loaded resources, and the looks handed to them.
    void chk_SkinIndices();
    void apply_SkinsToResources();
    // The settings applied to the resources, the open rooms and the user, and reported to the server.
    void apply_UserSettings();
    // The settings dialog's OK and its defaults: saved, the hot key registered anew, applied.
    void set_SelfSysSetting(const TTENROSettingInfoDic &set);
    void set_SelfSettingToDft();
    void doSave_SkinSet(int imgidx);

    // The show/hide hot key: its grab made with the window, the key of the settings registered
    // at the first login success, and a press (modifier flags, virtual key).
    void ini_HotKey();
    void rgs_HotKeyFromSetting();
    // A press while the settings dialog's key editor is up is the editor's own.
    void dotrs_HotKey(uint32_t mods, uint32_t vkey);

private:
    TQXMForm &m_F;
};
