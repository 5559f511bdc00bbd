#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Reply values may hold the characters that delimit replies; the scripts write them as
// entities in this order: & " , ^ CR LF. The client splits first, then decodes each value.
[[nodiscard]] QString EncodeWireValue(const QString& value);
[[nodiscard]] QString DecodeWireValue(const QString& value);

// The answers list on the wire: 0xA5, then each answer followed by 0xA5.
[[nodiscard]] QString EncodeAnswers(const QStringList& answers);

inline constexpr QChar kAnswerSeparator = QChar(0x00A5);

struct TWireField
{
    QByteArray name;
    QByteArray value; // sent as it is: ids, numbers, flags, UTF-8 documents
    // The owner's text: the site's text encoding makes its bytes when the request is sent.
    QString text = {};
    bool isText = false;

    [[nodiscard]] static TWireField ownerText(QByteArray name, QString text)
    {
        return {std::move(name), {}, std::move(text), true};
    }
    // Text that travels as UTF-8 whatever the site's encoding (the newer actions').
    [[nodiscard]] static TWireField utf8(QByteArray name, const QString& value)
    {
        return {std::move(name), value.toUtf8()};
    }
    // The "poll_id" field of the actions on one poll.
    [[nodiscard]] static TWireField pollId(const QString& id) { return {QByteArrayLiteral("poll_id"), id.toLatin1()}; }
};
// Multipart boundary: eight hyphens and MMDDYYhhmmsszzz of the given local time; with fields, that
// form only where it occurs in none of them, else followed by digits until it occurs nowhere.
[[nodiscard]] QByteArray MultipartBoundary(const class QDateTime& localTime);
[[nodiscard]] QByteArray MultipartBoundary(const class QDateTime& localTime, const QList<TWireField>& fields);
[[nodiscard]] QByteArray BuildMultipartBody(const QList<TWireField>& fields, const QByteArray& boundary);

// X-Quorvex-Auth value: "TIMESTAMP:MAC", MAC the lower-case hex HMAC-SHA256 keyed with the
// database password, of TIMESTAMP, LF and the exact body. TIMESTAMP is Unix seconds with a
// six-digit fraction, so that two requests with the same body still sign differently.
[[nodiscard]] QByteArray AuthTimestamp(qint64 unixMicroseconds);
[[nodiscard]] QByteArray AuthHeaderValue(const QByteArray& key, const QByteArray& timestamp, const QByteArray& body);
