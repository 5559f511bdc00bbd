#pragma once

#include "util/FileCipher.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

// Writes enciphered edition files the way a publisher's tool would, for the branding suites.
struct EditionMaker
{
    QMap<QString, QString> fields; // tag name -> value, e.g. "ApplicationName"
    QStringList welcomePages;
    QStringList banners;
    QStringList links;

    [[nodiscard]] QString text() const
    {
        static const char* const order[] = {
            "ApplicationName",    "BranderType",     "AffiliateURL",   "AffiliateID",     "MasterNewsBaseURL",
            "PlatinumNewsBaseURL", "GoldNewsBaseURL", "MasterPublID",  "PlatinumPublID",  "GoldPublID",
            "MakeMoneyButton",    "AppHelpURL",      "AboutText"};
        QString out;
        const auto tag = [&out](const QString& name, const QString& value) {
            out += QStringLiteral("<%%") + name + QStringLiteral("%%>") + value + QStringLiteral("<%%/") + name
                   + QStringLiteral("%%>\r\n");
        };
        for (const char* name : order) {
            const QString key = QString::fromLatin1(name);
            if (fields.contains(key))
                tag(key, fields.value(key));
        }
        for (qsizetype i = 0; i < welcomePages.size(); ++i)
            tag(QStringLiteral("Welcome%1").arg(i + 1), welcomePages.at(i));
        for (qsizetype i = 0; i < banners.size(); ++i)
            tag(QStringLiteral("Banner%1").arg(i + 1), banners.at(i));
        for (qsizetype i = 0; i < links.size(); ++i)
            tag(QStringLiteral("Link%1").arg(i + 1), links.at(i));
        return out;
    }

    // dbsettings.dat in folder (which ends with a separator).
    [[nodiscard]] bool write(const QString& folder) const
    {
        const QString plain = folder + QStringLiteral("edition-plain.txt");
        QFile file(plain);
        if (!file.open(QIODevice::WriteOnly) || file.write(text().toLatin1()) < 0)
            return false;
        file.close();
        const bool ok = EncryptFile(plain, folder + QStringLiteral("dbsettings.dat"));
        QFile::remove(plain);
        return ok;
    }
};

// Image bytes in a given format.
inline QByteArray imageBytes(const QSize& size, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0x2f, 0x6f, 0xdf));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A GIF whose logical screen is width by height (Qt reads GIF but cannot write it).
inline QByteArray gifBytes(quint16 width, quint16 height)
{
    QByteArray gif("GIF89a");
    gif.append(char(width & 0xff)).append(char(width >> 8)).append(char(height & 0xff)).append(char(height >> 8));
    gif.append(char(0x80)).append(char(0)).append(char(0));      // global colour table of two entries
    gif.append("\x2f\x6f\xdf\xff\xff\xff", 6);                 // the two colours
    gif.append(",", 1).append(QByteArray(4, 0));                 // image at 0,0
    gif.append(char(width & 0xff)).append(char(width >> 8)).append(char(height & 0xff)).append(char(height >> 8));
    gif.append(char(0));                                          // no local colour table
    // LZW data for a single-colour image: clear code, then the end code; the rest stays colour 0.
    gif.append("\x02\x02\x44\x01\x00", 5);
    gif.append(";");
    return gif;
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
