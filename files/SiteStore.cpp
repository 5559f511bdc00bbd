#include "files/SiteStore.h"

#include "files/FolderLock.h"
#include "files/SettingsFile.h"
#include "util/AtomicWrite.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <utility>

// sites.ini (UTF-8) names every site and the folder under "sites/" it keeps its files in while
// it is not the current one:
//   [sites]  current=NAME
//   [site]   name=NAME, folder=FOLDER   (one section per site)
//   [switch] from=NAME, to=NAME, step=saving|loading   (only while a switch is under way)
// A switch first copies the current site's files into its folder ("saving"), then the chosen
// site's files into the data folder ("loading"), then names the new current site. Each copy
// replaces its target whole, so a switch cut short leaves either the old files or a complete
// saved copy of them: "saving" is undone, "loading" finished.

namespace {

const QString kIni = QStringLiteral("sites.ini");
const QString kReadersLock = QStringLiteral("sites.readers");
const QStringList kSiteFiles = {QStringLiteral("pollsettings.dat"), QStringLiteral("pollsettings.php")};
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

class Text
{
    Q_DECLARE_TR_FUNCTIONS(SiteStore)
};

bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// Held while the list or the files change, so that the program and the command line never change them
// at once (a second switch could copy from files that the first has just removed), and no reader reads
// them half-changed. A holder that died leaves a stale lock, which QLockFile takes over.
struct FolderWriteLock
{
    std::unique_ptr<QLockFile> writers;
    std::unique_ptr<FolderLock> readers;
};

QString busyText()
{
    return Text::tr("The list of sites is being changed by another copy of the program. Try again in a moment.");
}

std::unique_ptr<FolderWriteLock> lockFolder(const QString& dataFolder, int waitMs, QString* error)
{
    QDeadlineTimer deadline(waitMs);
    auto lock = std::make_unique<FolderWriteLock>();
    lock->writers = std::make_unique<QLockFile>(dataFolder + QStringLiteral("sites.lock"));
    if (lock->writers->tryLock(waitMs)) {
        // A folder of one site has nothing to switch, so its readers need no lock, and it stays as it was.
        if (!QFile::exists(dataFolder + kIni))
            return lock;
        lock->readers =
            FolderLock::take(dataFolder + kReadersLock, FolderLock::Mode::Exclusive, int(deadline.remainingTime()));
        if (lock->readers)
            return lock;
    }
    fail(error, busyText());
    return nullptr;
}

bool isFolderName(const QString& folder)
{
    return !folder.isEmpty() && !folder.startsWith(u'.') && folder.size() <= 64 &&
           std::all_of(folder.cbegin(), folder.cend(), [](QChar c) {
               return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.' || c == u'_';
           });
}

// Replaces target with a copy of source, or removes target when there is no source.
bool replaceWithCopy(const QString& source, const QString& target, QString* error)
{
    QFile in(source);
    if (!in.exists()) {
        if (!QFile::exists(target) || QFile::remove(target))
            return true;
        return fail(error, Text::tr("The file \"%1\" could not be removed.").arg(QDir::toNativeSeparators(target)));
    }
    if (!in.open(QIODevice::ReadOnly))
        return fail(
            error,
            Text::tr("The file \"%1\" could not be read: %2").arg(QDir::toNativeSeparators(source), in.errorString()));
    const QByteArray data = in.readAll();
    QSaveFile out(target);
    QString why;
    if (!OpenOwnerOnly(out) || out.write(data) != data.size() || !CommitWhole(out, &why))
        return fail(error, Text::tr("The file \"%1\" could not be written: %2")
                               .arg(QDir::toNativeSeparators(target), why.isEmpty() ? out.errorString() : why));
    return true;
}

} // namespace

struct SiteStore::State
{
    bool stored = false; // sites.ini exists
    QString current;
    QList<QPair<QString, QString>> sites; // name, folder
    QString switchFrom;
    QString switchTo;
    QString switchStep;

