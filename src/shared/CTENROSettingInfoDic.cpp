#include "CTENROSettingInfoDic.h"
#include "CTenroSaveFile.h"
#include "CTenroUserDirs.h"
#include "CTenroUtils.h"

#include <QDir>
#include <algorithm>
#include <QFileInfo>
#include <QFile>
#include <QVector>
#include <variant>

namespace {

QString g_menuFontName = QStringLiteral("WenQuanYi Micro Hei");
int32_t g_menuFontCharset = 134;

using D = TTENROSettingInfoDic;
using Field = std::variant<bool D::*, int32_t D::*, QString D::*>;

struct Entry
{
    const char *section;
    const char *key;
    Field field;
};

// The stored settings in the order they are written.
const Entry kEntries[] = {
    {"SKIN", "BOARD", &D::INFO_SKIN_BOARD},
    {"SKIN", "STONE", &D::INFO_SKIN_STONE},
    {"SKIN", "SHADOW", &D::INFO_SKIN_SHADOW},
    {"SKIN", "BOARD3D", &D::INFO_SKIN_BOARD3D},
    {"SKIN", "MOUSEDTIMG", &D::INFO_SKIN_MOUSEDTIMG},
    {"CCHSSKIN", "BOARD", &D::INFO_CCSKIN_BOARD},
    {"CCHSSKIN", "STONE", &D::INFO_CCSKIN_STONE},
    {"CCHSSKIN", "SHADOW", &D::INFO_CCSKIN_SHADOW},
    {"CCHSSKIN", "BOARD3D", &D::INFO_CCSKIN_BOARD3D},
    {"ICHSSKIN", "STONE3D", &D::INFO_ICSKIN_STONE3D},
    {"ICHSSKIN", "STONE", &D::INFO_ICSKIN_STONE},
    {"ICHSSKIN", "BOARD", &D::INFO_ICSKIN_BOARD},
    {"ICHSSKIN", "STMVAVI", &D::INFO_ICSKIN_STMVAVI},
    {"ICHSSKIN", "SELSTMV", &D::INFO_ICSKIN_SELSTMV},
    {"ICHSSKIN", "DWDDSTN", &D::INFO_ICSKIN_DWDDSTN},
    {"PDSKIN", "STONE", &D::INFO_PD_STONE},
    {"PDSKIN", "BOARD", &D::INFO_PD_BOARD},
    {"PDSKIN", "SHADOW", &D::INFO_PD_SHADOW},
    {"PDSKIN", "STMVAVI", &D::INFO_PD_STMVAVI},
    {"WZQSKIN", "BOARD", &D::INFO_WZQ_BOARD},
    {"WZQSKIN", "STONE", &D::INFO_WZQ_STONE},
    {"WZQSKIN", "SHADOW", &D::INFO_WZQ_SHADOW},
    {"WZQSKIN", "BOARD3D", &D::INFO_WZQ_BOARD3D},
    {"WZQSKIN", "MOUSEDTIMG", &D::INFO_WZQ_MOUSEDTIMG},
    {"SYS", "MOUSECRT", &D::INFO_SYS_MOUSECRT},
    {"SYS", "ATUP", &D::INFO_SYS_AUTOUSPWD},
    {"SYS", "ATAPGM", &D::INFO_SYS_AUTOAPPGM},
    {"SYS", "CNTSTRMD", &D::INFO_SYS_CNTSTARTREMIND},
    {"SYS", "SHDRGRMD", &D::INFO_SYS_HDRGSREMIND},
    {"SYS", "NMAILADLG", &D::INFO_SYS_NMAILADLG},
    {"SYS", "RUNTDLGCC", &D::INFO_SYS_CGRuNtDlg_CC},
    {"SYS", "RUNTDLGIC", &D::INFO_SYS_CGRuNtDlg_IC},
    {"USER", "FGMSG", &D::INFO_USER_IsFdMsg},
    {"USER", "OVFLASH", &D::INFO_USER_IsOverFlash},
    {"USER", "WEBFONT", &D::INFO_USER_IsWebFontEqPrgFont},
    {"USER", "RMOPTIP", &D::INFO_USER_IsRmOpeTips},
    {"USER", "ACGPCT", &D::INFO_USER_IsAcGrpCt},
    {"USER", "GPCTNT", &D::INFO_USER_IsGrpCtRmd},
    {"SYS", "FNT_NAME", &D::INFO_FONT_NAME},
    {"SYS", "FNT_CHRST", &D::INFO_FONT_CHARSET},
    {"SYS", "FNT_SIZE", &D::INFO_FONT_SIZE},
    {"SYS", "FNT_HEIGHT", &D::INFO_FONT_HEIGHT},
    {"SYS", "RMSD_AFFECT", &D::INFO_STSDAFFECT},
    {"SYS", "RMSD_HDSDSD", &D::INFO_CLOSESNDSD},
    {"APPSKIN", "APSKIN_BKIMGIDX", &D::INFO_APPSKIN_BKIMG},
    {"HTKEY", "INFO_HTKEY_ISSET", &D::INFO_HTKEY_ISSET},
    {"HTKEY", "INFO_HTKEY_CTRL", &D::INFO_HTKEY_CTRL},
    {"HTKEY", "INFO_HTKEY_ALT", &D::INFO_HTKEY_ALT},
    {"HTKEY", "INFO_HTKEY_SHIFT", &D::INFO_HTKEY_SHIFT},
    {"HTKEY", "INFO_HTKEY_KECHR", &D::INFO_HTKEY_KECHR},
    {"HALL", "AUTOLOGIN", &D::INFO_HALL_AUTOLOGIN},
};

// An INI text kept line by line, so that writing a key changes that line only and every
// other line (keys of the launcher, comments) survives.
class IniDoc
{
public:
    void parse(const QString &text)
    {
        m_lines = text.split(QLatin1Char('\n'));
        for (QString &l : m_lines)
            if (l.endsWith(QLatin1Char('\r')))
                l.chop(1);
        if (!m_lines.isEmpty() && m_lines.last().isEmpty())
            m_lines.removeLast();
    }

