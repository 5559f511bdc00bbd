#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

// Just enough of the zip format to move the data of one stored, AES-encrypted member (method
// 99 with the 0x9901 extra field) in and out of an archive that 7-Zip reads or writes.
namespace AesZip {

struct Member
{
    QByteArray name;
    QByteArray data;  // salt, verifier, ciphertext, code
    int strength = 0; // 1, 2, 3: AES-128, -192, -256
    int version = 0;  // 1 or 2: AE-1, AE-2
    QString error;
};

inline quint16 u16(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

inline quint32 u32(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

inline void put16(QByteArray& b, quint16 v)
{
    char raw[2];
    qToLittleEndian(v, raw);
    b.append(raw, 2);
}

inline void put32(QByteArray& b, quint32 v)
{
    char raw[4];
    qToLittleEndian(v, raw);
    b.append(raw, 4);
}

// The first member of the archive, read from its local header.
inline Member firstMember(const QByteArray& zip)
{
    Member m;
    if (zip.size() < 30 || u32(zip, 0) != 0x04034b50) {
        m.error = QStringLiteral("no local file header");
        return m;
    }
    const quint16 flags = u16(zip, 6);
    const quint16 method = u16(zip, 8);
    const quint32 size = u32(zip, 18);
    const quint16 nameLength = u16(zip, 26);
    const quint16 extraLength = u16(zip, 28);
    if (!(flags & 1) || method != 99) {
        m.error = QStringLiteral("member is not AES-encrypted (flags %1, method %2)").arg(flags).arg(method);
        return m;
    }
    if ((flags & 8) && size == 0) {
        m.error = QStringLiteral("sizes only in a data descriptor");
        return m;
    }
    const qsizetype dataAt = 30 + nameLength + extraLength;
    if (dataAt + qsizetype(size) > zip.size()) {
        m.error = QStringLiteral("archive is cut short");
        return m;
    }
    m.name = zip.mid(30, nameLength);
    for (qsizetype at = 30 + nameLength; at + 4 <= dataAt;) {
        const quint16 id = u16(zip, at);
        const quint16 length = u16(zip, at + 2);
        if (id == 0x9901 && length >= 7) {
            m.version = u16(zip, at + 4);
            m.strength = quint8(zip[at + 8]);
            if (u16(zip, at + 9) != 0) {
                m.error = QStringLiteral("member is compressed");
                return m;
            }
        }
        at += 4 + length;
    }
    if (m.strength == 0)
        m.error = QStringLiteral("no AES extra field");
    m.data = zip.mid(dataAt, size);
    return m;
}

// An archive of one stored AE-2 member (no CRC: the code authenticates the data).
inline QByteArray singleMemberZip(const QByteArray& name, const QByteArray& data, quint32 plainSize, int strength)
{
    QByteArray extra;
    put16(extra, 0x9901);
    put16(extra, 7);
    put16(extra, 2); // AE-2
    extra.append("AE");
    extra.append(char(strength));
    put16(extra, 0); // stored

    auto header = [&](bool central) -> QByteArray {
        QByteArray h;
        put32(h, central ? 0x02014b50 : 0x04034b50);
        if (central)
            put16(h, 51); // made by
        put16(h, 51);     // needed to extract
        put16(h, 1);      // encrypted
        put16(h, 99);     // AES
        put16(h, 0);      // time
        put16(h, 0x5421); // date
        put32(h, 0);      // CRC, unused by AE-2
        put32(h, quint32(data.size()));
        put32(h, plainSize);
        put16(h, quint16(name.size()));
        put16(h, quint16(extra.size()));
        if (central) {
            put16(h, 0); // comment
            put16(h, 0); // disk
            put16(h, 0); // internal attributes
            put32(h, 0); // external attributes
            put32(h, 0); // local header offset
        }
        return h + name + extra;
    };
    QByteArray zip = header(false) + data;
    const quint32 centralAt = quint32(zip.size());
    const QByteArray central = header(true);
    zip += central;
    put32(zip, 0x06054b50);
    put16(zip, 0);
    put16(zip, 0);
    put16(zip, 1);
    put16(zip, 1);
    put32(zip, quint32(central.size()));
    put32(zip, centralAt);
    put16(zip, 0);
    return zip;
}

} // namespace AesZip