    [[nodiscard]] qsizetype indexOf(const QString& name) const
    {
        for (qsizetype i = 0; i < sites.size(); ++i) {
            if (sites.at(i).first.compare(name, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }
    [[nodiscard]] QString folderName(const QString& name) const
    {
        const qsizetype i = indexOf(name);
        return i < 0 ? QString() : sites.at(i).second;
    }
};

SiteStore::SiteStore(QString dataFolder)
    : m_dataFolder(std::move(dataFolder))
{
    if (!m_dataFolder.isEmpty() && !m_dataFolder.endsWith(u'/') && !m_dataFolder.endsWith(u'\\'))
        m_dataFolder += u'/';
    State s = load();
    if (s.switchTo.isEmpty())
        return;
    // A switch under way in another process is its own to finish.
    const auto lock = lockFolder(m_dataFolder, 0, nullptr);
    s = load();
    if (lock && !s.switchTo.isEmpty())
        (void)resume(s, nullptr);
}

QString SiteStore::siteFolder(const QString& folder) const
{
    return m_dataFolder + QStringLiteral("sites/") + folder + u'/';
}

QString SiteStore::nameFromAddress() const
{
    QFile file(m_dataFolder + kSiteFiles.first());
    if (file.open(QIODevice::ReadOnly)) {
        const auto settings = ParseSettingsIni(file.read(1 << 20));
        if (settings) {
            const QString host = QUrl(settings->webserver.trimmed()).host();
            if (validName(host))
                return host;
        }
    }
    return Text::tr("This site");
}

SiteStore::State SiteStore::load() const
{
    State s;
    QFile file(m_dataFolder + kIni);
    if (!file.open(QIODevice::ReadOnly)) {
        s.current = nameFromAddress();
        s.sites.append({s.current, QString()});
        return s;
    }
    s.stored = true;
    QString section;
    QString name;
    const auto flushSite = [&s, &name](const QString& folder) {
        if (validName(name) && isFolderName(folder) && s.indexOf(name) < 0)
            s.sites.append({name, folder});
        name.clear();
    };
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'[')) {
            section = line;
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            continue;
        const QString key = line.left(eq);
        const QString value = line.mid(eq + 1);
        if (section == u"[sites]" && key == u"current")
            s.current = value;
        else if (section == u"[site]" && key == u"name")
            name = value;
        else if (section == u"[site]" && key == u"folder")
            flushSite(value);
        else if (section == u"[switch]" && key == u"from")
            s.switchFrom = value;
        else if (section == u"[switch]" && key == u"to")
            s.switchTo = value;
        else if (section == u"[switch]" && key == u"step")
            s.switchStep = value;
    }
    if (s.indexOf(s.current) < 0) {
        // A file edited by hand, or a current site that lost its entry: the data folder's site stays reachable.
        s.current = s.sites.isEmpty() ? nameFromAddress() : s.sites.first().first;
        if (s.sites.isEmpty())
            s.sites.append({s.current, uniqueFolder(s, s.current)});
    } else {
        s.current = s.sites.at(s.indexOf(s.current)).first;
    }
    return s;
}

bool SiteStore::save(const State& s, QString* error) const
{
    QByteArray text = "[sites]\ncurrent=" + s.current.toUtf8() + '\n';
    for (const auto& [name, folder] : s.sites)
        text += "\n[site]\nname=" + name.toUtf8() + "\nfolder=" + folder.toUtf8() + '\n';
    if (!s.switchTo.isEmpty())
        text += "\n[switch]\nfrom=" + s.switchFrom.toUtf8() + "\nto=" + s.switchTo.toUtf8() +
                "\nstep=" + s.switchStep.toUtf8() + '\n';
    QSaveFile file(m_dataFolder + kIni);
    QString why;
    if (!OpenOwnerOnly(file) || file.write(text) != text.size() || !CommitWhole(file, &why))
        return fail(error,
                    Text::tr("The list of sites \"%1\" could not be written: %2")
                        .arg(QDir::toNativeSeparators(m_dataFolder + kIni), why.isEmpty() ? file.errorString() : why));
    return true;
}

// A folder name made of the site's name, free both in the list and on disk.
QString SiteStore::uniqueFolder(const State& s, const QString& name) const
{
    QString base;
    for (const QChar c : name.toLower()) {
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
        if (plain)
            base += c;
        else if (!base.isEmpty() && !base.endsWith(u'-'))
            base += u'-';
    }
    while (base.endsWith(u'-'))
        base.chop(1);
    base = base.left(40);
    if (base.isEmpty())
        base = QStringLiteral("site");
    const auto taken = [this, &s](const QString& folder) {
        return std::any_of(s.sites.cbegin(), s.sites.cend(), [&folder](const auto& e) { return e.second == folder; }) ||
               QFileInfo::exists(siteFolder(folder));
    };
    QString folder = base;
    for (int n = 2; taken(folder); ++n)
        folder = base + u'-' + QString::number(n);
    return folder;
}

bool SiteStore::validName(const QString& name, QString* error)
{
    if (name.isEmpty() || name.size() > 64)
        return fail(error, Text::tr("A site's name has 1 to 64 characters."));
    if (name.trimmed() != name)
        return fail(error, Text::tr("A site's name may not begin or end with a blank."));
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
            c.category() == QChar::Separator_Paragraph || c == u'/' || c == u'\\')
            return fail(error, Text::tr("A site's name may not hold control characters, \"/\" or \"\\\"."));
    }
    return true;
}

