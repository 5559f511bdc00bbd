/*
 * Decides per action whether a request asks for UTF-8 and converts texts to and from the bytes of
 * either encoding. Only asksUtf8 and canCarry look at the encoding remembered for the site; encode
 * and decode follow the flag their caller passes, which must match what the request asked for.
 */
#include "service/WireText.h"

#include "util/Windows1252.h"

namespace {

constexpr int kStatusAction = 20;
constexpr int kLastAskingAction = 39;
constexpr int kWpImport = 40;

} // namespace

bool TWireText::newerThanUtf8(int action)
{
    return action > kLastAskingAction;
}

bool TWireText::asksUtf8(int action) const
{
    // Actions 34 to 39 never ask. While the encoding is Unknown the others do, as only Windows1252
    // stops them.
    const bool asking = (action >= 1 && action <= 33 && action != kStatusAction) || action == kWpImport;
    return m_encoding != TTextEncoding::Windows1252 && asking;
}

QByteArray TWireText::actionValue(int action, bool askUtf8)
{
    QByteArray value = QByteArray::number(action);
    if (askUtf8)
        value += ";charset=utf-8";
    return value;
}

bool TWireText::canCarry(QStringView text) const
{
    // Composed first, as encode does: "e" with a combining acute accent fits once it is one
    // character.
    return m_encoding != TTextEncoding::Windows1252 || Windows1252::canEncode(text.toString().normalized(QString::NormalizationForm_C));
}

std::optional<QByteArray> TWireText::encode(const QString& text, bool utf8)
{
    const QString nfc = text.normalized(QString::NormalizationForm_C);
    if (utf8)
        return nfc.toUtf8();
    return Windows1252::encode(nfc);
}

QString TWireText::decode(const QByteArray& bytes, bool utf8)
{
    return utf8 ? QString::fromUtf8(bytes) : Windows1252::decode(bytes);
}

qsizetype TWireText::characters(QStringView text)
{
    qsizetype n = 0;
    for (const QChar c : text) {
        // A surrogate pair counts once, through its high half.
        if (!c.isLowSurrogate())
            ++n;
    }
    return n;
}
