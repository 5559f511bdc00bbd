#pragma once

#include "files/FileCipher.h"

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
            "ApplicationName",     "BranderType",     "AffiliateURL", "AffiliateID",    "MasterNewsBaseURL",
            "PlatinumNewsBaseURL", "GoldNewsBaseURL", "MasterPublID", "PlatinumPublID", "GoldPublID",
            "MakeMoneyButton",     "AppHelpURL",      "AboutText"};
        QString out;
        const auto tag = [&out](const QString& name, const QString& value) {
            out += QStringLiteral("<%%") + name + QStringLiteral("%%>") + value + QStringLiteral("<%%/") + name +
                   QStringLiteral("%%>\r\n");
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

// An endlessly looping two-frame GIF whose frames are width by height (Qt reads GIF but cannot
// write it).
inline QByteArray gifBytes(quint16 width, quint16 height)
{
    const auto le16 = [](QByteArray& out, quint16 v) { out.append(char(v & 0xff)).append(char(v >> 8)); };
    QByteArray gif("GIF89a");
    le16(gif, width);
    le16(gif, height);
    gif.append(char(0x80)).append(char(0)).append(char(0)); // global colour table of two entries
    gif.append("\x2f\x6f\xdf\xff\xff\xff", 6);
    gif.append("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19); // loop for ever
    for (int frame = 0; frame < 2; ++frame) {
        gif.append("\x21\xf9\x04\x00\x0a\x00\x00\x00", 8); // 100 ms per frame
        gif.append(',');
        gif.append(QByteArray(4, 0));
        le16(gif, width);
        le16(gif, height);
        gif.append(char(0));
        // LZW data of one pixel; the reader leaves the rest of the frame as it is.
        gif.append("\x02\x02\x44\x01\x00", 5);
    }
    gif.append(';');
    return gif;
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