bool SiteStore::lockForReading(std::unique_ptr<FolderLock>& held, int waitMs, QString* error) const
{
    held.reset();
    if (!QFile::exists(m_dataFolder + kIni))
        return true;
    held = FolderLock::take(m_dataFolder + kReadersLock, FolderLock::Mode::Shared, waitMs);
    return held ? true : fail(error, busyText());
}

SiteStore::SettingsRead SiteStore::readSettings(const QString& name, TConnectionSettings& settings, int waitMs,
                                                QString* error) const
{
    std::unique_ptr<FolderLock> reading;
    if (!lockForReading(reading, waitMs, error))
        return SettingsRead::Busy;
    const QString folder = folderOf(name.isEmpty() ? current() : name);
    if (folder.isEmpty()) {
        fail(error, Text::tr("There is no site named \"%1\".").arg(name));
        return SettingsRead::NoSite;
    }
    QString why;
    const bool whole = LoadConnectionSettings(folder, settings, &why);
    settings.actionsScript = QStringLiteral("pollactions.php");
    settings.showScript = QStringLiteral("pollshow.php");
    if (whole)
        return SettingsRead::Ok;
    fail(error, why);
    return SettingsRead::Unreadable;
}

QStringList SiteStore::names() const
{
    QStringList list;
    for (const auto& site : load().sites)
        list.append(site.first);
    std::sort(list.begin(), list.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return list;
}

QString SiteStore::current() const
{
    return load().current;
}

QString SiteStore::folderOf(const QString& name) const
{
    const State s = load();
    if (s.indexOf(name) < 0)
        return {};
    if (s.current.compare(name, Qt::CaseInsensitive) == 0)
        return m_dataFolder;
    return siteFolder(s.folderName(name));
}

bool SiteStore::add(const QString& name, QString* error)
{
    if (!validName(name, error))
        return false;
    const auto lock = lockFolder(m_dataFolder, 5000, error);
    if (!lock)
        return false;
    State s = load();
    if (s.indexOf(name) >= 0)
        return fail(error, Text::tr("There is already a site named \"%1\".").arg(name));
    if (!s.stored)
        s.sites.first().second = uniqueFolder(s, s.current);
    const QString folder = uniqueFolder(s, name);
    if (!QDir().mkpath(siteFolder(folder)))
        return fail(error,
                    Text::tr("The folder \"%1\" could not be made.").arg(QDir::toNativeSeparators(siteFolder(folder))));
    QFile::setPermissions(siteFolder(folder), kOwnerOnly | QFileDevice::ExeOwner);
    s.sites.append({name, folder});
    if (!save(s, error)) {
        QDir(siteFolder(folder)).removeRecursively();
        return false;
    }
    return true;
}

bool SiteStore::rename(const QString& from, const QString& to, QString* error)
{
    if (!validName(to, error))
        return false;
    const auto lock = lockFolder(m_dataFolder, 5000, error);
    if (!lock)
        return false;
    State s = load();
    const qsizetype i = s.indexOf(from);
    if (i < 0)
        return fail(error, Text::tr("There is no site named \"%1\".").arg(from));
    const qsizetype clash = s.indexOf(to);
    if (clash >= 0 && clash != i)
        return fail(error, Text::tr("There is already a site named \"%1\".").arg(to));
    if (!s.stored)
        s.sites[i].second = uniqueFolder(s, s.current);
    if (s.current.compare(from, Qt::CaseInsensitive) == 0)
        s.current = to;
    s.sites[i].first = to;
    return save(s, error);
}

bool SiteStore::remove(const QString& name, QString* error)
{
    const auto lock = lockFolder(m_dataFolder, 5000, error);
    if (!lock)
        return false;
    State s = load();
    const qsizetype i = s.indexOf(name);
    if (i < 0)
        return fail(error, Text::tr("There is no site named \"%1\".").arg(name));
    if (s.current.compare(name, Qt::CaseInsensitive) == 0)
        return fail(error, Text::tr("The site in use cannot be removed. Switch to another site first."));
    const QString folder = siteFolder(s.sites.at(i).second);
    s.sites.removeAt(i);
    if (!save(s, error))
        return false;
    // Listed no more, the folder is only garbage: a leftover is never taken for a site.
    QDir(folder).removeRecursively();
    return true;
}

bool SiteStore::switchTo(const QString& name, QString* error, int waitMs, bool* busy)
{
    const auto lock = lockFolder(m_dataFolder, waitMs, error);
    if (busy)
        *busy = !lock;
    if (!lock)
        return false;
    State s = load();
    const qsizetype i = s.indexOf(name);
    if (i < 0)
        return fail(error, Text::tr("There is no site named \"%1\".").arg(name));
    if (s.current.compare(name, Qt::CaseInsensitive) == 0)
        return true;
    const QString savedTo = siteFolder(s.folderName(s.current));
    if (!QDir().mkpath(savedTo))
        return fail(error, Text::tr("The folder \"%1\" could not be made.").arg(QDir::toNativeSeparators(savedTo)));
    QFile::setPermissions(savedTo, kOwnerOnly | QFileDevice::ExeOwner);

    s.switchFrom = s.current;
    s.switchTo = s.sites.at(i).first;
    s.switchStep = QStringLiteral("saving");
    if (!save(s, error))
        return false;
    for (const QString& f : kSiteFiles) {
        if (!replaceWithCopy(m_dataFolder + f, savedTo + f, error)) {
            s.switchTo.clear();
            (void)save(s, nullptr);
            return false;
        }
    }
    s.switchStep = QStringLiteral("loading");
    if (!save(s, error)) {
        s.switchTo.clear();
        (void)save(s, nullptr);
        return false;
    }
    return resume(s, error);
}

// Brings a switch that got as far as its journal says to its end: "loading" on, anything else back.
bool SiteStore::resume(State& s, QString* error) const
{
    const qsizetype to = s.indexOf(s.switchTo);
    const qsizetype from = s.indexOf(s.switchFrom);
    if (s.switchStep != u"loading" || to < 0 || from < 0 || s.current.compare(s.switchFrom, Qt::CaseInsensitive) != 0) {
        s.switchTo.clear();
        return save(s, error);
    }
    const QString source = siteFolder(s.sites.at(to).second);
    for (const QString& f : kSiteFiles) {
        if (!replaceWithCopy(source + f, m_dataFolder + f, error)) {
            // Put the old site's saved files back; if that fails too, the journal stays for the next try.
            const QString saved = siteFolder(s.sites.at(from).second);
            for (const QString& g : kSiteFiles) {
                if (!replaceWithCopy(saved + g, m_dataFolder + g, nullptr))
                    return false;
            }
            s.switchTo.clear();
            (void)save(s, nullptr);
            return false;
        }
    }
    s.current = s.sites.at(to).first;
    s.switchTo.clear();
    if (!save(s, error))
        return false;
    // The data folder holds them now; a second copy would only go stale.
    for (const QString& f : kSiteFiles)
        QFile::remove(source + f);
    return true;
}