    QString text() const
    {
        QString out;
        for (const QString &l : m_lines)
            out += l + QStringLiteral("\r\n");
        return out;
    }

    bool value(const QString &section, const QString &key, QString &out) const
    {
        const int at = find(section, key);
        if (at < 0)
            return false;
        const QString &l = m_lines.at(at);
        QString v = l.mid(l.indexOf(QLatin1Char('=')) + 1).trimmed();
        // The profile routines drop one pair of enclosing quotes.
        if (v.size() >= 2 && ((v.startsWith('"') && v.endsWith('"')) || (v.startsWith('\'') && v.endsWith('\''))))
            v = v.mid(1, v.size() - 2);
        out = v;
        return true;
    }

    void set(const QString &section, const QString &key, const QString &value)
    {
        const int at = find(section, key);
        if (at >= 0) {
            const QString &l = m_lines.at(at);
            m_lines[at] = l.left(l.indexOf(QLatin1Char('='))).trimmed() + QLatin1Char('=') + value;
            return;
        }
        const int head = findSection(section);
        const QString line = key + QLatin1Char('=') + value;
        if (head < 0) {
            m_lines << QLatin1Char('[') + section + QLatin1Char(']') << line;
            return;
        }
        // Behind the last key of the section, before any blank lines that close it.
        int last = head;
        for (int i = head + 1; i < m_lines.size() && !isSection(m_lines.at(i)); ++i)
            if (!m_lines.at(i).trimmed().isEmpty())
                last = i;
        m_lines.insert(last + 1, line);
    }

private:
    QStringList m_lines;

