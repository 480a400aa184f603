#include "CSrvUsCtInfo.h"
#include "CLauncherLog.h"
#include "CTENROSEROBJ.h"

#include "CSharedLog.h"

void TSrvUsCtInfoList::ini_allif(const std::vector<TSrvUsCtInfo> *svlst)
{
    svct_list.clear();
    if (!svlst)
        return;
    for (const TSrvUsCtInfo &e : *svlst)
        if (e.is_CrtIf())
            svct_list.push_back(e);
}

bool get_SrvUsCtInfo(const TTENRONETSERObject *value, TSrvUsCtInfo &out)
{
    if (!value || value->get_Type() != SER_TAG_SEQUENCE)
        return false;
    const auto &seq = static_cast<const TTENRONETSERSequenceObject &>(*value);
    if (seq.count() < 2)
        return false;
    try {
        TSrvUsCtInfo e;
        e.srv_id = seq.get_Int(0);
        e.srv_usct = seq.get_Int(1);
        out = e;
        return true;
    } catch (...) {
        qCWarning(lcLauncher) << "a server's user count does not read:" << tenro_ErrWhat();
        return false;
    }
}

void get_SrvUsCtLst(const TTENRONETSERObject *value, std::vector<TSrvUsCtInfo> *list)
{
    if (!value || !list || value->get_Type() != SER_TAG_SEQUENCE)
        return;
    for (const auto &child : static_cast<const TTENRONETSERSequenceObject &>(*value).the_value) {
        TSrvUsCtInfo e;
        if (get_SrvUsCtInfo(child.get(), e))
            list->push_back(e);
    }
}
