/*
 * Helpers without state that read an edition's settings: they split banner and link entries,
 * decide whether the news button shows, and find a banner's file name and image format.
 */
#include "ui/main/EditionBranding.h"

#include "util/TextFields.h"

std::optional<TEditionEntry> SplitEditionEntry(const QString& entry)
{
    const QStringList fields = SplitFields(entry, u'^');
    // Only the address is required; an empty first field is let through.
    if (fields.size() < 2 || fields.at(1).isEmpty())
        return std::nullopt;
    return TEditionEntry{fields.at(0), fields.at(1)};
}

// Free shares Master's fields; a type that matches none, case included, gives false.
bool NewsButtonVisible(const TEditionConfig& e)
{
    const auto both = [](const QString& a, const QString& b) { return !a.isEmpty() && !b.isEmpty(); };
    const QString& type = e.BranderType;
    if (type == u"Master" || type == u"Free")
        return both(e.MasterPublID, e.MasterNewsBaseURL);
    if (type == u"Platinum")
        return both(e.PlatinumPublID, e.PlatinumNewsBaseURL);
    if (type == u"Gold")
        return both(e.GoldPublID, e.GoldNewsBaseURL);
    return false;
}

QString BannerFileNamePart(const QString& imageName)
{
    // Without a separator both searches give -1, so mid(0) returns the whole name.
    const qsizetype cut = std::max(imageName.lastIndexOf(u'/'), imageName.lastIndexOf(u'\\'));
    return imageName.mid(cut + 1);
}

QByteArray StillImageFormat(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString ext = dot < 0 ? QString() : fileName.mid(dot + 1).toLower();
    if (ext == u"bmp")
        return QByteArrayLiteral("bmp");
    if (ext == u"ico")
        return QByteArrayLiteral("ico");
    if (ext == u"jpg" || ext == u"jpeg")
        return QByteArrayLiteral("jpeg");
    return {};
}
