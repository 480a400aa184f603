#include "ICsmCntSubDlgs.h"

namespace ccsmcntsubdlgs {

// Placeholder until the dialogs stand: nothing is available.
class TCsmCntSubDlgs final : public ICsmCntSubDlgs
{
public:
    int show_VtbMng(QWidget *, const TKZQXContestInfo *, const TKZQXCsmCntClrInfo *, bool,
                    std::vector<std::unique_ptr<TDbListStrPkg>> *) override
    {
        return 2;
    }
    int show_RgsUsMove(QWidget *, const TKZQXCsmCntClrInfo *) override { return 2; }
    bool show_RgsLmtScr(QWidget *, TKZQXCsmCntRgsRstnInfo &) override { return false; }
    bool show_RgsLmtGrp(QWidget *, TKZQXCsmCntRgsRstnInfo &) override { return false; }
    bool show_RgsLmtUId(QWidget *, int32_t, TKZQXCsmCntRgsRstnInfo &) override { return false; }
    int show_MngUpdRgsLmt(QWidget *, const TKZQXCsmCntClrInfo *) override { return 2; }
    int show_RgsContactForm(QWidget *, int32_t, TCsmCntRgsContact &) override { return 2; }
};

} // namespace ccsmcntsubdlgs

std::unique_ptr<ICsmCntSubDlgs> make_CsmCntSubDlgs()
{
    return std::make_unique<ccsmcntsubdlgs::TCsmCntSubDlgs>();
}
