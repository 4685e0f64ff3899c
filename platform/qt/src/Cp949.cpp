#include "Cp949.h"

#include <QStringDecoder>

namespace qtbackend
{

QString DecodeCp949(std::string_view bytes)
{
    QStringDecoder decoder("CP949");
    if (!decoder.isValid())
    {
        // Without the codec, ASCII still reads; every other byte is marked.
        QString text;
        for (const char c : bytes)
        {
            const auto byte = static_cast<unsigned char>(c);
            text += byte < 0x80 ? QChar(byte) : QChar(QChar::ReplacementCharacter);
        }
        return text;
    }
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

QString LinesOf(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar(u'\r'), QChar(u'\n'));
    return text;
}

} // namespace qtbackend
