#include "CQXMSettings.h"
#include "CQXMForm.h"

#include "CTENROSettingInfoDic.h"
#include "CTenroResourceMIX.h"
#include "CTenroContext.h"
#include "params/CKZQXContestDftRuleObj.h"

#include <QDir>

namespace qxmsettings_detail {

// The record folder of a game under the program folder, made when missing; a failure to make it
// is not reported and the path stays the same.
QString qipu_Path(const QString &root, const char *gamecap)
{
    QDir dir(root);
    const QString top = tenroText(QStringLiteral("CAP_SGFCAP"));
    dir.mkpath(top);
    const QString game = tenroText(gamecap);
    dir.mkpath(top + QLatin1Char('/') + game);
    return root + top + QLatin1Char('/') + game + QLatin1Char('/');
}

} // namespace qxmsettings_detail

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
    return qxmsettings_detail::qipu_Path(m_F.RootPath_EXE(), "CAP_CPGO");
}

QString TQXMSettings::cchs_Folder() const
{
    return qxmsettings_detail::qipu_Path(m_F.RootPath_EXE(), "CAP_CPCCHS");
}

QString TQXMSettings::ichs_Folder() const
{
    return qxmsettings_detail::qipu_Path(m_F.RootPath_EXE(), "CAP_CPICHS");
}

QString TQXMSettings::pd_Folder() const
{
    return qxmsettings_detail::qipu_Path(m_F.RootPath_EXE(), "CAP_CPPD");
}

QString TQXMSettings::wzq_Folder() const
{
    return qxmsettings_detail::qipu_Path(m_F.RootPath_EXE(), "CAP_CPWZQ");
}
