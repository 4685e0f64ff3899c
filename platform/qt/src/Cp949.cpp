#include "Cp949.h"

#include <QStringDecoder>

namespace qtbackend
{

namespace
{

bool IsLead(unsigned char byte)
{
    return byte >= 0x81U && byte <= 0xFEU;
}

bool IsTrail(unsigned char byte)
{
    return (byte >= 0x41U && byte <= 0x5AU) || (byte >= 0x61U && byte <= 0x7AU) ||
           (byte >= 0x81U && byte <= 0xFEU);
}

} // namespace

QString DecodeCp949(std::string_view bytes)
{
    // The codec marks what it cannot map with U+001A, which shows as nothing,
    // so the byte structure is walked here and each pair is decoded on its own.
    // By the Windows name: to the codec library "CP949" is IBM's code page of that
    // number, which reads the extended Hangul range as other characters.
    QStringDecoder decoder("windows-949");
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    std::size_t i = 0;
    while (i < bytes.size())
    {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80U)
        {
            text += QChar(lead);
            ++i;
            continue;
        }
        if (IsLead(lead) && i + 1 < bytes.size() &&
            IsTrail(static_cast<unsigned char>(bytes[i + 1])))
        {
            const QString pair =
                decoder.isValid() ? decoder.decode(QByteArrayView(bytes.data() + i, 2)) : QString();
            const bool mapped = pair.size() == 1 && pair[0] != QChar(0x1A) &&
                                pair[0] != QChar(QChar::ReplacementCharacter);
            text += mapped ? pair[0] : QChar(QChar::ReplacementCharacter);
            i += 2;
            continue;
        }
        text += QChar(QChar::ReplacementCharacter);
        ++i;
    }
    return text;
}

QString LinesOf(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar(u'\r'), QChar(u'\n'));
    return text;
}

} // namespace qtbackend
