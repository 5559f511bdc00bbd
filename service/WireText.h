#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// How the owner's texts travel to one site's scripts. Newer scripts take and give UTF-8 when a request
// asks for it (the action as "5;charset=utf-8"); older ones answer "INVALID action" to that and then
// get Windows-1252, byte for byte what every earlier program sends. This is the one place that knows
// which a site speaks: the services hand it text, never bytes they encoded themselves.
enum class TTextEncoding {
    Unknown,     // nothing asked yet: the next request asks
    Windows1252, // the scripts predate UTF-8
    Utf8,
};

class TWireText
{
public:
    [[nodiscard]] TTextEncoding encoding() const { return m_encoding; }
    void setEncoding(TTextEncoding encoding) { m_encoding = encoding; }

    // Whether a request of this action asks for UTF-8: whenever the site may take it. The status
    // action carries no text and answers before the scripts read the action, so it never asks; the
    // import from WP-Polls (40) asks as 1 to 33 do.
    [[nodiscard]] bool asksUtf8(int action) const;
    // Actions added after UTF-8 (40 and up): scripts that take UTF-8 may still lack them, so their
    // "INVALID action" says nothing of the encoding.
    [[nodiscard]] static bool newerThanUtf8(int action);
    [[nodiscard]] static QByteArray actionValue(int action, bool askUtf8);

    // Whether the site can take the text: every text once it speaks UTF-8 (or may), else only
    // what Windows-1252 holds.
    [[nodiscard]] bool canCarry(QStringView text) const;
    // The text's bytes in NFC, so that a title typed with a decomposed accent is the same title;
    // nothing when Windows-1252 lacks one of its characters.
    [[nodiscard]] static std::optional<QByteArray> encode(const QString& text, bool utf8);
    [[nodiscard]] static QString decode(const QByteArray& bytes, bool utf8);

    // Characters as the database counts them (a four-byte character is one), not UTF-16 units.
    [[nodiscard]] static qsizetype characters(QStringView text);

private:
    TTextEncoding m_encoding = TTextEncoding::Unknown;
};
