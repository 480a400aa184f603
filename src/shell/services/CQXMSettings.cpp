#include "CQXMSettings.h"
#include "CQXMForm.h"

#include "CTENROSettingInfoDic.h"
#include "CTenroResourceMIX.h"
#include "params/CKZQXContestDftRuleObj.h"

TTENROSettingInfoDic *TQXMSettings::settings() const
{
    return m_F.SETTING_DIC.get();
}

const TKZPmtRuleVals &TQXMSettings::rule_Vals() const
{
    static const TKZPmtRuleVals dft;
    return m_F.CNTRULE_DIC ? m_F.CNTRULE_DIC->get_RuleVals() : dft;
}

bool TQXMSettings::follow_Study() const
{
    return m_F.CNTRULE_DIC && m_F.CNTRULE_DIC->get_RuleVals().pmt_boc_sstdy;
}

TTenroResourceMIX *TQXMSettings::res() const
{
    return m_F.RES_MIX.get();
}

QImage TQXMSettings::icon(int32_t idx) const
{
    return idx >= 0 && idx < m_F.IMGLIST_ICONS.size() ? m_F.IMGLIST_ICONS.at(idx) : QImage();
}

TQXPropsTMnger *TQXMSettings::props() const
{
    return m_F.Props_Dic;
}

QString TQXMSettings::root_Path() const
{
    return m_F.RootPath_EXE();
}

QString TQXMSettings::go_Folder() const
{
    return m_F.get_QiPuRtPath_Go();
}

QString TQXMSettings::cchs_Folder() const
{
    return m_F.get_QiPuRtPath_CChs();
}

QString TQXMSettings::ichs_Folder() const
{
    return m_F.get_QiPuRtPath_IChs();
}

QString TQXMSettings::pd_Folder() const
{
    return m_F.get_QiPuRtPath_PD();
}
