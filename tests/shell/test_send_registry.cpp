#include "CPexaStartup.h"
#include "CTENRONETTransActionRoot.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace send_registry_test {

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

// Request ids that the senders under src/ hand to the dispatcher, with the files that do: calls
// of TTENRONETTransActionRoot::do_SendTrs, and of every function of any file that hands one of its
// own integer parameters on to it (whatever its other parameters), whose id is a number, a
// constexpr int of the calling file, or "cond ? a : b" of those.
std::map<int, std::set<QString>> sender_Ids()
{
    static const QRegularExpression constRe(QStringLiteral(R"(constexpr\s+(?:int|int32_t)\s+(\w+)\s*=\s*(-?\d+)\s*;)"));
    // A definition whose body, up to its first nested brace, passes a parameter on as the id.
    static const QRegularExpression forwarderRe(QStringLiteral(
        R"((\w+)\s*\(([^()]*?)\)\s*(?:const\s*)?\{[^{}]*?TTENRONETTransActionRoot::do_SendTrs\(\s*(\w+)\s*[,)])"));
    static const QRegularExpression intParamRe(QStringLiteral(R"((?:int|int32_t)\s+(\w+))"));
    static const QRegularExpression numberRe(QStringLiteral(R"(^-?\d+$)"));

    const QString root = QStringLiteral(TENRO_SOURCE_DIR "/src");
    QMap<QString, QString> texts;
    QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The launcher has its own registry and senders.
        if (QDir(root).relativeFilePath(path).startsWith(QLatin1String("launcher/")))
            continue;
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            texts.insert(QDir(root).relativeFilePath(path), QString::fromUtf8(f.readAll()));
    }
    // The forwarders of every file, with the position of the parameter they pass on.
    std::map<QString, int> forwarders{{QStringLiteral("TTENRONETTransActionRoot::do_SendTrs"), 0}};
    for (const QString &text : texts)
        for (auto m = forwarderRe.globalMatch(text); m.hasNext();) {
            const auto c = m.next();
            const QStringList params = c.captured(2).split(QLatin1Char(','));
            for (int i = 0; i < params.size(); ++i) {
                const auto p = intParamRe.match(params[i]);
                if (p.hasMatch() && p.captured(1) == c.captured(3) && c.captured(1) != QLatin1String("do_SendTrs"))
                    forwarders[c.captured(1)] = i;
            }
        }

    std::map<int, std::set<QString>> out;
    for (auto t = texts.cbegin(); t != texts.cend(); ++t) {
        const QString &text = t.value();
        std::map<QString, int> consts;
        for (auto m = constRe.globalMatch(text); m.hasNext();) {
            const auto c = m.next();
            consts[c.captured(1)] = c.captured(2).toInt();
        }
        for (const auto &[name, pos] : forwarders) {
            // A call (not a definition): the name not preceded by a type, then its arguments.
            const QRegularExpression call(QStringLiteral(R"((?<![\w])%1\(((?:[^,()]+,\s*){%2})([^,()]+?)\s*([,)]))")
                                              .arg(QRegularExpression::escape(name))
                                              .arg(pos));
            for (auto m = call.globalMatch(text); m.hasNext();) {
                const auto c = m.next();
                QString arg = c.captured(2).trimmed();
                // The parameterless form handles 1002 (the logout) itself.
                if (c.captured(3) == QLatin1String(")") && arg == QLatin1String("1002") && pos == 0)
                    continue;
                QStringList alts{arg};
                if (arg.contains(QLatin1Char('?')))
                    alts = arg.section(QLatin1Char('?'), 1).split(QLatin1Char(':'));
                for (QString a : alts) {
                    a = a.trimmed();
                    if (numberRe.match(a).hasMatch())
                        out[a.toInt()].insert(t.key());
                    else if (consts.count(a))
                        out[consts[a]].insert(t.key());
                    // Anything else is a variable: the forwarders themselves.
                }
            }
        }
    }
    return out;
}

// Every request id a sender uses has a send class once the program's classes are registered;
// otherwise the request is dropped (and logged) at run time. The ids below are those whose
// classes are still to be written: adding a class means taking its id off this list.
TEST(SendRegistry, EverySenderIdHasASendClass)
{
    // The program's own registration, in its order.
    R::clear_AllTrs();
    reg_PexaTrs();

    const std::set<int> stillToWrite = {};

    const auto used = sender_Ids();
    // The scan must see the senders at all: the general, session and Go ones.
    ASSERT_GT(used.size(), 80u);
    for (int id : {101, 1001, 1951, 2200, 3711})
        EXPECT_TRUE(used.count(id)) << id;
    // And those that only a forwarder of another file sends (the Go play room's count requests).
    for (int id : {1301, 1304, 1305})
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
    // The program's registration stays for the tests after this one (they register once).
}

} // namespace send_registry_test
