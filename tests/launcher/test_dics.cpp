/*
 * Checks how TTENROQPLangDic fills its text fields from KEY=value lines.
 */
#include "CTENROQPLangDic.h"

#include <gtest/gtest.h>

namespace {
TEST(QPLangDic, AddressesGetDotsOtherTextsKeepDashes)
{
    TTENROQPLangDic d;
    // A null list is accepted and leaves the texts empty.
    d.ini_LangList(nullptr);
    EXPECT_TRUE(d.CAP_TITLE.isEmpty());
    const QStringList l{"CAP_TITLE=T-1", "URL_HMPAGE=http://a-b-c/x-y", "MSG_OCTIGM=%1%-run", "URL_QPHALL=h",
                        "LGS_TITL=a=b"};
    // Only the first "=" splits, so LGS_TITL becomes "a=b".
    d.ini_LangList(&l);
    EXPECT_EQ(d.CAP_TITLE, "T-1");
    EXPECT_EQ(d.URL_HMPAGE, "http://a.b.c/x.y");
    EXPECT_EQ(d.MSG_OCTIGM, "%1%-run");
    EXPECT_EQ(d.LGS_TITL, "a=b");
    EXPECT_TRUE(d.URL_BUYMNY.isEmpty());
}
} // namespace