    static bool isSection(const QString &l)
    {
        const QString t = l.trimmed();
        return t.startsWith(QLatin1Char('[')) && t.contains(QLatin1Char(']'));
    }
    static QString sectionName(const QString &l)
    {
        const QString t = l.trimmed();
        return t.mid(1, t.indexOf(QLatin1Char(']')) - 1).trimmed();
    }
    int findSection(const QString &section) const
    {
        for (int i = 0; i < m_lines.size(); ++i)
            if (isSection(m_lines.at(i)) && sectionName(m_lines.at(i)).compare(section, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
    int find(const QString &section, const QString &key) const
    {
        const int head = findSection(section);
        if (head < 0)
            return -1;
        for (int i = head + 1; i < m_lines.size() && !isSection(m_lines.at(i)); ++i) {
            const QString &l = m_lines.at(i);
            const qsizetype eq = l.indexOf(QLatin1Char('='));
            if (eq > 0 && l.left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }
};

// What the program writes is text that ends with its last setting and a line break. Control
// characters mean a foreign or garbled file; a file that stops in the middle of a line before
// that last setting was cut short. A file a user wrote with fewer settings still reads, also
// without a line break after its last line, as long as that line is whole.
bool is_Damaged(const QString &text, const IniDoc &doc)
{
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control && c != u'\t' && c != u'\n' && c != u'\r' && c != u'\f')
            return true;
    QString last;
    if (text.endsWith(QLatin1Char('\n'))
        || (doc.value(QStringLiteral("HALL"), QStringLiteral("AUTOLOGIN"), last) && !last.isEmpty()))
        return false;
    // Empty, or a last line that is neither a section, a comment nor a key with its value.
    const QString tail = text.section(QLatin1Char('\n'), -1).trimmed();
    if (tail.isEmpty())
        return text.trimmed().isEmpty();
    if (tail.startsWith(QLatin1Char(';')) || tail.startsWith(QLatin1Char('#')))
        return false;
    if (tail.startsWith(QLatin1Char('[')))
        return !tail.endsWith(QLatin1Char(']'));
    const qsizetype eq = tail.indexOf(QLatin1Char('='));
    return eq <= 0 || tail.mid(eq + 1).trimmed().isEmpty();
}

bool readDoc(const QString &path, IniDoc &doc)
{
    QFile f(path);
    // A settings file is a few kilobytes: one far larger is not read into memory.
    if (f.size() > TTENROSettingInfoDic::MAX_FILE_SIZE || !f.open(QIODevice::ReadOnly))
        return false;
    doc.parse(TTenroUtils::decode_FileTextLoose(f.readAll()));
    return true;
}

} // namespace

TTENROSettingInfoDic::TTENROSettingInfoDic(const QString &rootPath) : m_rootPath(rootPath)
{
    INFO_FONT_NAME = g_menuFontName;
    INFO_FONT_CHARSET = g_menuFontCharset;
}

TTENROSettingInfoDic::TTENROSettingInfoDic(const QString &rootPath, bool read) : TTENROSettingInfoDic(rootPath)
{
    if (read)
        load_SettingInfo();
}

int32_t TTENROSettingInfoDic::peek_SkinIndex(const QString &rootPath)
{
    const TTENROSettingInfoDic defaults(rootPath);
    IniDoc doc;
    QString text;
    bool ok = false;
    if (readDoc(defaults.read_Path(), doc)
        && doc.value(QStringLiteral("APPSKIN"), QStringLiteral("APSKIN_BKIMGIDX"), text)) {
        const int32_t v = text.toInt(&ok);
        if (ok)
            return v;
    }
    return defaults.INFO_APPSKIN_BKIMG;
}

void TTENROSettingInfoDic::set_SysMenuFont(const QString &name, int32_t charset)
{
    g_menuFontName = name;
    g_menuFontCharset = charset;
}

QString TTENROSettingInfoDic::get_FilePath() const
{
    return QDir(m_rootPath).filePath(fileName());
}

QString TTENROSettingInfoDic::read_Path() const
{
    const QString own = get_FilePath();
    return TTenroUserDirs::user_OrShipped(m_rootPath, fileName());
}

void TTENROSettingInfoDic::load_SettingInfo()
{
    TTenroUserDirs::remove_SaveLeftovers(m_rootPath, fileName());
    IniDoc doc;
    file_Damaged = false;
    bool damaged = QFileInfo(get_FilePath()).size() > MAX_FILE_SIZE;
    if (!damaged && QFile::exists(get_FilePath())) {
        QFile f(get_FilePath());
        if (f.open(QIODevice::ReadOnly)) {
            const QString text = TTenroUtils::decode_FileTextLoose(f.readAll());
            IniDoc own;
            own.parse(text);
            damaged = is_Damaged(text, own);
        }
    }
    if (damaged) {
        // Set aside whole, as it is; the defaults take its place.
        file_Damaged = true;
        const QString aside = get_FilePath() + QStringLiteral(".bad");
        QFile::remove(aside);
        QFile::rename(get_FilePath(), aside);
        reset_DefaultInfo();
        saveSettingInfo();
        return;
    }
    // A first start begins with the shipped default settings when there are any.
    const bool fresh = !QFile::exists(get_FilePath());
    if (!QFile::exists(read_Path()) || !readDoc(read_Path(), doc)) {
        if (fresh) {
            reset_DefaultInfo();
            saveSettingInfo();
        }
        return;
    }
    const TTENROSettingInfoDic defaults(m_rootPath);
    for (const Entry &e : kEntries) {
        QString text;
        const bool present = doc.value(QLatin1String(e.section), QLatin1String(e.key), text);
        bool isInt = false;
        const int v = text.toInt(&isInt);
        if (auto b = std::get_if<bool D::*>(&e.field))
            this->**b = (present && isInt) ? v != 0 : defaults.**b;
        else if (auto i = std::get_if<int32_t D::*>(&e.field))
            this->**i = (present && isInt) ? v : defaults.**i;
        // The font name falls back to the value the field holds already.
        else if (auto s = std::get_if<QString D::*>(&e.field); s && present)
            this->**s = text;
    }
    if (INFO_SYS_AUTOAPPGM < 0 || INFO_SYS_AUTOAPPGM > 2)
        INFO_SYS_AUTOAPPGM = 0;
    // A size far out of range cuts every text or draws empty boxes.
    INFO_FONT_SIZE = std::clamp(INFO_FONT_SIZE, MIN_FONT_SIZE, MAX_FONT_SIZE);
    const int32_t h = INFO_FONT_HEIGHT < 0 ? -INFO_FONT_HEIGHT : INFO_FONT_HEIGHT;
    if (h < MIN_FONT_SIZE || h > MAX_FONT_SIZE * 2)
        INFO_FONT_HEIGHT = -(INFO_FONT_SIZE * 4 / 3);
    if (fresh)
        saveSettingInfo();
}

void TTENROSettingInfoDic::reset_DefaultInfo()
{
    const TTENROSettingInfoDic defaults(m_rootPath);
    for (const Entry &e : kEntries)
        std::visit([&](auto member) { this->*member = defaults.*member; }, e.field);
}

bool TTENROSettingInfoDic::saveSettingInfo()
{
    // Start from what is on disk now: the other program may have written its own keys.
    IniDoc doc;
    readDoc(get_FilePath(), doc);
    for (const Entry &e : kEntries) {
        QString text;
        if (auto b = std::get_if<bool D::*>(&e.field))
            text = (this->**b) ? QStringLiteral("1") : QStringLiteral("0");
        else if (auto i = std::get_if<int32_t D::*>(&e.field))
            text = QString::number(this->**i);
        else
            text = this->**std::get_if<QString D::*>(&e.field);
        // A line break in a value would start a new line of the file.
        text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        doc.set(QLatin1String(e.section), QLatin1String(e.key), text);
    }
    if (TTenroSaveFile::write_Whole(get_FilePath(), doc.text().toUtf8()))
        return true;
    TTenroUserDirs::tell_SaveFailed(QStringLiteral("设置"), get_FilePath());
    return false;
}

bool TTENROSettingInfoDic::saveSettingInfo(const TTENROSettingInfoDic *other)
{
    setIfWithSet(other);
    return saveSettingInfo();
}

void TTENROSettingInfoDic::setIfWithSet(const TTENROSettingInfoDic *other)
{
    if (!other || other == this)
        return;
    const QString root = m_rootPath;
    const bool autoPwd = INFO_SYS_AUTOUSPWD;
    *this = *other;
    m_rootPath = root;
    INFO_SYS_AUTOUSPWD = autoPwd;
}

bool TTENROSettingInfoDic::doSet_DefaultSetting()
{
    QFile::remove(get_FilePath());
    reset_DefaultInfo();
    return saveSettingInfo();
}
