#pragma once
#include <cstdint>
#include <vector>

class TTENRONETSERObject;

// One server's user count from a login or session reply.
struct TSrvUsCtInfo
{
    int32_t srv_id = -1;
    int32_t srv_usct = 0;
    bool is_CrtIf() const { return srv_id >= 0; }
};

// The user counts per server of the last login or session reply.
class TSrvUsCtInfoList
{
public:
    // Keeps a copy of every entry that names a server.
    void ini_allif(const std::vector<TSrvUsCtInfo> *svlst);
    std::vector<TSrvUsCtInfo> svct_list;
};

// One count from a Seq [I server id, I user count]; false for anything else.
bool get_SrvUsCtInfo(const TTENRONETSERObject *value, TSrvUsCtInfo &out);
// Appends the counts of a Seq of such entries; entries that do not read are skipped.
void get_SrvUsCtLst(const TTENRONETSERObject *value, std::vector<TSrvUsCtInfo> *list);
