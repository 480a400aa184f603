#include "CCChsTrs.h"
#include "CKZGnrlTrsBean.h"
#include "CKZIChsMsgCodec.h"
#include "CKZNetTRANSOBJPD.h"
#include "CTENRONETTransActionRoot.h"
#include "CTENRONTAct_QXCnt.h"
#include "CTenroTrsBean.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using R = TTENRONETTransActionRoot;

bool has_SendClass(int id)
{
    switch (R::get_Family(id)) {
    case TNetFamily::General: return bool(R::get_SendTrsBean(id));
    case TNetFamily::CChess: return bool(R::get_CCHSSendTrsBean(id));
    case TNetFamily::IChess: return bool(R::get_ICHSSendTrsBean(id));
    case TNetFamily::Draughts: return bool(R::get_SendTrsBean_PD(id));
    case TNetFamily::Gomoku: return bool(R::get_SendTrsBean_WZQ(id));
    case TNetFamily::None: break;
    }
    return false;
}

// Request ids that the senders under src/ hand to the dispatcher, with the files that do:
// calls of TTENRONETTransActionRoot::do_SendTrs and of a file's local function that only
// forwards to it, whose id is a number, a constexpr int of the same file, or "cond ? a : b" of those.
std::map<int, std::set<QString>> sender_Ids()
{
    static const QRegularExpression constRe(QStringLiteral(R"(constexpr\s+int\s+(\w+)\s*=\s*(-?\d+)\s*;)"));
    static const QRegularExpression forwarderRe(QStringLiteral(
        R"(void\s+(\w+)\s*\(\s*int\s+\w+\s*,\s*const\s+QStringList\s*&\s*\w+\s*\)\s*\{\s*TTENRONETTransActionRoot::do_SendTrs\()"));
    static const QRegularExpression rootCallRe(
        QStringLiteral(R"(TTENRONETTransActionRoot::do_SendTrs\(\s*([^,()]+?)\s*([,)]))"));
    static const QRegularExpression numberRe(QStringLiteral(R"(^-?\d+$)"));

    std::map<int, std::set<QString>> out;
    const QString root = QStringLiteral(TENRO_SOURCE_DIR "/src");
    QDirIterator it(root, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        std::map<QString, int> consts;
        for (auto m = constRe.globalMatch(text); m.hasNext();) {
            const auto c = m.next();
            consts[c.captured(1)] = c.captured(2).toInt();
        }
        std::vector<QRegularExpression> calls{rootCallRe};
        for (auto f = forwarderRe.globalMatch(text); f.hasNext();)
            calls.emplace_back(QStringLiteral(R"((?<![\w:.>])%1\(\s*([^,()]+?)\s*(,))").arg(f.next().captured(1)));
        for (const QRegularExpression &call : calls) {
            const QRegularExpression *re = &call;
            for (auto m = re->globalMatch(text); m.hasNext();) {
                const auto c = m.next();
                QString arg = c.captured(1);
                // The parameterless form handles 1002 (the logout) itself.
                if (c.captured(2) == QLatin1String(")") && arg.trimmed() == QLatin1String("1002"))
                    continue;
                QStringList alts{arg};
                if (arg.contains(QLatin1Char('?')))
                    alts = arg.section(QLatin1Char('?'), 1).split(QLatin1Char(':'));
                for (QString a : alts) {
                    a = a.trimmed();
                    if (numberRe.match(a).hasMatch())
                        out[a.toInt()].insert(QDir(root).relativeFilePath(path));
                    else if (consts.count(a))
                        out[consts[a]].insert(QDir(root).relativeFilePath(path));
                    // Anything else is a variable: the forwarders themselves.
                }
            }
        }
    }
    return out;
}

} // namespace

// Every request id a sender uses has a send class once the program's classes are registered;
// otherwise the request is dropped (and logged) at run time. The ids below are those whose
// classes are still to be written: adding a class means taking its id off this list.
TEST(SendRegistry, EverySenderIdHasASendClass)
{
    R::clear_AllTrs();
    R::reg_CoreTrs();
    reg_GnrlTrs();
    reg_GoTrs();
    // The other families' senders live in src too.
    reg_CChsTrs();
    reg_IChsTrs();
    reg_PDTrs();
    reg_QXCntTrs();

    const std::set<int> stillToWrite = {};

    const auto used = sender_Ids();
    // The scan must see the senders at all: the general, session and Go ones.
    ASSERT_GT(used.size(), 80u);
    for (int id : {101, 1001, 1951, 2200, 3711})
        EXPECT_TRUE(used.count(id)) << id;

    std::set<int> missing;
    for (const auto &[id, files] : used)
        if (!has_SendClass(id)) {
            missing.insert(id);
            if (!stillToWrite.count(id))
                ADD_FAILURE() << "request " << id << " has no send class; sent from "
                              << QStringList(files.begin(), files.end()).join(QStringLiteral(", ")).toStdString();
        }
    for (int id : stillToWrite)
        EXPECT_TRUE(missing.count(id)) << "request " << id
                                       << " has a send class now (or no sender): take it off the list";
    R::clear_AllTrs();
}
