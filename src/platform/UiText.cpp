#include "platform/UiText.h"

#include "platform/Numbers.h"

#include <QStringDecoder>

#include <algorithm>

QString ToQString(const std::string& text) {
    // Nearly every text is plain ASCII, which converts byte for byte.
    if (std::all_of(text.begin(), text.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    }
    // Qt's own conversion drops a leading U+FEFF, taken for a byte-order mark.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return utf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

std::string TrimmedText(const QString& text) {
    return Numbers::Trim(text.toStdString());
}

QString TrimmedQString(const std::string& text) {
    return ToQString(Numbers::Trim(text));
}
