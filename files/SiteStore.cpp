#include "files/SiteStore.h"

#include <QCoreApplication>

#include <utility>

// Placeholder until several sites are kept: the data folder holds the one current site.
SiteStore::SiteStore(QString dataFolder)
    : m_dataFolder(std::move(dataFolder))
{
}
QStringList SiteStore::names() const
{
    return {current()};
}
QString SiteStore::current() const
{
    return QCoreApplication::translate("SiteStore", "This site");
}
QString SiteStore::folderOf(const QString& name) const
{
    return name == current() ? m_dataFolder : QString();
}
static bool notYet(QString* error)
{
    if (error)
        *error = QCoreApplication::translate("SiteStore", "Several sites are not supported yet.");
    return false;
}
bool SiteStore::add(const QString&, QString* error)
{
    return notYet(error);
}
bool SiteStore::rename(const QString&, const QString&, QString* error)
{
    return notYet(error);
}
bool SiteStore::remove(const QString&, QString* error)
{
    return notYet(error);
}
bool SiteStore::switchTo(const QString& name, QString* error)
{
    return name == current() || notYet(error);
}
