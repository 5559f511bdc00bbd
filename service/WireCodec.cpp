#include "service/WireCodec.h"

#include <QDateTime>
#include <QMessageAuthenticationCode>

namespace {

struct Replacement
{
    QStringView plain;
    QStringView entity;
};

// Order matters: '&' first when encoding, last when decoding.
constexpr Replacement kReplacements[] = {
    {u"&", u"&amp;"},   {u"\"", u"&quot;"}, {u",", u"&#44;"},
    {u"^", u"&#94;"},   {u"\r", u"&#13;"},  {u"\n", u"&#10;"},
};

} // namespace

QString EncodeWireValue(const QString& value)
{
    QString result = value;
    for (const auto& r : kReplacements)
        result.replace(r.plain.toString(), r.entity.toString());
    return result;
}

QString DecodeWireValue(const QString& value)
{
    if (!value.contains(u'&'))
        return value;
    // One left-to-right pass, so "&amp;#44;" stays "&#44;" instead of turning into a comma.
    QString result;
    result.reserve(value.size());
    qsizetype i = 0;
    while (i < value.size()) {
        if (value.at(i) == u'&') {
            bool matched = false;
            for (const auto& r : kReplacements) {
                if (QStringView(value).mid(i).startsWith(r.entity)) {
                    result.append(r.plain);
                    i += r.entity.size();
                    matched = true;
                    break;
                }
            }
            if (matched)
                continue;
        }
        result.append(value.at(i));
        ++i;
    }
    return result;
}

QString EncodeAnswers(const QStringList& answers)
{
    QString result(kAnswerSeparator);
    for (const QString& answer : answers) {
        result.append(answer);
        result.append(kAnswerSeparator);
    }
    return result;
}

QByteArray MultipartBoundary(const QDateTime& localTime)
{
    return "--------" + localTime.toString(QStringLiteral("MMddyyHHmmsszzz")).toLatin1();
}

QByteArray BuildMultipartBody(const QList<TWireField>& fields, const QByteArray& boundary)
{
    qsizetype size = boundary.size() + 8;
    for (const auto& f : fields)
        size += boundary.size() + f.name.size() + f.value.size() + 52;
    QByteArray body;
    body.reserve(size);
    for (const auto& f : fields) {
        body += "--" + boundary + "\r\n";
        body += "Content-Disposition: form-data; name=\"" + f.name + "\"\r\n";
        body += "\r\n";
        body += f.value + "\r\n";
    }
    body += "\r\n--" + boundary + "--\r\n";
    return body;
}

QByteArray AuthHeaderValue(const QByteArray& key, qint64 unixSeconds, const QByteArray& body)
{
    const QByteArray timestamp = QByteArray::number(unixSeconds);
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, key);
    mac.addData(timestamp);
    mac.addData("\n");
    mac.addData(body);
    return timestamp + ':' + mac.result().toHex();
}
