/*
 * Reads the shipped language file and checks the time captions built from it. The dictionary is
 * reached through the shared context, so the test swaps it in and puts the previous one back.
 */
#include "CTENROLangDic.h"
#include "CTenroContext.h"
#include "CTenroUtils.h"

#include <QFile>

#include <gtest/gtest.h>

namespace test_default_captions {

QStringList langList()
{
    QFile f(QStringLiteral(TENRO_SOURCE_DIR "/resources/TENROL/lang.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).remove(QLatin1Char('\r')).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The clock caption every room shows, read with the default dictionary: no placeholder is left.
TEST(DefaultCaptions, MainTimeCaptionFillsEveryPlace)
{
    const QStringList list = langList();
    ASSERT_FALSE(list.isEmpty());
    TTENROLangDic dic(&list);
    // The dictionary is a local, so the shared pointer must be restored before it goes out of
    // scope.
    ILangDic *saved = tenroCtx().LANG_DIC;
    tenroCtx().LANG_DIC = &dic;
    // Below 60 the caption is in seconds, from there on in whole minutes: 5430 / 60 is 90 and the
    // remaining 30 seconds are dropped.
    const std::pair<int32_t, const char *> cases[] = {{0, "0秒"},     {45, "45秒"},     {59, "59秒"},
                                                      {60, "1 分钟"}, {900, "15 分钟"}, {5430, "90 分钟"}};
    for (const auto &c : cases)
        EXPECT_EQ(TTenroUtils::get_LmtmCaption(c.first), QString::fromUtf8(c.second)) << c.first;
    tenroCtx().LANG_DIC = saved;
}

} // namespace test_default_captions
