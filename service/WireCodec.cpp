/*
 * Turns reply values, answer lists and form fields into the text and bytes exchanged with the
 * scripts, and reads encoded reply values back. A signed request builds up in steps that depend on
 * each other: the fields' final bytes, a boundary checked against them, the body, then the
 * authentication value over exactly that body. No state is kept between calls; encoder and decoder
 * share one replacement table.
 */
#include "service/WireCodec.h"

#include <QDateTime>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include <algorithm>

namespace {

struct Replacement
{
    QStringView plain;
    QStringView entity;
};

// Order matters: '&' first when encoding, last when decoding.
constexpr Replacement kReplacements[] = {
    {u"&", u"&amp;"}, {u"\"", u"&quot;"}, {u",", u"&#44;"}, {u"^", u"&#94;"}, {u"\r", u"&#13;"}, {u"\n", u"&#10;"},
};

} // namespace

QString EncodeWireValue(const QString& value)
{
    // With '&' later in the table, a comma would first become "&#44;" and then "&amp;#44;".
    QString result = value;
    for (const auto& r : kReplacements)
        result.replace(r.plain.toString(), r.entity.toString());
    return result;
}

QString DecodeWireValue(const QString& value)
{
    const qsizetype amp = value.indexOf(u'&');
    if (amp < 0)
        return value;
    // One left-to-right pass, so "&amp;#44;" stays "&#44;" instead of turning into a comma.
    const QStringView in(value);
    // Each entity is longer than the character it stands for, so the input's size is enough room
    // for the output; the unused tail is cut off at the end.
    QString result(value.size(), Qt::Uninitialized);
    QChar* out = result.data();
    const auto copy = [&out](QStringView part) {
        std::copy(part.begin(), part.end(), out);
        out += part.size();
    };
    copy(in.first(amp));
    qsizetype i = amp;
    while (i < in.size()) {
        if (in[i] == u'&') {
            const QStringView rest = in.sliced(i);
            const Replacement* hit = nullptr;
            // No entity is the start of another, so at most one can match here. A '&' that begins
            // none of them is copied as it is.
            for (const auto& r : kReplacements) {
                if (rest.startsWith(r.entity)) {
                    hit = &r;
                    break;
                }
            }
            if (hit) {
                copy(hit->plain);
                i += hit->entity.size();
                continue;
            }
        }
        *out++ = in[i++];
    }
    result.truncate(out - result.constData());
    return result;
}

QString EncodeAnswers(const QStringList& answers)
{
    // The answers A and B give three separators, one before, between and after them; an empty list
    // gives a single separator.
    QString result(kAnswerSeparator);
    for (const QString& answer : answers) {
        result.append(answer);
        result.append(kAnswerSeparator);
    }
    return result;
}

QByteArray MultipartBoundary(const QDateTime& localTime)
{
    // Eight hyphens and 15 digits: 5 March 2024, 14:07:09.042 gives "--------030524140709042".
    return "--------" + localTime.toString(QStringLiteral("MMddyyHHmmsszzz")).toLatin1();
}

QByteArray MultipartBoundary(const QDateTime& localTime, const QList<TWireField>& fields)
{
    // Looks at value and name only, so owner's text has to be encoded into value before the
    // boundary is chosen.
    const auto occurs = [&fields](const QByteArray& boundary) {
        return std::any_of(fields.cbegin(), fields.cend(), [&boundary](const TWireField& f) {
            return f.value.contains(boundary) || f.name.contains(boundary);
        });
    };
    const QByteArray usual = MultipartBoundary(localTime);
    QByteArray boundary = usual;
    // Random digits, not a count: a crafted text could hold every counted form. 23 + 12 stays under 70.
    while (occurs(boundary))
        boundary = usual + QByteArray::number(QRandomGenerator::global()->bounded(Q_INT64_C(1000000000000)))
                               .rightJustified(12, '0');
    return boundary;
}

QByteArray BuildMultipartBody(const QList<TWireField>& fields, const QByteArray& boundary)
{
    // The 8 bytes are the line ends and hyphens around the closing boundary; 52 covers the 49
    // fixed bytes of each field.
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

QByteArray AuthTimestamp(qint64 unixMicroseconds)
{
    // Without the padding 42 microseconds would read as .42: 1700000000000042 gives
    // "1700000000.000042".
    return QByteArray::number(unixMicroseconds / 1000000) + '.' +
           QByteArray::number(unixMicroseconds % 1000000).rightJustified(6, '0');
}

QByteArray AuthHeaderValue(const QByteArray& key, const QByteArray& timestamp, const QByteArray& body)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, key);
    mac.addData(timestamp);
    mac.addData("\n");
    mac.addData(body);
    return timestamp + ':' + mac.result().toHex();
}
