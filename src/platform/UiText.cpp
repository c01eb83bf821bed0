#include "platform/UiText.h"

#include "platform/Numbers.h"

#include <QStringDecoder>

namespace {

QString FromUtf8(std::string_view text) {
    // Qt's own conversion drops a leading U+FEFF, taken for a byte-order mark.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return utf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

} // namespace

QString ToQString(std::string_view text) {
    // Nearly every text is plain ASCII, which converts byte for byte, in the
    // one pass that finds it so: a grid of a large project shows some
    // 800,000 cell texts.
    QString converted(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    QChar* out = converted.data();
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return FromUtf8(text);
        }
        *out++ = QChar(static_cast<char16_t>(c));
    }
    return converted;
}

std::string TrimmedText(const QString& text) {
    return Numbers::Trim(text.toStdString());
}

QString TrimmedQString(const std::string& text) {
    return ToQString(Numbers::Trim(text));
}
